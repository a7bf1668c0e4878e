/*
 * Drives the energy and sale countdowns one second at a time and checks how they catch up with
 * time spent away. Tests set the stored values, move the fake host clock with leaveFor or by hand,
 * and then call tick, which is where the time away is settled. A return announced by noteReturn is
 * settled at the next tick, whereas a cold start also needs the SysTimePowerCheck flag. Analytics
 * and saves recorded by the host show which changes are reported or stored.
 */
#include "screens/common/Countdown.h"
#include "ShellFixture.h"
#include "shell/TimeAway.h"
#include "support/Sale.h"

namespace vork::test {
namespace {

class Countdown : public ShellFixture {
protected:
    // Starts with energy full at 5 of 5, so a test about recovery has to lower it first.
    Countdown() {
        data().setChineseMap({{"time_update", "%s:%s"}, {"limit_time_format", "%s:%s:%s"}});
        data().setNumber(UserDataKey::MaxPower, 5);
        data().setNumber(UserDataKey::Power, 5);
        session().updateTempData(TempDataType::DataLoaded, true);
    }

    static int energy() { return data().number(UserDataKey::Power); }

    // One pass is one second: the sale is advanced first, then the energy.
    static void tick(int times = 1) {
        while (times-- > 0) {
            session().updateLimitShop(1);
            session().updateTimeDesc(1);
        }
    }

    // Saves at the old time, moves the clock and announces the return, in that order, so that the
    // gap can be measured. A negative number sets the clock back.
    void leaveFor(int seconds) {
        saveOnLeaving();
        host.now += seconds;
        noteReturn();
    }

