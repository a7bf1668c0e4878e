/*
 * Scrolls a taller panel by changing its y within the range that lowestY gives. While a finger
 * holds the view, update measures the drag's speed; after release it lets the panel glide on and
 * slow down. Scrolling from code calls halt first, so that neither a running action nor a glide
 * works against it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace vork::ui {
namespace {

/// The share of its speed that a fling keeps from one frame to the next.
constexpr float kGlide = 0.94f;
/// In units a second.
constexpr float kRestingSpeed = 10;
constexpr float kSpeedPerNotch = 420;

} // namespace

ScrollView::ScrollView() : inner(add<Panel>()) {
    scheduleUpdate();
}

void ScrollView::setInnerSize(Size size) {
    inner->setFixedSize(size);
    scrollToPercent(0);
}

float ScrollView::lowestY() const {
    // The y at which the panel's top meets the view's: 600 minus 1000 gives -400, and scrolling
    // runs up to 0. A shorter panel gives a positive value, where both limits meet and hold it at
    // the top.
    return size().height - inner->size().height;
}

void ScrollView::moveContentTo(float y) {
    inner->setY(std::clamp(y, lowestY(), std::max(lowestY(), 0.0f)));
}

void ScrollView::halt() {
    inner->stopAllActions();
    velocity = 0;
}

void ScrollView::scrollToPercent(float percent, float duration) {
    halt();
    const float y = std::lerp(lowestY(), std::max(lowestY(), 0.0f), std::clamp(percent, 0.0f, 100.0f) / 100);
    if (duration > 0)
        inner->runAction(act::moveTo(duration, {0, y}).eased([](float t) { return t * (2 - t); }));
    else
        moveContentTo(y);
}

float ScrollView::percent() const {
    // With a lowest y of -400, a y of -100 is 75 percent. The test also avoids dividing by zero.
    return lowestY() < 0 ? 100 * (1 - inner->position().y / lowestY()) : 0;
}

void ScrollView::scrollTo(const Node& node) {
    halt();
    moveContentTo(size().height / 2 - inner->worldToLocal(node.worldBox().center()).y);
}

void ScrollView::dragBegan() {
    velocity = 0;
    draggedThisFrame = 0;
    held = true;
}

void ScrollView::dragBy(float distance) {
    inner->stopAllActions();
    draggedThisFrame += distance;
    moveContentTo(inner->position().y + distance);
}

void ScrollView::dragEnded() {
    held = false;
}

void ScrollView::wheel(float notches) {
    inner->stopAllActions();
    velocity -= notches * kSpeedPerNotch;
}

void ScrollView::update(float seconds) {
    if (held) {
        // Blends in 40 percent of this frame's speed: from rest, 10 units in 0.02 seconds give
        // 200. Emptying the tally makes a finger that stays still bring the speed down.
        velocity = std::lerp(velocity, std::exchange(draggedThisFrame, 0.0f) / seconds, 0.4f);
        return;
    }
    if (velocity == 0)
        return;
    const float wanted = inner->position().y + velocity * seconds;
    moveContentTo(wanted);
    velocity *= kGlide;
    // A position other than the wanted one means that an end was reached.
    if (inner->position().y != wanted || std::abs(velocity) < kRestingSpeed)
        velocity = 0;
}

} // namespace vork::ui
