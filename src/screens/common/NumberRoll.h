#pragma once

#include "engine/ui/Text.h"

namespace vork {

/// Counts up by `amount` from `start`, a few at a time, one step every 0.1 s; `done` follows the last step. The steps
/// end with their owner.
void rollNumber(Node& owner, long long start, int amount, const std::function<void(long long)>& show, Callback done);

/// The same from the number that the counter shows. It only writes the text.
void rollNumber(ui::Text& counter, int amount);

} // namespace vork
