#pragma once

#include <string>

namespace vork {

/// Shows why the game will not start in a box of its own, for a player who started it from a launcher and so sees no
/// terminal, and returns when the box is closed. It needs no window of the game's, and does nothing without a display.
void showRefusal(const std::string& reason);

/// The reason as the box says it: a sentence, broken at spaces into lines that a small screen can show whole.
std::string refusalText(const std::string& reason);

} // namespace vork
