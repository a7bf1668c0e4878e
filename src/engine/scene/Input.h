#pragma once

#include "engine/scene/Layer.h"

namespace vork {

namespace ui {
class TextField;
class Widget;
enum class TouchPhase;
} // namespace ui

/// Routes the host's touches and keys into the running scene. The topmost visible, touch-enabled widget under the
/// finger takes a touch alone; when there is none, every listening layer gets it. Points are world coordinates.
class Input {
public:
    Input();
    ~Input();

    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    /// A key goes down, or repeats while held. Only Backspace acts on it, and only in the text field that takes typing:
    /// each press deletes there, and the release that ends it reaches nothing else.
    void keyPressed(KeyCode key);
    /// A key press ends: every listening layer hears it. Backspace goes to the text field that takes typing instead,
    /// when there is one, so that hosts that tell only of releases edit too.
    void keyReleased(KeyCode key);
    /// Scrolls the view under the point; positive notches go towards its top.
    void wheel(Vec2 point, float notches);
    /// Typing goes to the text field that was touched last, while it is on the screen and enabled.
    void textTyped(std::string_view text);

    /// The widget that a touch at the point would go to, or null.
    ui::Widget* widgetAt(Vec2 point) const;

private:
    void moveTo(Vec2 point);
    void finish(ui::TouchPhase phase, void (Layer::*handler)(const Touch&));
    /// The text field that takes typing, or null.
    ui::TextField* typingField() const;

    Touch touch;
    bool down = false;
    Weak<ui::Widget> holder;
    Weak<ui::TextField> focus;
    bool backspaceEdited = false;
    std::vector<Weak<Layer>> listeners;
};

} // namespace vork
