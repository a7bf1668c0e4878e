/*
 * Keeps the scene tree: the children and their order, the running state, and the gathering for
 * drawing. Children stay sorted by local z, which input and collect rely on. Entering goes from
 * parent to children and finishes from children to parent; exit and clean-up hooks run children
 * first. Hooks may change the tree, so the walks that call them use copies and check state again
 * afterwards. Actions and timers live with the director, and stopping them reaches for it only
 * while the node's counts say it has some.
 */
#include "engine/scene/Node.h"

#include "engine/action/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <fmt/core.h>

namespace vork {
namespace {

constexpr std::string_view kUpdateTimer = "<update>";

int liveNodes = 0;
// Counts nodes with a global z above 0, in a tree or not; at zero, DrawList can skip its search
// for raised nodes.
int raisedNodes = 0;

/// How many siblings ahead of the one being gathered the walk fetches: it meets most nodes cold, so that waiting for
/// each in turn costs more than its work, and the waits for the next few overlap that of the one at hand.
constexpr std::size_t kFetchedAhead = 4;

/// Asks for the head of the child at `index`, if any: the fields that the walk reads of every node, two cache lines.
void fetchHead(const std::vector<Ref<Node>>& children, std::size_t index) {
    if (index >= children.size())
        return;
    const auto* head = reinterpret_cast<const char*>(children[index].get());
    __builtin_prefetch(head);
    __builtin_prefetch(head + 64);
}

/// Hooks may add and remove children, so this walks a copy and skips those that have left meanwhile.
template <class Visit>
void forEachChild(Node& parent, Visit visit) {
    if (parent.children().empty())
        return;
    // The copied references also keep the children alive while their hooks run; children added
    // meanwhile are not visited.
    const std::vector<Ref<Node>> children = parent.children();
    for (const Ref<Node>& child : children)
        if (child->parent() == &parent)
            visit(*child);
}

} // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    stopActionsAndTimers();
    for (const Ref<Node>& child : childNodes)
        child->parentNode = nullptr;
    --liveNodes;
    raisedNodes -= globalOrder > 0;
}

int Node::liveCount() {
    return liveNodes;
}

void Node::setGlobalZ(float z) {
    // Changes only when zero is crossed: 0 to 2 adds one, 2 to 3 nothing, 3 to -1 takes one off.
    raisedNodes += static_cast<int>(z > 0) - static_cast<int>(globalOrder > 0);
    globalOrder = z;
}

int Node::raisedCount() {
    return raisedNodes;
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->localOrder, child->nodeTag);
}

void Node::addChild(Node* child, int z) {
    if (child)
        addChild(child, z, child->nodeTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child)
        return;
    // No clean-up, so actions and timers survive a move between parents. The reference that the
    // removal leaves with the director keeps the child alive once the old parent lets go.
    child->removeFromParent(false);
    child->parentNode = this;
    child->localOrder = z;
    child->nodeTag = tag;
    insertChild(child);
    if (!running)
        return;
    child->enter();
    // While this node is still entering, its own finishEntering reaches the new child later;
    // finishing here would run the child's hook too early.
    if (!entering)
        child->finishEntering();
}

void Node::insertChild(Ref<Node> child) {
    // Goes behind siblings of equal z: among 0, 0, 1 a new 0 lands at index 2.
    const auto after = std::ranges::upper_bound(childNodes, child->localOrder, {}, &Node::localOrder);
    childNodes.insert(after, std::move(child));
}

void Node::removeFromParent(bool withCleanUp) {
    Node* const former = parentNode;
    if (!former)
        return;
    // Comes first, because the hooks or the erase below may drop the last other reference to this
    // node. The hooks run while it still has its parent, so they can look up the tree.
    Director::instance().keepUntilFrameEnd(this);
    exit();
    if (withCleanUp && parentNode == former)
        cleanUp();
    if (parentNode != former)
        return; // A hook has moved or removed it already.
    std::erase(former->childNodes, this);
    parentNode = nullptr;
}

void Node::removeAllChildren() {
    forEachChild(*this, [](Node& child) { child.removeFromParent(); });
}

void Node::setLocalZ(int z) {
    localOrder = z;
    if (!parentNode)
        return;
    // Holds the node between erase and insertion, when its parent's reference is gone. Even an
    // unchanged z moves it behind its equals.
    const Ref<Node> self = this;
    std::erase(parentNode->childNodes, this);
    parentNode->insertChild(self);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(childNodes, tag, &Node::nodeTag);
    return found == childNodes.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(childNodes, name, &Node::nodeName);
    return found == childNodes.end() ? nullptr : found->get();
}

