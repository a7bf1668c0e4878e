/*
 * Builds the default tables in memory and hands each one whole to GameDataManager or, for the
 * lottery, to LotteryManager. init() picks one table by its number; the goods table has no number
 * there and is filled only through saveGoodsInfo().
 */
#include "tables/CustomsConfig.h"

#include "data/GameDataManager.h"
#include "data/UserKeys.h"
#include "lottery/LotteryManager.h"
#include "tables/DefaultTables.h"

namespace vork {
namespace {

struct Goods {
    const char* id;
    const char* amount;
    const char* price;
};

// Amounts and prices are text, so a price such as "0.01" is kept exactly as written. The ids have
// gaps, at 1008 to 1011 and 1017 to 1019, so they can't serve as an index.
constexpr Goods kGoods[] = {
    {"1001", "0", "6"},     {"1002", "120", "6"},    {"1003", "120", "10"}, {"1004", "600", "28"},
    {"1005", "1500", "60"}, {"1006", "3200", "128"}, {"1007", "0", "6"},    {"1012", "11", "6"},
    {"1013", "21", "10"},   {"1014", "30", "16"},    {"1015", "50", "20"},  {"1016", "65", "29"},
    {"1020", "20", "2"},    {"1021", "135", "6"},    {"1022", "350", "15"}, {"1023", "480", "20"},
    {"1024", "960", "29"},  {"1025", "960", "29"},   {"1026", "250", "15"}, {"1027", "0", "15"},
    {"1028", "50", "29"},   {"1029", "960", "29"},   {"1030", "350", "15"}, {"1031", "0", "10"},
    {"1032", "10", "0.01"}, {"1033", "0", "9"},      {"1034", "0", "12"},   {"1035", "960", "29"},
    {"1036", "0", "12"},    {"1037", "0", "15"},     {"1038", "0", "10"},   {"1039", "0", "15"},
    {"1040", "0", "15"},    {"1041", "0", "15"},     {"1042", "0", "15"},   {"1043", "0", "6"},
};

} // namespace

void CustomsConfig::init(DefaultTable table) {
    switch (table) {
    case DefaultTable::User: return saveDefaultUserInfo();
    case DefaultTable::Skill: return saveDefaultSkillInfo();
    case DefaultTable::Level: return saveDefaultPassInfo();
    case DefaultTable::PropFreq: return savePropFreqInfo();
    case DefaultTable::Lottery: return saveLotteryConfigInfo();
    case DefaultTable::WinCount: return saveLevelWinCountInfo();
    }
}

// The keys and their first values both come from userKeys(), so a key added there gets its default
// here without a change.
void CustomsConfig::saveDefaultUserInfo() {
    StringMap values;
    for (const UserKey& key : userKeys())
        values[key.storageKey] = key.firstRun;
    GameDataManager::getInstance().setUserOrginData(std::move(values));
}

void CustomsConfig::saveDefaultSkillInfo() {
    GameDataManager::getInstance().setSkillOrginData(defaults::skillTable());
}

void CustomsConfig::saveDefaultPassInfo() {
    GameDataManager::getInstance().setLevelOrginData(defaults::levelTable());
}

void CustomsConfig::savePropFreqInfo() {
    GameDataManager::getInstance().setPropFreqOrginData(defaults::propFreqTable());
}

void CustomsConfig::saveLotteryConfigInfo() {
    LotteryManager::getInstance().setOrginLotteryData(defaults::lotteryTable());
}

// Each level from 1 to kTableLevelCount gets a win and a fail counter, both starting as the text
// "0".
void CustomsConfig::saveLevelWinCountInfo() {
    StringMap counts;
    for (int level = 1; level <= kTableLevelCount; ++level)
        counts[levelWinKey(level)] = counts[levelFailKey(level)] = "0";
    GameDataManager::getInstance().setLevelWinCountMap(std::move(counts));
}

// Both maps use the goods id as key, so the amount and the price of one item are found under the
// same id.
void CustomsConfig::saveGoodsInfo() {
    StringMap amounts;
    StringMap prices;
    for (const Goods& goods : kGoods) {
        amounts[goods.id] = goods.amount;
        prices[goods.id] = goods.price;
    }
    GameDataManager::getInstance().updatePayGoodsMap(std::move(amounts), std::move(prices));
}

} // namespace vork
