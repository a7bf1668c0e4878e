#pragma once

#include "engine/ui/Text.h"

namespace vork {

/// Counts up by `amount` from the number that the counter shows, a few at a time, one step every 0.1 s. It only writes
/// the text, and ends with the counter.
void rollNumber(ui::Text& counter, int amount);

} // namespace vork
