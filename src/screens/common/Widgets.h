#pragma once

#include "engine/ui/Text.h"

/// What every screen does with its layout and its widgets.
namespace vork {

/// Loads a layout, adds it to the screen and fits it to the window. Null, and reported, when it cannot be loaded.
ui::Widget* addLayout(Node& screen, const std::string& path);

/// Runs the action when a touch is released on the widget. It replaces the widget's handler and leaves it as
/// touchable as it was: an image needs `"touch": true` in its layout.
void onRelease(ui::Widget* widget, Callback action);
/// The same for the widget of that name below `root`, which it returns.
ui::Widget* onRelease(Node* root, std::string_view name, Callback action);

/// An opaque black shadow, so far to the right and down.
void addShadow(ui::Text* text, float distance = 2);
void addShadows(Node* root, std::initializer_list<std::string_view> names, float distance = 2);

/// How a dialog's panel arrives: from half size, with a bounce.
void bounceIn(Node* panel);
/// How an offer's panel arrives: from half size, overshooting once in 0.4 s.
void popIn(Node* panel);

} // namespace vork
