/*
 * Covers what depends on the calendar: the daily reset with its login streak and VIP term, and the
 * limited sale. The tests set the clock of the recording host, run the daily check or the sale
 * decision, and read the outcome back from the user data. The sale also uses a flag in the session
 * that says an offer is waiting, and whether that flag is used up tells if a decision was made.
 */
#include "support/DataTest.h"

namespace vork {
namespace {

using enum UserDataKey;
constexpr long long kDay = test::RecordingHost::kSecondsPerDay;

class NewDay : public test::DataTest {
protected:
    void beginDay(const char* continues = "1") {
        data.checkUpdateNewDayInfo({{"time_new_day", "1"}, {"time_continue_flag", continues}, {"time_current", "77"}});
    }
};

TEST_F(NewDay, RefreshesTheDailyValues) {
    data.setUserOrginData(
        {{"power", "12"}, {"max_power", "8"}, {"limit_has_random", "1"}, {"day_increase_energy", "1"}});
    beginDay();
    // Power is cut from 12 to the maximum of 8, the streak starts at 1 and flagDay takes the time
    // that was sent. The empty vip_flag is there although nothing set it.
    StringMap expected = {
        {"power", "8"},    {"max_power", "8"},      {"limit_has_random", "0"}, {"day_increase_energy", "0"},
        {"isNewDay", "1"}, {"loginAwardFlag", "1"}, {"linkLogin", "1"},        {"flagDay", "77"},
        {"vip_flag", ""}};
    EXPECT_EQ(data.getUserOrginData(), expected);

    data.checkUpdateNewDayInfo({});
    EXPECT_EQ(data.getUserOrginData(), expected);
    // A reply of "2" only takes isNewDay back; flagDay stays at 77 although 78 was sent.
    data.checkUpdateNewDayInfo({{"time_new_day", "2"}, {"time_current", "78"}});
    expected["isNewDay"] = "0";
    EXPECT_EQ(data.getUserOrginData(), expected);
}

TEST_F(NewDay, MovesTheLoginStreak) {
    // Only a streak of exactly 7 goes back to 1; 9 moves on to 10. Without the continue flag it
    // restarts at 1 from anywhere.
    for (const auto& [continues, before, after] : {std::tuple{"1", 6, 7}, {"1", 7, 1}, {"1", 9, 10}, {"0", 4, 1}}) {
        data.setNumber(LinkLogin, before);
        beginDay(continues);
        EXPECT_EQ(data.number(LinkLogin), after) << before;
    }
}

TEST_F(NewDay, GivesTheVipGiftForThirtyOneDays) {
    data.setChineseMap({{"vip_zeng_tip", "Gift"}});
    data.setFlag(VipFlag, true);
    // The start is stored in milliseconds here, while the host clock counts seconds. VIP lasts
    // until one second before 31 full days and ends on the full term; two days begin, but only one
    // gift message appears.
    data.updateUserData(VipBeginTime, std::to_string(host.now * 1000));
    host.now += 31 * kDay - 1;
    beginDay();
    EXPECT_TRUE(data.flag(VipFlag));
    ++host.now;
    beginDay();
    EXPECT_FALSE(data.flag(VipFlag));
    EXPECT_EQ(data.getUserData(VipBeginTime), "0");
    EXPECT_EQ(data.number(Diamond), 100);
    EXPECT_EQ(data.number(Key), 3);
    EXPECT_THAT(host.toasts(), testing::ElementsAre("Gift"));
}

TEST_F(NewDay, AClockSetBackEndsVipButAMissingClockDoesNot) {
    // The start lies one second ahead of the clock. Without a clock the answer is no but the flag
    // is kept; with one the flag is dropped. The start time stays, unlike after a full term, when
    // it becomes "0".
    const std::string start = std::to_string(host.now + 1);
    data.setFlag(VipFlag, true);
    data.updateUserData(VipBeginTime, start);
    host.answers[HostMethod::GetCurrentTimestamp] = "";
    EXPECT_FALSE(data.checkPlayerVip());
    EXPECT_TRUE(data.flag(VipFlag));

    host.answers.clear();
    EXPECT_FALSE(data.checkPlayerVip());
    EXPECT_FALSE(data.flag(VipFlag));
    EXPECT_EQ(data.getUserData(VipBeginTime), start);
}

class LimitSale : public test::DataTest {
protected:
    /// Decides at a time counted from the first day's midnight, with an offer waiting; gives the minutes on sale.
    int decideAt(int hour, int minute = 0, int second = 0) {
        // Hours may go past 23 to reach the next day: 24 + 21 is nine in the evening of day two.
        host.now = midnight + hour * 3600 + minute * 60 + second;
        session.updateTempData(TempDataType::SaleOfferPending, true);
        data.dealLimitSale();
        return data.number(LimitHaveTime);
    }
    bool offerWaits() const { return session.flag(TempDataType::SaleOfferPending); }

