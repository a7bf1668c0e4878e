#pragma once

#include "data/StringMap.h"

#include <filesystem>

namespace vork::drive {

/// Writes the save of a player who began at `now`, with some values replaced by storage key.
void prepareSave(const std::filesystem::path& folder, const StringMap& values, long long now);

} // namespace vork::drive
