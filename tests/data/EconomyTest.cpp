/*
 * Pins down the diamond prices of missing goods and keys, and the lookup of goods on sale. The
 * price tests pass a static function and a table of arguments to one helper, with the arguments
 * chosen on both sides of a step.
 */
#include "support/DataTest.h"

namespace vork {
namespace {

// The argument is printed on failure, so a wrong step can be found without a text for each case.
void expectPrices(int (*price)(int), const std::map<int, int>& cases) {
    for (const auto& [argument, diamonds] : cases)
        EXPECT_EQ(price(argument), diamonds) << argument;
}

TEST(Economy, PricesMissingXiancao) {
    // Small amounts cost one diamond for every three, rounded down, so 17 is still 5 and 18 is 6.
    // Larger ones get cheaper by the piece: 100 costs 22, not 33. Negative amounts cost nothing,
    // and from 35055 on the price stays at 580.
    expectPrices(GameDataManager::transformXianCaoToDiamond, {{-5, 0},
                                                              {1, 0},
                                                              {2, 0},
                                                              {3, 1},
                                                              {6, 2},
                                                              {15, 5},
                                                              {17, 5},
                                                              {18, 6},
                                                              {100, 22},
                                                              {632, 70},
                                                              {633, 71},
                                                              {1000, 90},
                                                              {34467, 575},
                                                              {34468, 576},
                                                              {35055, 580},
                                                              {999999, 580}});
}

TEST(Economy, PricesMissingXianguo) {
    expectPrices(GameDataManager::transformXianGuoToDiamond, {{0, 0},
                                                              {50, 50},
                                                              {52, 50},
                                                              {53, 51},
                                                              {110, 99},
                                                              {111, 100},
                                                              {113, 101},
                                                              {133, 116},
                                                              {3766, 1166},
                                                              {5180, 1400},
                                                              {999999, 1400}});
}

TEST(Economy, PricesKeysByLevel) {
    // Keys have a price only from level 5 to level 120, both included; outside that the answer is
    // 0. Pairs such as 19 and 20 or 70 and 71 hold the last level of one price and the first of
    // the next.
    expectPrices(GameDataManager::getTheNumOfDiamondToKey,
                 {{4, 0}, {5, 25}, {19, 25}, {20, 30}, {64, 60}, {65, 70}, {70, 70}, {71, 75}, {120, 100}, {121, 0}});
}

using Goods = test::DataTest;

TEST_F(Goods, AreFoundByNumberOrText) {
    // Before the goods are saved, a lookup gives the number 0. Afterwards a known item gives its
    // entry as text.
    EXPECT_EQ(data.queryPayGoodsNum(1002), Value(0));
    CustomsConfig::getInstance().saveGoodsInfo();
    EXPECT_EQ(data.queryPayGoodsNum(1006), Value("3200"));
    EXPECT_EQ(data.queryPayGoodsPrice("1032"), Value("0.01"));
    EXPECT_EQ(data.queryPayGoodsPrice(1010), Value(0));
}

} // namespace
} // namespace vork
