#pragma once

#include "engine/ui/Widget.h"

namespace vork::ui {

/// Builds a new tree of widgets from a layout file. Null, and reported, when the file is missing or malformed.
Ref<Widget> loadLayout(const std::string& path);

} // namespace vork::ui