    static void runSale(int hours, int minutes, int seconds) {
        data().setNumber(UserDataKey::LimitHaveTime, 1);
        // The qualifier is needed: without it the name would find this member and call itself
        // without end.
        test::runSale(hours, minutes, seconds);
    }
};

TEST_F(Countdown, EnergyComesBackAfter1771TicksAndThenEvery1770) {
    data().setNumber(UserDataKey::Power, 3);
    // After 1770 ticks one second is still shown, and the next tick brings the point. The
    // following one needs 1770 more: 1769 leave energy at 4.
    tick(1770);
    EXPECT_EQ(energy(), 3);
    EXPECT_EQ(energyCountdownText(), "00:01");
    EXPECT_TRUE(session().flag(TempDataType::EnergyCountdownVisible));
    tick();
    EXPECT_THAT(host.analytics, ElementsAre(Call{"coinGain", "ZiRan", "FenZi_Power", "1", "4"}));
    tick(1769);
    EXPECT_EQ(energy(), 4);
    tick(100);
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(energyCountdownText(), "29:59");
    EXPECT_FALSE(session().flag(TempDataType::EnergyCountdownVisible));
}

TEST_F(Countdown, EnergyCatchesUpWithTheTimeAway) {
    struct Case {
        int energy, minutes, seconds, away, energyAfter;
        const char* shown;
    };
    // The time away first uses up the running countdown, then whole half hours. With 10:30 left
    // and 1540 seconds away, 630 bring one point and 910 remain, leaving 1800 - 910 = 890 seconds,
    // or 14:50. For 2700 seconds, 2070 remain after the first point: one more point, and 270
    // seconds into the next leaves 25:30.
    const Case cases[] = {
        {2, 10, 30, 1540, 3, "14:50"}, {1, 10, 30, 2700, 3, "25:30"},
        {2, 10, 30, 7200, 5, "29:30"}, {2, 10, 30, 60, 2, "09:30"},
        {2, 1, 10, 20, 3, "29:50"},    {2, 10, 30, 20, 2, "10:10"},
        {2, 1, 10, 80, 3, "29:50"},    {2, 10, 30, 90, 2, "08:59"},
        {1, 10, 30, 2400, 2, "00:30"}, // The second point is still 30 seconds off.
    };
    session().setTempIntValue(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        data().setNumber(UserDataKey::Power, c.energy);
        leaveFor(c.away);
        // The countdown is written after the return and before the tick, so the tick applies the
        // time away to exactly these values.
        data().setNumber(UserDataKey::TimeFen, c.minutes);
        data().setNumber(UserDataKey::TimeMiao, c.seconds);
        tick();
        EXPECT_EQ(energy(), c.energyAfter);
        EXPECT_EQ(energyCountdownText(), c.shown);
    }
    // Points gained while away are not reported, unlike a point earned by ticking, and the
    // session's temporary number set above stays as it was.
    EXPECT_THAT(host.analytics, IsEmpty());
    EXPECT_EQ(session().getTempIntValue(), 2);
}

TEST_F(Countdown, AClockSetBackChangesNothing) {
    data().setNumber(UserDataKey::Power, 1);
    runSale(1, 0, 30);
    tick(10);
    // The clock goes back two hours. Neither countdown may gain or lose from it: the sale goes
    // from 01:00:30 to 01:00:19 over the twelve ticks.
    leaveFor(-7200);
    tick(2);
    EXPECT_EQ(energy(), 1);
    EXPECT_EQ(energyCountdownText(), "29:49");
    EXPECT_EQ(saleCountdownText(), "01:00:19");
}

TEST_F(Countdown, AColdStartIsHeldUntilTheHostTrustsItsClock) {
    data().setNumber(UserDataKey::Power, 1);
    // Saving and moving the clock without noteReturn imitates a cold start. Until the flag is set,
    // ticks neither add energy nor show the countdown.
    saveOnLeaving();
    host.now += 3600;
    tick(5);
    EXPECT_EQ(energy(), 1);
    EXPECT_FALSE(session().flag(TempDataType::EnergyCountdownVisible));

    data().setFlag(UserDataKey::SysTimePowerCheck, true);
    tick(5);
    // The hour away was kept, not lost: 3600 seconds are two half hours, so energy goes from 1 to
    // 3.
    EXPECT_EQ(energy(), 3);
}

TEST_F(Countdown, TimeAwayAtFullEnergyCountsOnceForTheSaleAndNeverForEnergy) {
    data().setFlag(UserDataKey::SysTimePowerCheck, true);
    runSale(3, 0, 30);
    leaveFor(3600);
    tick(3);
    // One hour off 03:00:30 gives 02:00:30. The tick that settles the time away does not count a
    // second itself, so three ticks take off two.
    EXPECT_EQ(saleCountdownText(), "02:00:28");

    saveOnLeaving(); // As a cold start finds it.
    host.now += 3600;
    tick();
    // Energy is lowered after the hour has been settled at full energy. The hour must not be
    // credited now, and the countdown starts afresh.
    data().setNumber(UserDataKey::Power, 3);
    tick();
    EXPECT_EQ(energy(), 3);
    EXPECT_EQ(energyCountdownText(), "29:58");
}

TEST_F(Countdown, TheSaleCountsDownCatchesUpAndEnds) {
    constexpr int kOneTick = 0;
    constexpr char kOver[] = "00:00:00";
    struct Case {
        int hours, minutes, seconds, away;
        std::string shown;
    };
    // Away times are in seconds: 00:20:30 less 40 is 00:19:50. A whole minute appears as 60
    // seconds of the minute before, so 01:00:01 ticks to 00:59:60. An absence of 10800 seconds
    // outlasts 02:59:59 by one second and ends the sale.
    const Case cases[] = {{1, 0, 1, kOneTick, "00:59:60"}, {0, 5, 1, kOneTick, "00:04:60"}, {0, 0, 1, kOneTick, kOver},
                          {0, 20, 30, 15, "00:20:15"},     {0, 20, 30, 40, "00:19:50"},     {0, 0, 30, 40, kOver},
                          {1, 20, 30, 1510, "00:55:30"},   {3, 20, 30, 9000, "00:50:30"},   {2, 20, 30, 9000, kOver},
                          {2, 59, 59, 10800, kOver},       {0, 20, 30, 1200, "00:00:30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hours << ':' << c.minutes << ':' << c.seconds << " - " << c.away);
        runSale(c.hours, c.minutes, c.seconds);
        if (c.away != kOneTick)
            leaveFor(c.away);
        // Leaving may have saved already. Clearing the record here makes the count below cover the
        // tick alone, which saves once if the sale ends and otherwise not at all.
        host.forgetCalls();
        tick();
        const bool over = c.shown == kOver;
        EXPECT_EQ(saleCountdownText(), c.shown);
        EXPECT_EQ(session().flag(TempDataType::SaleRunning), !over);
        EXPECT_EQ(host.saves().size(), over ? 1u : 0u);
        EXPECT_EQ(data().number(UserDataKey::LimitHaveTime), over ? 0 : 1);
    }
}

TEST_F(Countdown, TheSaleResumesFromItsStartAndLength) {
    // The start is a number of seconds relative to the host's clock; a negative argument puts it
    // in the future.
    const auto ago = [this](int seconds) { return std::to_string(host.now - seconds); };
    // The remaining minutes are the total less the minutes since the start: 2400 seconds are 40
    // minutes, and 150 - 40 = 110, or 01:50:00. After 12000 seconds, 200 minutes have gone and
    // nothing is left. A start in the future leaves the stored 45 in force.
    const std::tuple<std::string, const char*, const char*> cases[] = {{ago(2400), "110", "01:50:00"},
                                                                       {ago(12000), "0", "00:00:00"},
                                                                       {"", "45", "00:45:00"},
                                                                       {ago(-600), "45", "00:45:00"}};
    session().initLimitShop();
    EXPECT_THAT(host.saves(), IsEmpty());
    for (const auto& [began, saved, shown] : cases) {
        data().setNumber(UserDataKey::LimitShopTotaltime, 150);
        // Set again for each case, because resuming writes the remaining minutes back to the saved
        // document.
        data().setNumber(UserDataKey::LimitHaveTime, 45);
        data().updateUserData(UserDataKey::LimitBeginTime, began);
        session().initLimitShop();
        EXPECT_EQ(host.documents["userinfo4_6"]["limit_have_time"], saved);
        EXPECT_EQ(saleCountdownText(), shown);
    }
}

} // namespace
} // namespace vork::test
