#pragma once

#include "engine/ui/DragView.h"

namespace vork::ui {

enum class PageEvent {
    /// An animated scroll has come to rest.
    Settled = 0,
    /// A swipe past the threshold was released. The new page is already current (the same one at either end), and
    /// the touch's own handler has already run.
    Swiped = 1,
};

/// Pages of the view's own size in a row, left to right, or in a column, top to bottom.
class PageView : public DragView {
public:
    using EventHandler = std::function<void(PageView&, PageEvent)>;

    void setVertical(bool column);
    void setEventHandler(EventHandler handler) { eventHandler = std::move(handler); }

    void addPage(Widget* page);
    /// The later pages close up and the current index is clamped. An index out of range does nothing.
    void removePage(int index);
    void removePage(Widget* page);
    void removeAllPages();
    int pageCount() const { return static_cast<int>(pages.size()); }
    /// Null when out of range.
    Widget* page(int index) const;
    int currentIndex() const { return current; }

    /// At once and without an event. An index out of range does nothing.
    void showPage(int index);
    /// The page is current at once and slides in. An index out of range does nothing.
    void scrollToPage(int index);

    bool isVertical() const override { return vertical; }
    void dragBegan() override;
    void dragBy(float distance) override;
    void dragEnded() override;
    void wheel(float notches) override;
    void update(float seconds) override;

private:
    float pageLength() const;
    float offsetOf(int index) const;
    void arrange(float newOffset);
    void turn(int direction);
    void slideToCurrent();
    void raise(PageEvent event);

    std::vector<Ref<Widget>> pages;
    EventHandler eventHandler;
    int current = 0;
    /// How far the row has moved towards its last page.
    float offset = 0;
    float swipe = 0;
    float slideSpeed = 0;
    bool vertical = false;
};

} // namespace vork::ui
