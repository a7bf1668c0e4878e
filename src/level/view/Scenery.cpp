/*
 * Dresses a level from its number alone: the background changes every ten levels, while the map,
 * the target and the heroes' seats follow the land that landOf finds.
 */
#include "level/view/Scenery.h"

#include "engine/ui/ImageView.h"
#include "level/rules/Hero.h"

#include <fmt/core.h>

#include <algorithm>

namespace vork {

namespace {

// Must stay sorted by last level, since landOf takes the first land that reaches the level: 20 is
// in the first land, 21 in the second. A land's place here, counted from 1, also numbers its
// pictures.
constexpr Land kLands[] = {
    {20, "forest", "ui/game/prop_senlin.png"},
    {40, "rongdong", "ui/game/prop_rongdong.png"},
    {60, "zhaoze", "ui/game/prop_zhaozhe.png"},
    {81, "huixu", "ui/game/prop_huixu.png"},
};
constexpr int kLevelsPerBackground = 10;
constexpr int kBackgrounds = 8;

} // namespace

const Land* landOf(int level) {
    const Land* found = std::ranges::find_if(kLands, [level](const Land& land) { return level <= land.lastLevel; });
    return found == std::end(kLands) ? nullptr : found;
}

void changeScene(Node& layout, int level) {
    const Land* land = landOf(level);
    if (!land)
        return;
    const auto show = [&layout](const std::string& widget, const std::string& picture) {
        layout.find<ui::ImageView>(widget)->setPicture(picture);
    };
    // Levels 1 to 10 give 1 and level 11 gives 2; level 81 would give 9 and is held at 8.
    const int background = std::min((level - 1) / kLevelsPerBackground + 1, kBackgrounds);
    const auto landNumber = land - kLands + 1;
    show("game_scene_bg", fmt::format("ui/game/game_scence_bg_{}.png", background));
    show("map_bg", fmt::format("ui/game/game_map_bg{}.png", landNumber));
    show("target", fmt::format("ui/game/role_seat_{}.png", landNumber));
    for (std::size_t seat = 0; seat < kSeatCount; ++seat)
        show(fmt::format("seat_{}", seat), fmt::format("ui/game/{}_{}.png", land->seatWord, seat));
}

} // namespace vork
