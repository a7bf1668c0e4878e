/*
 * Chooses a set of pictures by level number and builds the board's backdrop from it. The chequer
 * follows the tiles of the map's "bg" layer, which the map must have, while the decoration is a
 * single picture.
 */
#include "board/Theme.h"

#include "board/Cell.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

#include <fmt/core.h>

namespace vork {
namespace {

struct Theme {
    int lastLevel;
    const char* grass;
    const char* chequer;
    const char* decoration;
};

// Has to stay sorted by `lastLevel`, as the first entry that reaches the level wins: 40 takes the
// second, 41 the third, and 82 runs past the end and gets the first.
constexpr Theme kThemes[] = {
    {20, "cao_senlin.png", "forest", "ui/game/game_dianzhui_bg1.png"},
    {40, "cao_rongdong.png", "rongdong", "ui/game/game_dianzhui_bg2.png"},
    {60, "cao_zhaoze.png", "zhaoze", "ui/game/game_dianzhui_bg3.png"},
    {81, "cao_huixu.png", "huixu", "ui/game/game_dianzhui_bg4.png"},
};

const Theme& themeOf(int level) {
    for (const Theme& theme : kThemes)
        if (level <= theme.lastLevel)
            return theme;
    return kThemes[0];
}

void addSquare(Node& layer, const Theme& theme, Cell cell, Vec2 corner) {
    // This also holds for the extra row at y = -1: (0, -1) sums to -1, whose remainder is -1, so
    // it gets shade 2 above the shade 1 of (0, 0).
    const int shade = (cell.x + cell.y) % 2 == 0 ? 1 : 2;
    auto* square = layer.add<Sprite>(fmt::format("ui/game/{}_gezi_{}.png", theme.chequer, shade));
    square->setAnchor({0, 0});
    square->setPosition(corner);
}

} // namespace

std::string getGrassByPass(int level) {
    return themeOf(level).grass;
}

Ref<Node> makeChequer(TileMap& map, int level) {
    const Ref<Node> layer = make<Node>();
    TileLayer& field = *map.layer("bg");
    for (const Cell cell : kAllCells) {
        // A cell without a tile gets no square.
        if (field.gidAt(cell.x, cell.y) < 1)
            continue;
        const Vec2 corner = field.positionAt(cell.x, cell.y);
        if (cell.y == 0)
            addSquare(*layer, themeOf(level), cell.moved(0, -1), corner + Vec2{0, field.tileSize().height});
        addSquare(*layer, themeOf(level), cell, corner);
    }
    field.setVisible(false);
    return layer;
}

Ref<Node> makeDecoration(int level) {
    const Ref<Sprite> decoration = make<Sprite>(themeOf(level).decoration);
    decoration->setAnchor({0, 0});
    return decoration;
}

} // namespace vork