    const long long midnight = host.now - host.now % kDay;
};

TEST_F(LimitSale, TheEveningBringsOneSaleADayUntilEleven) {
    EXPECT_EQ(decideAt(19, 59, 59), 0);
    // The minutes run to eleven: 180 from eight o'clock, 120 from nine. At 23:00:00 the sale still
    // stands, and a second later it is gone.
    EXPECT_EQ(decideAt(20), 180);
    EXPECT_TRUE(data.flag(LimitShown) && data.flag(LimitShopId));
    EXPECT_EQ(data.getUserData(LimitBeginTime), std::to_string(host.now));
    EXPECT_FALSE(offerWaits());

    EXPECT_EQ(decideAt(23), 180);
    EXPECT_TRUE(offerWaits());
    EXPECT_EQ(decideAt(23, 0, 1), 0);
    EXPECT_FALSE(data.flag(LimitShown) || data.flag(LimitShopId));
    EXPECT_EQ(decideAt(24 + 21), 120);
    EXPECT_FALSE(data.flag(LimitHasRandom));
}

TEST_F(LimitSale, NoonIsAnEvenChanceAndUsesUpTheDay) {
    int sales = 0;
    for (int player = 0; player < 400; ++player) {
        CustomsConfig::getInstance().saveDefaultUserInfo();
        // From 12:30:30 to three o'clock is 149 and a half minutes, rounded down. Won or lost, the
        // draw uses up the offer, but only a win rules out the evening sale.
        const int minutes = decideAt(12, 30, 30);
        EXPECT_FALSE(offerWaits());
        EXPECT_EQ(minutes, data.flag(LimitHasRandom) ? 149 : 0);
        sales += minutes > 0;
        EXPECT_EQ(decideAt(16), 0);
        EXPECT_EQ(decideAt(22), minutes > 0 ? 0 : 60);
    }
    // The spread of 400 even draws is 10, so 30 leaves room for three times that.
    EXPECT_NEAR(sales, 200, 30);
}

TEST_F(LimitSale, NoonMakesNoDrawUntilTheNewDayHasClearedTheFlag) {
    decideAt(20);
    data.setFlag(LimitHasRandom, true);
    // Had a draw been made, the offer would be used up, and twenty even chances would hardly all
    // fail.
    for (int minute = 0; minute < 20; ++minute)
        EXPECT_EQ(decideAt(24 + 13, minute), 0);
    EXPECT_TRUE(offerWaits());
}

TEST_F(LimitSale, TheFrequencyPointerStopsAtTheLastEntry) {
    EXPECT_EQ(data.getCurrentLimitFreq(), 2);
    for (int move = 0; move < 9; ++move)
        data.updateCurrentLimitFreq();
    EXPECT_EQ(data.getCurrentLimitFreq(), 3);
    // A pointer outside the list gives 4 after one move, which is neither the first value, 2, nor
    // the last, 3.
    for (const int outside : {-1, 5}) {
        data.setNumber(LimitFreqPointer, outside);
        data.updateCurrentLimitFreq();
        EXPECT_EQ(data.getCurrentLimitFreq(), 4);
    }
}

} // namespace
} // namespace vork
