/*
 * Finds who gets a touch, key, wheel turn or typed text by walking the running scene in drawing
 * order. A beginning touch picks one widget or, failing that, a set of layers; the moves and the
 * end go to those same receivers without a new search. They are held weakly, as they may be
 * destroyed between events. The last touch also decides which text field takes typing, and that
 * choice outlives the finger. While the director is stopped, no scene counts as active and
 * searches find nothing.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Director.h"
#include "engine/ui/DragView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace vork {
namespace {

/// Visits a tree in drawing order, leaving out the subtrees that `admits` refuses.
template <class Admits, class Visit>
void walk(Node& node, const Admits& admits, const Visit& visit) {
    if (!admits(node))
        return;
    // Relies on children being sorted by local z: with -1, 0 and 2, the first is visited before
    // the node and the others after it. Visitors must leave the tree alone, as the live list is
    // iterated.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->localZ() < 0; ++child)
        walk(**child, admits, visit);
    visit(node);
    for (; child != node.children().end(); ++child)
        walk(**child, admits, visit);
}

Scene* activeScene() {
    const Director& director = Director::instance();
    return director.isAnimating() ? director.runningScene() : nullptr;
}

/// Topmost first.
std::vector<Ref<Layer>> listeningLayers(bool (Layer::*listens)() const) {
    std::vector<Ref<Layer>> layers;
    const auto gather = [&](Node& node) {
        auto* layer = dynamic_cast<Layer*>(&node);
        if (layer && (layer->*listens)())
            layers.emplace_back(layer);
    };
    if (Scene* scene = activeScene())
        walk(
            *scene, [](const Node&) { return true; }, gather);
    // The sort must be stable: layers of equal global z keep their drawing order, and reversing
    // then puts the one drawn last first.
    std::ranges::stable_sort(layers, {}, &Node::globalZ);
    std::ranges::reverse(layers);
    return layers;
}

void tell(const std::vector<Weak<Layer>>& layers, void (Layer::*handler)(const Touch&), const Touch& touch) {
    for (const Weak<Layer>& layer : layers)
        if (layer && layer->isRunning() && layer->isTouchEnabled())
            (layer.get()->*handler)(touch);
}

} // namespace

Input::Input() = default;
Input::~Input() = default;

ui::Widget* Input::widgetAt(Vec2 point) const {
    const auto admits = [point](const Node& node) {
        if (!node.isVisible())
            return false;
        const auto* widget = dynamic_cast<const ui::Widget*>(&node);
        // Refusing a widget refuses its whole subtree: a disabled widget shuts its children off
        // from touches, and one that clips does so for points it does not contain.
        return !widget || (widget->isEnabled() && (!widget->isClipping() || widget->containsWorldPoint(point)));
    };
    ui::Widget* top = nullptr;
    const auto consider = [&](Node& node) {
        auto* widget = dynamic_cast<ui::Widget*>(&node);
        // At equal global z the later one wins, as it is drawn on top: with 0, 1, 0 the second is
        // chosen.
        if (widget && widget->isTouchEnabled() && (!top || widget->globalZ() >= top->globalZ()) &&
            widget->containsWorldPoint(point))
            top = widget;
    };
    if (Scene* scene = activeScene())
        walk(*scene, admits, consider);
    return top;
}

void Input::touchBegan(Vec2 point) {
    touchCancelled();
    touch = {point, point, point};
    down = true;
    holder = widgetAt(point);
    // Null for any other widget or none, so touching elsewhere ends typing.
    focus = dynamic_cast<ui::TextField*>(holder.get());
    if (holder) {
        holder->handleTouch(ui::TouchPhase::Began, touch);
        return;
    }
    for (const Ref<Layer>& layer : listeningLayers(&Layer::isTouchEnabled))
        if (layer->isRunning() && layer->onTouchBegan(touch))
            listeners.emplace_back(layer);
}

void Input::moveTo(Vec2 point) {
    touch.previous = std::exchange(touch.location, point);
}

void Input::touchMoved(Vec2 point) {
    if (!down)
        return;
    moveTo(point);
    if (holder && holder->isRunning())
        holder->handleTouch(ui::TouchPhase::Moved, touch);
    // A copy, because a handler may cancel the touch and so empty the list during the loop.
    tell(std::vector(listeners), &Layer::onTouchMoved, touch);
}

void Input::touchEnded(Vec2 point) {
    moveTo(point);
    finish(ui::TouchPhase::Ended, &Layer::onTouchEnded);
}

void Input::touchCancelled() {
    finish(ui::TouchPhase::Cancelled, &Layer::onTouchCancelled);
}

void Input::finish(ui::TouchPhase phase, void (Layer::*handler)(const Touch&)) {
    // State is cleared before any handler runs, so one that starts or cancels a touch does not
    // deliver this end twice.
    down = false;
    if (const Ref<ui::Widget> widget = std::exchange(holder, {}).get())
        widget->handleTouch(phase, touch);
    tell(std::exchange(listeners, {}), handler, touch);
}

ui::TextField* Input::typingField() const {
    ui::TextField* field = focus.get();
    const Scene* scene = activeScene();
    return field && scene && field->isWithin(scene) && field->isShown() && field->isEnabled() ? field : nullptr;
}

void Input::keyPressed(KeyCode key) {
    if (key != KeyCode::Backspace)
        return;
    ui::TextField* field = typingField();
    // Remembered so that the matching release neither deletes again nor reaches the layers; a
    // release without a press deletes once itself.
    backspaceEdited = field != nullptr;
    if (field)
        field->deleteBackward();
}

void Input::keyReleased(KeyCode key) {
    if (key == KeyCode::Backspace) {
        if (std::exchange(backspaceEdited, false))
            return;
        if (ui::TextField* field = typingField()) {
            field->deleteBackward();
            return;
        }
    }
    for (const Ref<Layer>& layer : listeningLayers(&Layer::isKeyboardEnabled))
        if (layer->isRunning())
            layer->onKeyReleased(key);
}

void Input::wheel(Vec2 point, float notches) {
    ui::Widget* widget = down ? nullptr : widgetAt(point);
    if (ui::DragView* view = widget ? widget->dragView() : nullptr)
        view->wheel(notches);
}

void Input::textTyped(std::string_view text) {
    if (ui::TextField* field = typingField())
        field->insert(text);
}

} // namespace vork
