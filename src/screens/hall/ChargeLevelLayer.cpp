/*
 * Moves one level's numbers between three difficulty lists and three text fields. A table pairs
 * each field with the functions that read and change its list, so both buttons run the same loop
 * over it. Querying fills the fields from the lists, and charging writes the typed values back.
 */
#include "screens/hall/ChargeLevelLayer.h"

#include "data/GameDataManager.h"
#include "shell/ResourceNames.h"

namespace vork {
namespace {

// A further list needs a row in the table and a text field of that name in the layout.
struct DifficultyList {
    const char* field;
    std::vector<int> (GameDataManager::*query)();
    void (GameDataManager::*update)(int level, int value);
};

constexpr DifficultyList kLists[] = {
    {"bullet_no", &GameDataManager::queryTheLevelDiffBullet, &GameDataManager::updateTheLevelDiffBullet},
    {"skill_no", &GameDataManager::queryTheLevelDiffSkill, &GameDataManager::updateTheLevelDiffSkill},
    {"weight_no", &GameDataManager::queryTheLevelDiffWeight, &GameDataManager::updateTheLevelDiffWeight},
};

} // namespace

ChargeLevelLayer::ChargeLevelLayer() : Popup(res::layout::kChargeLevel) {}

void ChargeLevelLayer::build() {
    bind("close", [this] { close(); });
    bind("query", [this] { queryEvent(); });
    bind("charge", [this] { chargeEvent(); });
}

int ChargeLevelLayer::typedLevel() {
    return toInt(find<ui::TextField>("level_no")->text());
}

void ChargeLevelLayer::queryEvent() {
    const int level = typedLevel();
    for (const DifficultyList& list : kLists) {
        const std::vector<int> values = (GameDataManager::getInstance().*list.query)();
        // Levels count from 1: in a list of ten, level 5 reads index 4, while level 0 or 11 leaves
        // the field as it was.
        if (level >= 1 && level <= std::ssize(values))
            find<ui::TextField>(list.field)->setNumber(values[level - 1]);
    }
}

// The lists themselves ignore a level that they do not have.
void ChargeLevelLayer::chargeEvent() {
    // An empty field leaves its list alone, so one value can be changed by itself. A typed "0" is
    // not empty and is written as 0.
    for (const DifficultyList& list : kLists)
        if (const std::string typed = find<ui::TextField>(list.field)->text(); !typed.empty())
            (GameDataManager::getInstance().*list.update)(typedLevel(), toInt(typed));
}

} // namespace vork
