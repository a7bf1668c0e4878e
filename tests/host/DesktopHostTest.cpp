/*
 * Drives the desktop host mostly through the bridge the game calls, and checks the answers, the
 * save folder, the toasts, the quits and the record of calls. The fixture's callbacks write into
 * its own fields, so a test moves time by setting now and reads the outcome from toasts, observed
 * and quits. The time zone is fixed, so that the day calculations come out alike on every machine.
 * Tests that work on loaded game data call restart first, and a second restart shows what was
 * really stored.
 */
#include "platform/desktop/DesktopHost.h"

#include "host/HostFixture.h"
#include "host/JniDataManager.h"
#include "host/Json.h"
#include "support/FileSizeLimit.h"

#include <cstdlib>

namespace vork::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr long long kHour = 60 * 60;
/// Midnight before 31 March 2024 in central Europe, a day that had 23 hours there.
constexpr long long kShortDay = 1'711'839'600;
// The clocks go from 02:00 straight to 03:00, so the next midnight comes 82,800 seconds later
// instead of 86,400, at 1,711,922,400.
constexpr long long kDayAfter = kShortDay + 23 * kHour;

class Desktop : public HostFixture {
protected:
    // The POSIX form spells out the rule itself: UTC+1, with summer time from the last Sunday of
    // March to the last Sunday of October. The body runs after the members are built, so the host
    // already exists when the zone is set.
    Desktop() { ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
    ~Desktop() override { ::unsetenv("TZ"); }

    static JniDataManager& bridge() { return JniDataManager::getInstance(); }

    TempDir saves;
    // This is 10:00 on the wall clock, as the hour after 02:00 was skipped.
    long long now = kShortDay + 9 * kHour;
    std::vector<std::string> toasts;
    std::vector<std::string> observed;
    int quits = 0;
    // Declared last, because its callbacks reach the fields above through this: they are built
    // before the host and destroyed after it.
    DesktopHost host{{
        .saveFolder = saves.path(),
        .clock = [this] { return now; },
        .toast = [this](const std::string& text) { toasts.push_back(text); },
        .quit = [this] { ++quits; },
        .observer = [this](std::string_view name,
                           const HostArguments& arguments) { observed.push_back(toText(name, arguments)); },
    }};
};

TEST_F(Desktop, ARegisteredPlayerComesBackWithIdProgressAndATrustedClock) {
    restart();
    EXPECT_TRUE(std::filesystem::exists(saves.path() / "levelCount.json"));
    data().setNumber(UserDataKey::PassLevel, 12);
    bridge().playerRegister();
    const std::string id = data().getUserData(UserDataKey::Id);
    EXPECT_THAT(id, SizeIs(8));

    restart();
    EXPECT_EQ(data().getUserData(UserDataKey::Id), id);
    EXPECT_EQ(data().number(UserDataKey::PassLevel), 12);
    EXPECT_TRUE(data().flag(UserDataKey::SysTimePowerCheck));

    // Logging in must turn the flag on again by itself and keep the id that registering gave.
    data().setFlag(UserDataKey::SysTimePowerCheck, false);
    bridge().playerLogin();
    EXPECT_TRUE(data().flag(UserDataKey::SysTimePowerCheck));
    EXPECT_EQ(data().getUserData(UserDataKey::Id), id);
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Desktop, TroubleWithASaveIsShownAndLogged) {
    restart();
    {
        // The limit lives in a block of its own, so that it has ended before the expectations run.
        const FileSizeLimit full;
        documents().commitDataToFile(kUserDocument);
    }
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("could not be saved")));
    EXPECT_THAT(log::problems(), ElementsAre(HasSubstr("userinfo4_6.json")));
}

