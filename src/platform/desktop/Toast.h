#pragma once

#include <string>
#include <string_view>

namespace vork {

/// Shows a short notice over the scene, in the place of any earlier one, for long enough to read it: 3.5 s for up to 50
/// characters, 60 ms more for each one past those, and at most 10 s. It takes no touches.
void showToast(const std::string& text);

/// How long `showToast` keeps the notice on the screen, fading in and out included.
float toastSeconds(std::string_view text);

} // namespace vork
