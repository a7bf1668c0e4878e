#pragma once

#include <array>
#include <string_view>

namespace vork {

/// The numbers that the game keeps in its settings, beside the documents: the level last begun, and how many times in
/// a row it has been begun.
inline constexpr char kLastLevelSetting[] = "curPass";
inline constexpr char kAttemptSetting[] = "curPassLevel";

inline constexpr std::array<std::string_view, 2> kGameSettings = {kLastLevelSetting, kAttemptSetting};

} // namespace vork
