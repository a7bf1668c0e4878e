/*
 * Checks what the player gets for each goods id, and in which order: the screen is called back
 * first, then the goods are credited, then the save is written. Results are read from the host's
 * saved document, so a credit that never reached the save would be noticed. The remaining tests
 * cover a screen that is gone, the reports and toasts, and stored values at the edge of what is
 * possible.
 */
#include "host/ResManager.h"
#include "shop/PayManager.h"
#include "support/DataTest.h"

#include <climits>

namespace vork {
namespace {

using testing::ElementsAre;

/// Notes which operation was called, and what the player had then.
struct Taker : Node, OfferTaker {
    void closeView() override { note("closeView"); }
    void callEffect() override { note("callEffect"); }
    void callUnlockEffect() override { note("callUnlockEffect"); }
    void addStep() override { note("addStep"); }
    void increaseMaxPowerEffect() override { note("increaseMaxPowerEffect"); }

    void note(const char* operation) {
        // Names are appended, so a second call would lengthen the text and fail the comparison.
        // The copy of the values shows whether the credit had already happened when the call came.
        called += operation;
        valuesThen = GameDataManager::getInstance().getUserOrginData();
    }

    std::string called;
    StringMap valuesThen;
};

class Grant : public test::DataTest {
protected:
    Grant() {
        // Goods and player document are loaded before the values are set, since loading afterwards
        // could replace them. The calls made during this setup are then forgotten, so that the
        // tests see only their own.
        CustomsConfig::getInstance().saveGoodsInfo();
        ResManager::getInstance().loadConfigMap(kUserDocument);
        data.setNumber(UserDataKey::Diamond, 50);
        data.setNumber(UserDataKey::MaxPower, 5);
        data.setNumber(UserDataKey::Power, 2);
        host.forgetCalls();
    }

    const StringMap& saved() { return host.documents[kUserDocument]; }

