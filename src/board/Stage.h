#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace vork {

enum class SpriteType;

/// The global z of whatever a tip lifts out of its dark mask.
inline constexpr float kOverTipMask = 100;

/// The board's share of the game layer: the effects that it plays there, and its timers.
class Stage {
public:
    explicit Stage(Node& gameLayer);

    Node& gameLayer() const { return *layer; }
    /// The node whose coordinates are the board's.
    void setMap(Node& tileMap) { map = &tileMap; }
    Vec2 toWorld(Vec2 boardPoint) const { return map->localToWorld(boardPoint); }
    Vec2 toGameLayer(Vec2 boardPoint) const { return layer->worldToLocal(toWorld(boardPoint)); }
    Vec2 toBoard(Vec2 gameLayerPoint) const { return map->worldToLocal(layer->localToWorld(gameLayerPoint)); }

    /// A call on a later frame, unless it is cancelled by its tag or the board is cleared first.
    void after(float seconds, Callback callback, int tag = Node::kNoTag);
    void cancel(int tag) { clock->stopActionsByTag(tag); }
    void cancelAll() { clock->removeFromParent(); }

    void playParticle(std::string_view path, Vec2 boardPoint);
    /// A banner that swells in the middle of the screen and drifts off upwards.
    void moveSpAction(const std::string& picture);
    void floatReward(SpriteType type, int amount, Vec2 boardPoint, bool overTipMask);

private:
    Ref<Node> layer;
    Ref<Node> map;
    Ref<Node> clock;
};

/// A blast on the layer that shows the pieces.
void playBombAnim(Node& pieceLayer, Vec2 point);

} // namespace vork
