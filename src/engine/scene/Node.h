#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

class Canvas;
class DrawList;

/// One element of the scene graph. A parent owns its children and draws them in the order of their local z, ties
/// in the order of adding, those below 0 behind itself. Coordinates are y up, from the parent's lower left corner.
/// Actions and timers advance only while the node is in the running scene.
class Node : public Counted {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree

    /// Without `z` and `tag` the child keeps its own. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Makes a child and returns it: `auto* hand = add<Sprite>("new_help.png");`
    template <class T, class... Args>
    T* add(Args&&... args) {
        const Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// The node stays alive to the end of the frame. With clean-up, the actions and timers of its subtree stop.
    void removeFromParent(bool withCleanUp = true);
    void removeAllChildren();

    Node* parent() const { return parentNode; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return childNodes; }
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    bool isRunning() const { return running; }
    bool isWithin(const Node* ancestor) const;

    /// The node of that name at or below this one (direct children first, then deeper), or null.
    template <class T = Node>
    T* tryFind(std::string_view name) {
        return dynamic_cast<T*>(descendant(name));
    }
    /// As `tryFind`, but never null: a missing node is reported and an unseen stand-in takes its place.
    template <class T = Node>
    T* find(std::string_view name) {
        T* found = tryFind<T>(name);
        return found ? found : static_cast<T*>(adoptStandIn(name, make<T>()));
    }

    const std::string& name() const { return nodeName; }
    void setName(std::string name) { nodeName = std::move(name); }
    int tag() const { return nodeTag; }
    void setTag(int tag) { nodeTag = tag; }
    int localZ() const { return localOrder; }
    /// Puts the node last among the siblings of that z.
    void setLocalZ(int z);
    /// Orders drawing and touches over the whole scene before the tree does. Children do not inherit it.
    float globalZ() const { return globalOrder; }
    void setGlobalZ(float z);
    /// How many nodes exist with a global z above 0.
    static int raisedCount();
    /// Kept for the node's users; it has no effect on drawing.
    float depth() const { return vertexDepth; }
    void setDepth(float depth) { vertexDepth = depth; }

    // Geometry

    Vec2 position() const { return place; }
    void setPosition(Vec2 position) { place = position; }
    void setPosition(float x, float y) { place = {x, y}; }
    void setX(float x) { place.x = x; }
    void setY(float y) { place.y = y; }
    /// The point of the content, in fractions of its size, that sits at the position and that it turns about.
    Vec2 anchor() const { return anchorPoint; }
    void setAnchor(Vec2 anchor) { anchorPoint = anchor; }
    Size size() const { return contentSize; }
    void setSize(Size size);
    /// The content in the node's own coordinates.
    Rect bounds() const { return {0, 0, contentSize.width, contentSize.height}; }
    float scaleX() const { return stretch.x; }
    float scaleY() const { return stretch.y; }
    void setScale(float scale) { stretch = {scale, scale}; }
    void setScale(float x, float y) { stretch = {x, y}; }
    /// Clockwise degrees.
    float rotation() const { return angle; }
    void setRotation(float degrees) { angle = degrees; }

    Transform toParent() const;
    Transform toWorld() const;
    /// Local points count from the content's lower left corner.
    Vec2 localToWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 worldToLocal(Vec2 world) const { return toWorld().inverse().apply(world); }
    /// Where the anchor is in the world.
    Vec2 worldPosition() const;
    /// In the parent's coordinates.
    Rect boundingBox() const;
    Rect worldBox() const;

    // Looks

    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    /// Visible together with all its ancestors.
    bool isShown() const;
    int opacity() const { return alpha; }
    /// 0 to 255.
    void setOpacity(int opacity);
    /// Whether the children fade with this node. Widgets start with it on, everything else with it off.
    void setCascadeOpacity(bool cascade) { cascades = cascade; }
    /// Whether the children, and the node's own picture, are cut off at its edges.
    bool isClipping() const { return clips; }
    void setClipping(bool clipping) { clips = clipping; }
    /// Multiplies the node's own picture.
    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }

    // Actions and timers

    /// The action first advances on the next frame. Actions that are due in one frame run in the order of starting.
    void runAction(const Action& action, int tag = kNoTag);
    /// Shorthand for running a delay and a call.
    void runAfter(float delay, Callback callback);
    void stopAllActions();
    void stopActionsByTag(int tag);
    int actionCount() const { return liveActions; }

    /// Calls back every `interval` seconds, the first time after `delay` when that is above 0. A node has one timer
    /// of each name: scheduling a name that is still running only changes its interval.
    void schedule(std::string_view name, float interval, Callback callback, float delay = 0);
    void scheduleOnce(std::string_view name, float delay, Callback callback);
    void unschedule(std::string_view name);
    /// Has `update` called on every frame, after the actions.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// How many nodes exist.
    static int liveCount();

protected:
    /// The node has become part of the running scene, or its scene has been uncovered. Parents come first.
    virtual void onEnter() {}
    /// Follows `onEnter`, once the whole subtree has entered.
    virtual void onEnterTransitionFinished() {}
    /// The node has left the running scene, or its scene has been covered. Children come first.
    virtual void onExit() {}
    /// The node was removed for good, alone or with an ancestor. A scene that is only covered is not cleaned up.
    virtual void onCleanup() {}
    virtual void onSizeChanged() {}

    /// Draws the node's own content, which covers (0, 0) to `size()`.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/, int /*opacity*/) const {}
    /// Where in its own coordinates `draw` draws, if that is known, so that a frame can leave out a node that shows
    /// nothing. Its children are asked for themselves.
    virtual std::optional<Rect> drawnArea() const { return std::nullopt; }
    /// Adds the node and its children to the frame.
    virtual void collect(DrawList& list, const Transform& toWorld, int opacity) const;

private:
    friend class ActionRunner;
    friend class Director;
    friend class DrawList;
    friend class Scheduler;

    Node* descendant(std::string_view name);
    Node* adoptStandIn(std::string_view name, Node* standIn);
    void insertChild(Ref<Node> child);
    void stopActionsAndTimers();
    void enter();
    void finishEntering();
    void exit();
    void cleanUp();

    // What every frame reads of every node, to gather and draw it, comes first and together: the walk meets most
    // nodes cold, and each cache line that it has to fetch for them costs more than the rest of its work.
    bool visible = true;
    bool cascades = false;
    bool clips = false;
    int alpha = 255;
    Vec2 place;
    Vec2 anchorPoint;
    Size contentSize;
    Vec2 stretch{1, 1};
    float angle = 0;
    int localOrder = 0;
    float globalOrder = 0;
    Color tint;
    std::vector<Ref<Node>> childNodes;
    Node* parentNode = nullptr;
    std::string nodeName;
    int nodeTag = kNoTag;
    float vertexDepth = 0;
    int liveActions = 0;
    int liveTimers = 0;
    bool running = false;
    bool entering = false;
};

} // namespace vork
