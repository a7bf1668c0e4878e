/*
 * Prices in diamonds what the player lacks: roses and xianguo by adding up price bands, a set of
 * keys by a table of levels. Both sums walk their bands from the lowest and give each one the
 * whole count; the band works out its own share. The goods amounts and prices are the only state
 * used, and every id gives 0 until updatePayGoodsMap has filled them.
 */
#include <cmath>

#include "data/GameDataManager.h"

namespace vork {
namespace {

// Missing roses are priced in bands. A full band has a fixed price, and each band holds more roses than the last.
constexpr int kXiancaoBands = 116;
constexpr int kXiancaoBandPrice = 5;
// Bands 8 to 14 are narrower than their rate suggests: band 8 has rate 10 but holds 5 * 9 = 45
// roses. Its last rose still rounds up to the full price of 5.
constexpr int kFirstShortXiancaoBand = 8;
constexpr int kLastShortXiancaoBand = 14;
constexpr int kXianguoBands = 27;
constexpr int kXianguoBandPrice = 50;
constexpr int kXianguoAtFullPrice = 50;

struct KeyPrice {
    int lastLevel;
    int diamonds;
};

// The first row whose lastLevel is not below the level wins, so the rows must stay in rising
// order: level 20 passes the row of 19 and costs 30.
constexpr KeyPrice kKeyPrices[] = {{4, 0},   {19, 25}, {29, 30}, {39, 35}, {44, 40}, {49, 45}, {54, 50}, {59, 55},
                                   {64, 60}, {70, 70}, {75, 75}, {80, 80}, {85, 85}, {90, 90}, {95, 95}, {120, 100}};

int bandShare(int count, int first, int last, double rate, int fullPrice) {
    if (count < first)
        return 0;
    // With first 1 and rate 3, 10 roses cost ceil(8 / 3) = 3 diamonds. The first two items of a
    // band add nothing.
    return count > last ? fullPrice : static_cast<int>(std::ceil((count - first - 1) / rate));
}

Value goodsEntry(const StringMap& table, const Value& id) {
    const std::string text = textOf(table, id.asString());
    return text.empty() ? Value(0) : Value(text);
}

} // namespace

int GameDataManager::chargeDiamondToXianCao(int count, int first, int last, double rate) {
    return bandShare(count, first, last, rate, kXiancaoBandPrice);
}

int GameDataManager::chargeDiamondToXianGuo(int count, int first, int last, double rate) {
    return bandShare(count, first, last, rate, kXianguoBandPrice);
}

int GameDataManager::transformXianCaoToDiamond(int count) {
    int diamonds = 0;
    for (int band = 1, first = 1; band <= kXiancaoBands; ++band) {
        const int rate = band + 2;
        const bool isShort = band >= kFirstShortXiancaoBand && band <= kLastShortXiancaoBand;
        const int width = kXiancaoBandPrice * (isShort ? rate - 1 : rate);
        diamonds += chargeDiamondToXianCao(count, first, first + width - 1, rate);
        first += width;
    }
    return diamonds;
}

int GameDataManager::transformXianGuoToDiamond(int count) {
    if (count <= kXianguoAtFullPrice)
        return count;
    int diamonds = kXianguoAtFullPrice;
    for (int band = 1, first = kXianguoAtFullPrice + 1; band <= kXianguoBands; ++band) {
        // One division gives the double nearest to 1.2, 1.4...; any other way of writing it moves some prices.
        const int rateInTenths = 10 + 2 * band;
        // Multiplying before dividing keeps this exact: 50 * 12 / 10 is 60, so band 1 covers 51 to
        // 110.
        const int width = kXianguoBandPrice * rateInTenths / 10;
        diamonds += chargeDiamondToXianGuo(count, first, first + width - 1, rateInTenths / 10.0);
        first += width;
    }
    return diamonds;
}

int GameDataManager::getTheNumOfDiamondToKey(int level) {
    for (const KeyPrice& price : kKeyPrices)
        if (level <= price.lastLevel)
            return price.diamonds;
    return 0;
}

void GameDataManager::updatePayGoodsMap(StringMap amounts, StringMap prices) {
    payGoodsNumMap = std::move(amounts);
    payGoodsPriceMap = std::move(prices);
}

Value GameDataManager::queryPayGoodsNum(const Value& id) const {
    return goodsEntry(payGoodsNumMap, id);
}

Value GameDataManager::queryPayGoodsPrice(const Value& id) const {
    return goodsEntry(payGoodsPriceMap, id);
}

} // namespace vork
