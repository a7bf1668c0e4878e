#pragma once

#include "screens/common/Widgets.h"
#include "shell/AudioPlayer.h"
#include "shell/BaseLayer.h"

namespace vork {

/// The base of every popup: it loads the layout, calls `build`, and knows how to close. A plain dialog is:
///
///     class NoticeLayer : public Popup {
///     public:
///         NoticeLayer() : Popup(res::layout::kNotice) {}
///
///     private:
///         void build() override {
///             bindClose("close");
///             find<ui::Text>("content")->setText(...);
///             openAsDialog(find("rootBg"));
///         }
///     };
///
/// and one `registerPopup` line in `app/`. It is modal when its layout has a touchable full-screen root.
class Popup : public BaseLayer {
public:
    /// Fails when `prepare` declines or the layout cannot be loaded.
    bool init() final;

    /// Lowers the popup's open flag and removes it, silently. It stays alive to the end of the frame.
    void close();
    void closeWithSound(SoundType sound = SoundType::PageClose);

protected:
    explicit Popup(std::string layoutFile) : layoutFile(std::move(layoutFile)) {}

    /// Runs before the layout is loaded. A popup that has nothing to show returns false and does not open.
    virtual bool prepare() { return true; }
    /// Fills and binds the widgets, which `find` reaches by name. The popup has no parent yet.
    virtual void build() = 0;

    ui::Widget* layoutRoot() const { return rootWidget; }
    /// Runs the action when a touch is released on the widget of that name.
    ui::Widget* bind(std::string_view name, Callback action) { return onRelease(this, name, std::move(action)); }
    /// Has the widget close the popup with the sound.
    ui::Widget* bindClose(std::string_view name, SoundType sound = SoundType::PageClose);
    /// Bounces the panel in with the sound.
    static void openAsDialog(Node* panel, SoundType sound = SoundType::PageOpen);

private:
    std::string layoutFile;
    ui::Widget* rootWidget = nullptr;
};

} // namespace vork