// Days are compared as local dates, not as spans of seconds. From 23:59:59 on 30 March to midnight
// on 1 April only 23 hours and a second pass, yet a whole date was missed and the run of days
// breaks.
TEST_F(Desktop, NewDaysFollowTheLocalCalendar) {
    const struct {
        const char* what;
        // The time of the last check as the game hands it over: seconds, though milliseconds are
        // understood too. A mark that can't be read counts as a new day that continues nothing.
        std::string mark;
        long long now;
        const char* newDay;
        // "1" only when the mark falls on the date just before now; the same date, a gap or a
        // clock set back gives "0".
        const char* continued;
    } cases[] = {
        {"the same day, though not in UTC", std::to_string(kShortDay), kDayAfter - 1, "0", "0"},
        {"a second later, over midnight", std::to_string(kDayAfter - 1), kDayAfter, "1", "1"},
        {"late on the next day", std::to_string(kShortDay), kDayAfter + 24 * kHour - 1, "1", "1"},
        {"a short day missed", std::to_string(kShortDay - 1), kDayAfter, "1", "0"},
        {"the clock set back", std::to_string(kDayAfter), kShortDay, "0", "0"},
        {"milliseconds", std::to_string(kShortDay * 1000), kDayAfter, "1", "1"},
        {"an empty mark", "", kShortDay, "1", "0"},
        {"a date", "2024-03-31", kShortDay, "1", "0"},
        {"too many digits", "99999999999999999", kShortDay, "1", "0"},
    };
    for (const auto& row : cases) {
        now = row.now;
        const StringMap expected{
            {"time_new_day", row.newDay}, {"time_continue_flag", row.continued}, {"time_current", std::to_string(now)}};
        // The whole map is compared, so a missing or additional member fails as well.
        EXPECT_EQ(json::read(bridge().checkNewDay(row.mark)).members, expected) << row.what;
    }
}

TEST_F(Desktop, ANewDayRefillsEnergyOnlyOnce) {
    restart();
    const auto energyAfterACheck = [] {
        // Energy is emptied before each check, so the number returned is what that check alone
        // gave.
        data().setNumber(UserDataKey::Power, 0);
        documents().checkNewDay();
        return data().number(UserDataKey::Power);
    };
    EXPECT_EQ(energyAfterACheck(), 0);
    now = kDayAfter;
    EXPECT_EQ(energyAfterACheck(), 5);
    // Five seconds later it is still the same date, and the check before has already moved the
    // mark, so nothing is added.
    now += 5;
    EXPECT_EQ(energyAfterACheck(), 0);
}

TEST_F(Desktop, AnswersFromOneClock) {
    now = kShortDay + 90;
    EXPECT_EQ(bridge().getSystemNowDate(0), std::to_string(now));
    EXPECT_EQ(bridge().getSystemNowDate(1), std::to_string(now));
    // Noon is 11 hours after midnight on this day, so adding 12 hours to midnight would be an hour
    // late.
    EXPECT_EQ(bridge().getPointHourUnixTime(12), std::to_string(kShortDay + 11 * kHour));
    EXPECT_EQ(bridge().queryAutoTimeFlag(), 1);
    EXPECT_EQ(bridge().getClientTempData(198), "1");
    EXPECT_EQ(bridge().getClientTempData(197), "");
}

TEST_F(Desktop, HandsToastsQuitAndEveryCallToItsOwner) {
    bridge().showToast("Locked");
    bridge().openFeedBack();
    bridge().submitSummaryLevelInfo({{"level", "7"}, {"won", "1"}});
    host.reportAnalytics("paid", {"bag", 0.5, 3});
    bridge().logout();
    EXPECT_THAT(toasts, ElementsAre("Locked", HasSubstr("feedback")));
    EXPECT_EQ(quits, 1);
    // The observer sees the host's names, not the bridge's: submitSummaryLevelInfo arrives as
    // submitSummaryInfo and logout as thirdLogout. Events reported straight to the host are
    // recorded in the same sequence.
    EXPECT_THAT(observed, ElementsAre("showToast(Locked)", "openFeedBack()", "submitSummaryInfo({level=7, won=1})",
                                      "paid(bag, 0.5, 3)", "thirdLogout()"));
}

TEST_F(Desktop, TellsTheSupportLineRatherThanCallingIt) {
    restart();
    data().updateUserData(UserDataKey::GamePhone, "");
    bridge().callGamePhone();
    data().updateUserData(UserDataKey::GamePhone, "5550100");
    bridge().callGamePhone();
    EXPECT_THAT(toasts, ElementsAre("There is no support line for this edition of Vork.", HasSubstr("5550100")));
}

} // namespace
} // namespace vork::test