    PayManager& pay = PayManager::getInstance();
};

TEST_F(Grant, EveryGoodsIdCallsBackThenCreditsAndSaves) {
    using Gains = std::map<std::string, int>;
    // Gains are differences from a player with 50 diamonds and 2 of 5 energy. Id 1001 fills up and
    // gives 3; id 1025 first raises the maximum to 8 and then fills, which gives 6. Ids 1028 and
    // 1035 raise the maximum without filling. Some ids, such as 1007, call back but credit
    // nothing. The kind of screen makes a difference for 1034, which calls another effect from the
    // role list.
    struct Case {
        int id;
        std::string callBack;
        Gains gains;
        SourceLayer kind = SourceLayer::Bag;
    };
    const std::string refresh = "prop_refresh_num", clear = "prop_clear_num", change = "prop_change_num",
                      skill = "prop_skill_num";
    const Gains roses = {{"xiancao", 388}, {"xianguo", 38}};
    const Gains stepGoods = {{"diamond", 250}, {clear, 1}, {change, 1}};
    // clang-format off
    const Case cases[] = {
        {1001, "", {{"power", 3}}},
        {1002, "", {{"diamond", 120}}},  {1020, "", {{"diamond", 20}}},
        {1003, "", {{"diamond", 120}}},  {1021, "", {{"diamond", 135}}},
        {1004, "", {{"diamond", 600}}},  {1022, "", {{"diamond", 350}}},
        {1005, "", {{"diamond", 1500}}}, {1023, "", {{"diamond", 480}}},
        {1006, "", {{"diamond", 3200}}}, {1024, "", {{"diamond", 960}}},
        {1007, "addStep", {}},
        {1012, "", {}}, {1027, "", {}}, {1029, "", {}}, {9999, "", {}},
        {1025, "closeView", {{"diamond", 960}, {refresh, 1}, {clear, 1}, {change, 1}, {skill, 1}, {"max_power", 3}, {"power", 6}}},
        {1026, "addStep", stepGoods},
        {1028, "closeView", {{"diamond", 50}, {"max_power", 5}, {"key", 3}, {"vip_flag", 1}}},
        {1030, "closeView", {{"diamond", 350}, {refresh, 1}, {skill, 1}}},
        {1031, "callEffect", roses},
        {1032, "closeView", {{"diamond", 10}, {refresh, 1}, {"exp_flag", 1}}},
        {1033, "increaseMaxPowerEffect", {}},
        {1034, "callEffect", roses},
        {1034, "callUnlockEffect", roses, SourceLayer::RoleList},
        {1035, "closeView", {{"diamond", 960}, {"max_power", 5}, {"first_charge", 1}, {"first_charge_operate", 1}}},
        {1036, "closeView", {}},
        {1037, "addStep", stepGoods},
        {1038, "closeView", {{refresh, 3}, {clear, 2}, {change, 2}, {skill, 1}}},
        {1039, "closeView", {{refresh, 10}}},
        {1040, "closeView", {{clear, 5}}},
        {1041, "closeView", {{change, 5}}},
        {1042, "closeView", {{skill, 4}}},
        {1043, "closeView", {}},
    };
    // clang-format on
    const StringMap before = data.getUserOrginData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts each case from the same player, so gains do not add up over the table. Calls are
        // forgotten after this, in case the reset makes any.
        data.setUserOrginData(before);
        host.forgetCalls();
        const Ref<Taker> taker = make<Taker>();
        pay.takeOffer(taker, c.kind, Goods{c.id});

        Gains gains;
        // A key that was absent before counts from 0, and unchanged keys are left out.
        // vip_beginTime holds a time, not an amount, so it is skipped here and checked in a test
        // of its own.
        for (const auto& [key, text] : saved())
            if (const int gain = toInt(text) - toInt(textOf(before, key)); gain != 0 && key != "vip_beginTime")
                gains[key] = gain;
        EXPECT_EQ(gains, c.gains);
        EXPECT_EQ(taker->called, c.callBack);
        // At the moment of the call the player must still have the old values; an effect that
        // shows the change needs them as its starting point.
        EXPECT_TRUE(c.callBack.empty() || taker->valuesThen == before);
        // Exactly one save is expected, even for ids that give nothing.
        EXPECT_THAT(host.saves(), ElementsAre(kUserDocument));
    }
}

TEST_F(Grant, GoodsArriveThoughTheScreenHasGone) {
    // The test keeps no Ref to the taker, so the result arrives without a screen to call, and the
    // 50 diamonds must still be added to the 50 already there.
    pay.setSourceLayer(make<Taker>(), SourceLayer::Bag);
    pay.receivePayResult(Goods::VipBag);
    EXPECT_EQ(saved().at("diamond"), "100");
    EXPECT_EQ(timestampSeconds(saved().at("vip_beginTime")), host.now);
}

TEST_F(Grant, DiamondsAndEnergyAreReportedAndPacksAnnounced) {
    data.setChineseMap({{"toast_zuan", "Got %d"}});
    for (const Goods goods : {Goods::DiamondPack2, Goods::EnergyFill, Goods::LimitSaleBag, Goods::ChangSaleBag})
        pay.receivePayResult(goods);

    const auto gain = [](const char* kind, const char* amount, const char* balance) {
        return ElementsAre(testing::_, "Shop", kind, amount, balance);
    };
    // Four goods lead to three reports. Each carries the gain and the balance after it: 50 + 135 =
    // 185, 2 + 3 = 5 and 185 + 960 = 1145.
    EXPECT_THAT(host.analytics, ElementsAre(gain("ZuanShi", "135", "185"), gain("FenZi_Power", "3", "5"),
                                            gain("ZuanShi", "960", "1145")));
    EXPECT_THAT(host.toasts(), ElementsAre("Got 135"));
}

TEST_F(Grant, FillingGivesASaveWithoutAMaximumOne) {
    // An empty maximum is replaced by 20 and saved, and the energy is filled to that new value.
    data.updateUserData(UserDataKey::MaxPower, "");
    pay.receivePayResult(Goods::EnergyFill);
    EXPECT_EQ(saved().at("max_power"), "20");
    EXPECT_EQ(saved().at("power"), "20");
}

TEST_F(Grant, FillingEnergyFromTheLowestThereCanBeReportsTheGainAtItsEnd) {
    // The true gain, 5 minus INT_MIN, does not fit an int. The report stops at 2147483647, while
    // the energy itself still reaches 5.
    data.updateUserData(UserDataKey::Power, std::to_string(INT_MIN));
    pay.receivePayResult(Goods::EnergyFill);
    EXPECT_EQ(saved().at("power"), "5");
    EXPECT_THAT(host.analytics, ElementsAre(ElementsAre(testing::_, "Shop", "FenZi_Power", "2147483647", "5")));
}

} // namespace
} // namespace vork
