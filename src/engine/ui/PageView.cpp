/*
 * Lays pages out in a line and slides them by one shared offset. Drags move the offset directly,
 * while a released swipe or a wheel notch makes the neighbour current at once and lets update
 * bring the offset after it. Page positions follow from the offset in arrange, so a change of
 * offset, axis or page list has to end there.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

namespace vork::ui {
namespace {

constexpr float kSlideSeconds = 0.2f;
/// A swipe turns the page from this share of the view's length on, and from this distance in any view.
constexpr float kTurnShare = 0.25f;
constexpr float kTurnDistance = 70;
/// How far, as a share of the view, the first and last page give way to a drag.
constexpr float kEndGive = 0.2f;

} // namespace

void PageView::setVertical(bool column) {
    vertical = column;
    arrange(offsetOf(current));
}

float PageView::pageLength() const {
    return vertical ? size().height : size().width;
}

float PageView::offsetOf(int index) const {
    return pageLength() * static_cast<float>(index);
}

void PageView::addPage(Widget* page) {
    if (!page)
        return;
    pages.emplace_back(page);
    addChild(page);
    arrange(offset);
}

void PageView::removePage(int index) {
    Widget* const removed = page(index);
    if (!removed)
        return;
    removed->removeFromParent();
    pages.erase(pages.begin() + index);
    // Removing the last of three pages while it is current moves the index from 2 to 1. The inner
    // max keeps the upper bound from falling below 0 when no page is left.
    current = std::clamp(current, 0, std::max(pageCount() - 1, 0));
    showPage(current);
}

void PageView::removePage(Widget* page) {
    // A page that is not found gives an index equal to pageCount(), which the other overload
    // ignores.
    removePage(static_cast<int>(std::ranges::find(pages, page, &Ref<Widget>::get) - pages.begin()));
}

void PageView::removeAllPages() {
    while (!pages.empty())
        removePage(0);
    // Without pages showPage returns early, so the offset is reset here.
    offset = 0;
}

Widget* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages[index].get() : nullptr;
}

void PageView::arrange(float newOffset) {
    offset = newOffset;
    for (int index = 0; index < pageCount(); ++index) {
        Widget& page = *pages[index];
        const float along = offsetOf(index) - offset;
        // Later pages of a column lie lower, and y grows upwards, hence the minus.
        page.setPosition(size().at(page.anchor()) + (vertical ? Vec2{0, -along} : Vec2{along, 0}));
    }
}

void PageView::showPage(int index) {
    if (!page(index))
        return;
    current = index;
    unscheduleUpdate();
    arrange(offsetOf(index));
}

void PageView::scrollToPage(int index) {
    if (!page(index))
        return;
    current = index;
    slideToCurrent();
}

void PageView::slideToCurrent() {
    // The speed is fixed at the start, so any distance takes the same time: 240 units left give
    // 1200 a second.
    slideSpeed = std::abs(offsetOf(current) - offset) / kSlideSeconds;
    scheduleUpdate();
}

void PageView::update(float seconds) {
    const float remaining = offsetOf(current) - offset;
    const float stride = slideSpeed * seconds;
    // The extra hundredth lets a remainder caused by rounding end in this frame.
    if (std::abs(remaining) > stride * 1.01f) {
        arrange(offset + std::copysign(stride, remaining));
        return;
    }
    // Stops the updates before the event, so a handler may start the next scroll.
    showPage(current);
    raise(PageEvent::Settled);
}

void PageView::dragBegan() {
    swipe = 0;
}

void PageView::dragBy(float distance) {
    unscheduleUpdate();
    const float forward = vertical ? distance : -distance;
    const float give = pageLength() * kEndGive;
    swipe += forward;
    arrange(std::clamp(offset + forward, -give, offsetOf(std::max(pageCount() - 1, 0)) + give));
}

void PageView::dragEnded() {
    // The smaller threshold counts: a view 480 long turns at 70, one 200 long at 50.
    if (std::abs(swipe) >= std::min(pageLength() * kTurnShare, kTurnDistance) && swipe != 0)
        turn(swipe > 0 ? 1 : -1);
    else if (offset != offsetOf(current))
        slideToCurrent();
}

void PageView::wheel(float notches) {
    // Notches that arrive during a slide are dropped.
    if (offset == offsetOf(current) && notches != 0)
        turn(notches < 0 ? 1 : -1);
}

void PageView::turn(int direction) {
    if (pages.empty())
        return;
    scrollToPage(std::clamp(current + direction, 0, pageCount() - 1));
    raise(PageEvent::Swiped);
}

void PageView::raise(PageEvent event) {
    if (const EventHandler handler = eventHandler; handler && isRunning())
        handler(*this, event);
}

} // namespace vork::ui