Node* Node::descendant(std::string_view name) {
    if (nodeName == name)
        return this;
    // Direct children come before deeper levels, so a child wins over a node of the same name
    // inside an earlier sibling.
    if (Node* child = childByName(name))
        return child;
    for (const Ref<Node>& child : childNodes)
        if (Node* found = child->descendant(name))
            return found;
    return nullptr;
}

Node* Node::adoptStandIn(std::string_view name, Node* standIn) {
    log::problem(fmt::format("widget \"{}\" below \"{}\" is missing or of the wrong kind", name, nodeName));
    standIn->setName(std::string(name));
    standIn->setVisible(false);
    addChild(standIn);
    return standIn;
}

bool Node::isWithin(const Node* ancestor) const {
    return this == ancestor || (parentNode && parentNode->isWithin(ancestor));
}

bool Node::isShown() const {
    return visible && (!parentNode || parentNode->isShown());
}

void Node::setOpacity(int opacity) {
    alpha = std::clamp(opacity, 0, 255);
}

void Node::setSize(Size size) {
    if (std::exchange(contentSize, size) != size)
        onSizeChanged();
}

Transform Node::toParent() const {
    return Transform::placing(place, contentSize.at(anchorPoint), stretch, angle);
}

Transform Node::toWorld() const {
    return parentNode ? parentNode->toWorld() * toParent() : toParent();
}

Vec2 Node::worldPosition() const {
    return parentNode ? parentNode->localToWorld(place) : place;
}

Rect Node::boundingBox() const {
    return toParent().apply(bounds());
}

Rect Node::worldBox() const {
    return toWorld().apply(bounds());
}

void Node::runAction(const Action& action, int tag) {
    Director::instance().actions().start(*this, action, tag);
}

void Node::runAfter(float delay, Callback callback) {
    // Being an action, the wait ends with stopAllActions or clean-up, and the callback then does
    // not run.
    runAction(act::sequence({act::delay(delay), act::call(std::move(callback))}));
}

void Node::stopAllActions() {
    if (liveActions > 0)
        Director::instance().actions().stop(*this);
}

void Node::stopActionsByTag(int tag) {
    if (liveActions > 0)
        Director::instance().actions().stop(*this, tag);
}

void Node::schedule(std::string_view name, float interval, Callback callback, float delay) {
    Director::instance().scheduler().schedule(*this, name, {interval, delay}, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, Callback callback) {
    Director::instance().scheduler().schedule(*this, name, {0, delay, 0}, std::move(callback));
}

void Node::unschedule(std::string_view name) {
    if (liveTimers > 0)
        Director::instance().scheduler().unschedule(this, name);
}

void Node::scheduleUpdate() {
    schedule(kUpdateTimer, 0, [this] { update(static_cast<float>(Director::kFrameSeconds)); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTimer);
}

void Node::stopActionsAndTimers() {
    stopAllActions();
    if (liveTimers > 0)
        Director::instance().scheduler().unscheduleAll(this);
}

void Node::enter() {
    if (running)
        return;
    // Set before the hook, so that children it adds enter at once; the walk below then calls enter
    // on them again, which does nothing for a running node.
    running = entering = true;
    onEnter();
    forEachChild(*this, [this](Node& child) {
        if (running)
            child.enter();
    });
}

void Node::finishEntering() {
    if (!std::exchange(entering, false))
        return;
    forEachChild(*this, [](Node& child) { child.finishEntering(); });
    if (running)
        onEnterTransitionFinished();
}

void Node::exit() {
    if (!running)
        return;
    running = entering = false;
    forEachChild(*this, [](Node& child) { child.exit(); });
    onExit();
}

void Node::cleanUp() {
    forEachChild(*this, [](Node& child) { child.cleanUp(); });
    onCleanup();
    // Comes last, so that whatever the clean-up hooks start on this node is stopped too.
    stopActionsAndTimers();
}

void Node::collect(DrawList& list, const Transform& toWorld, int opacity) const {
    if (clips)
        list.pushClip({toWorld.apply(bounds())});
    // Each child multiplies this in: 200 under 128 gives 200 * 128 / 255 = 100, while without
    // cascading it stays 200.
    const int inherited = cascades ? opacity : 255;
    for (std::size_t ahead = 0; ahead < kFetchedAhead; ++ahead)
        fetchHead(childNodes, ahead);
    std::size_t child = 0;
    for (; child < childNodes.size() && childNodes[child]->localOrder < 0; ++child) {
        fetchHead(childNodes, child + kFetchedAhead);
        list.visit(*childNodes[child], toWorld, inherited);
    }
    // The node's own content goes between the children of negative local z and the rest, with its
    // full opacity value even when the children do not inherit it.
    list.add(*this, toWorld, opacity);
    for (; child < childNodes.size(); ++child) {
        fetchHead(childNodes, child + kFetchedAhead);
        list.visit(*childNodes[child], toWorld, inherited);
    }
    if (clips)
        list.popClip();
}

} // namespace vork
