#pragma once

#include "data/StringMap.h"

#include <filesystem>

namespace vork::drive {

/// Writes the save of a player who began at `now`, with some values replaced by storage key.
void prepareSave(const std::filesystem::path& folder, const StringMap& values, long long now);

/// The values of a player who has come as far as that level, with the roles, skills, props and purse to go with it.
/// The level's own guides are still to come.
StringMap playerAt(int level);

} // namespace vork::drive
