#pragma once

#include <string>

namespace vork {

/// Shows a short notice over the scene for about two seconds, in the place of any earlier one. It takes no touches.
void showToast(const std::string& text);

} // namespace vork
