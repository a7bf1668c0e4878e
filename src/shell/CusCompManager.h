#pragma once

#include "engine/base/Singleton.h"
#include "engine/ui/Bars.h"
#include "engine/ui/PageView.h"

namespace vork {

/// The two widget operations that the role screens share.
class CusCompManager : public Singleton<CusCompManager> {
public:
    /// At once, without scrolling and without an event.
    void showPointPage(ui::PageView* pageView, int index) { pageView->showPage(index); }
    /// Shows or hides the thumb; the bars stay.
    void setSlideBarVisible(ui::Slider* slider, bool visible) { slider->setThumbVisible(visible); }
};

} // namespace vork
