/*
 * Holds the tutorial script as a constant table, one row for each level and step that shows
 * something, and looks rows up by that pair. A row that stops early takes the struct's defaults:
 * no light, an empty cell and no hint height.
 */
#include "level/popups/TutorialSteps.h"

namespace vork {

namespace {

using enum TutorialStep::Box;
using enum TutorialStep::Light;

// clang-format off
constexpr TutorialStep kSteps[] = {
    { 1, 0, kExplains,  80, "game_pass_one_alert_1"},
    { 1, 1, kExplains,  80, "game_pass_one_alert_2"},
    { 1, 2, kExplains,  80, "game_pass_one_alert_3",        kGoals,     {},     0},
    { 2, 0, kExplains, 400, "game_pass_two_alert_1",        kCell,      {5, 5}, 0},
    { 2, 1, kCheers,   400, "game_pass_two_alert_2"},
    { 2, 2, kCheers,   400, "game_pass_two_alert_3",        kNothing,   {},     0},
    { 3, 0, kExplains, 400, "game_pass_three_alert_1",      kMonster},
    { 3, 1, kCheers,   400, "game_pass_three_alert_2"},
    { 4, 0, kExplains,  80, "game_pass_four_alert_1",       kCell,      {5, 2}, 470},
    { 4, 1, kExplains,  80, "game_pass_four_alert_2"},
    { 4, 2, kCheers,    80, "game_pass_four_alert_3",       kNothing,   {},     470},
    { 6, 0, kExplains,  40, "game_pass_six_alert_1",        kCell,      {5, 3}, 400},
    { 6, 1, kExplains,  40, "game_pass_six_alert_2"},
    { 6, 2, kCheers,    40, "game_pass_six_alert_3",        kNothing,   {},     400},
    { 7, 0, kCheers,   400, "game_pass_seven_alert_1",      kNewProp},
    { 8, 0, kCheers,   400, "game_pass_eight_alert_1",      kNewProp},
    { 8, 1, kExplains, 400, "game_pass_eight_alert_2",      kCellToTap, {5, 5}},
    {12, 0, kCheers,   400, "game_pass_twelve_alert_1",     kNewProp},
    {12, 1, kCheers,   400, "game_pass_twelve_alert_2",     kCellToTap, {6, 3}},
    {12, 2, kExplains, 400, "game_pass_twelve_alert_3"},
    {14, 0, kCheers,   350, "game_pass_fourteenth_alert_1", kCell,      {5, 3}, 550},
    {14, 1, kExplains, 350, "game_pass_fourteenth_alert_2", kNewProp},
    {14, 2, kExplains, 350, "game_pass_fourteenth_alert_3", kCellToTap, {4, 3}},
    {14, 3, kExplains, 350, "game_pass_fourteenth_alert_4"},
};
// clang-format on

} // namespace

// The pointer refers into the static table, so it stays valid and the caller must not free it.
// Level 4 with step 1 finds its second row; level 5 has no rows and gives null.
const TutorialStep* findTutorialStep(int level, int step) {
    // The first match wins, so a level and step pair must stay unique; the order of the rows does
    // not matter otherwise.
    for (const TutorialStep& row : kSteps)
        if (row.level == level && row.step == step)
            return &row;
    // Also reached by a step past a level's last row, such as level 1 with step 3.
    return nullptr;
}

} // namespace vork
