/*
 * Loads the level's tile map, sets it on the screen and hangs the board's layers on it, then
 * returns the frame that turns touches into board points. The chequer and decoration go into the
 * layer below and are placed one by one; the rest are children of the map and move and scale with
 * it. The drawn origin and the touch origin come from the same placement but differ by a fixed
 * offset, so a change to one has to be matched in the other.
 */
#include "level/view/BoardFrame.h"

#include "board/BlockManager.h"
#include "board/CoversManager.h"
#include "board/LineManager.h"
#include "board/SkillEffectManager.h"
#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/TileMap.h"
#include "level/WinEndManager.h"
#include "shell/GameConfig.h"

#include <fmt/core.h>

namespace vork {

namespace {

/// The host chooses between two placements of the board.
struct Placement {
    /// From being centred, with its top at half the screen's height.
    Vec2 nudge;
    // Moves only the touch origin sideways, not the drawn board.
    float touchShift;
};
constexpr Placement kPlainPlacement{{3, -34}, -25};
constexpr Placement kRaisedPlacement{{-0.5f, -9}, 0};

/// How high the layout's two map layers stand.
constexpr float kMapLayerHeight = 60;
constexpr float kCeilingAboveMiddle = 45;

// Later names are drawn over earlier ones.
enum BoardDepth { kChequer = 10, kDecoration, kBars, kLinks, kSkillMarks, kPieces, kCovers, kStepBonus };

// The board scale is divided out before the visible origin is taken off, and the launch scale
// comes last. With a visible origin of 0 and a launch scale of 1, a touch 218 from the origin
// gives 218 / 1.09 = 200.
float boardUnits(float fromTouchOrigin, float visibleOrigin) {
    return (fromTouchOrigin / kBoardScale - visibleOrigin) / GameConfig::getInstance().launchScale;
}

void place(Node& node, Vec2 origin) {
    node.setAnchor({0, 0});
    node.setPosition(origin);
    node.setScale(kBoardScale);
}

void addUnderlay(Node& parent, Node* underlay, Vec2 origin, int z) {
    if (underlay)
        place(*underlay, origin);
    parent.addChild(underlay, z);
}

} // namespace

float BoardFrame::getScale_X(float screenX) const {
    return boardUnits(screenX - touchOrigin.x, Director::instance().visibleOrigin().x);
}

float BoardFrame::getScale_Y(float screenY) const {
    return boardUnits(screenY - touchOrigin.y, Director::instance().visibleOrigin().y);
}

BoardFrame buildBoard(Node& layout, int level) {
    Node& under = *layout.find("map_layer");
    Node& over = *layout.find("map_layer_pre");
    under.removeAllChildren();
    over.removeAllChildren();
    const Ref<TileMap> map = TileMap::load(fmt::format("image/map/pass_{}.tmx", level));
    // The old board is gone by now, so without a map both layers stay empty and the frame keeps
    // its ceiling of 0.
    if (!map)
        return {};

    const bool raised = GameDataManager::getInstance().number(UserDataKey::ClientBoardMode) != 0;
    const Placement& placement = raised ? kRaisedPlacement : kPlainPlacement;
    const Size screen = Director::instance().visibleSize();
    const Size box = map->size() * kBoardScale;
    // On a screen of 640 by 1136, a scaled box of 600 by 500 starts at (20, 68); the plain nudge
    // makes that (23, 34).
    const Vec2 origin = Vec2{(screen.width - box.width) / 2, screen.height / 2 - box.height} + placement.nudge;
    place(*map, origin);
    over.addChild(map);

    auto& board = SpriteManager::getInstance();
    addUnderlay(under, board.createBgLayer(*map), origin, kChequer);
    addUnderlay(under, board.createZhezhaoLayer(), origin, kDecoration);
    map->addChild(BlockManager::getInstance().createLayer(*map), kBars);
    map->addChild(LineManager::getInstance().createLayer(), kLinks);
    map->addChild(SkillEffectManager::getInstance().createLayer(), kSkillMarks);
    // The covers are added before the pieces but drawn over them, because the depth decides and
    // not the order of these calls.
    map->addChild(CoversManager::getInstance().createLayer(), kCovers);
    map->addChild(board.createLayer(*map), kPieces);
    map->addChild(WinEndManager::getInstance().createLayer(), kStepBonus);
    // The drawn origin is relative to the map layer, so the layer's height is added to get a point
    // on the screen.
    return {origin + Vec2{placement.touchShift, kMapLayerHeight}, screen.height / 2 + kCeilingAboveMiddle};
}

} // namespace vork
