#pragma once

#include "engine/ui/ImageView.h"

namespace vork::ui {

/// A picture shown from its left edge up to a percentage. It starts full.
class LoadingBar : public ImageView {
public:
    using ImageView::ImageView;

    float percent() const { return filled; }
    /// Clamped to 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;

private:
    float filled = 100;
};

/// A track (the widget's own picture) with a progress bar over it and a thumb at the bar's end. It starts empty.
class Slider : public ImageView {
public:
    Slider();

    void setProgressPicture(const std::string& name);
    void setThumbPicture(const std::string& name);
    void setThumbVisible(bool shown) { thumb->setVisible(shown); }
    bool isThumbVisible() const { return thumb->isVisible(); }
    float percent() const { return progress->percent(); }
    void setPercent(float percent);

protected:
    void onSizeChanged() override;

private:
    LoadingBar* progress;
    ImageView* thumb;
};

} // namespace vork::ui
