#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vork {

/// Arithmetic on the player's amounts and counts, which a save or the host can set to anything an int holds. A result
/// beyond the range of an int stops at its end instead of wrapping, so a purse at the largest number stays full and a
/// price never turns into a gift.
constexpr int clampToInt(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return clampToInt(std::int64_t{a} + b);
}

constexpr int saturatingSubtract(int a, int b) {
    return clampToInt(std::int64_t{a} - b);
}

constexpr int saturatingMultiply(int a, int b) {
    return clampToInt(std::int64_t{a} * b);
}

} // namespace vork
