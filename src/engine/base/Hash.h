#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace vork {

/// Scrambles the bits of a number, so that neighbouring inputs give unrelated outputs.
constexpr std::uint64_t scramble(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

template <class Number>
constexpr std::uint64_t bitsOf(Number number) {
    if constexpr (std::is_same_v<Number, float>)
        return std::bit_cast<std::uint32_t>(number);
    else
        return static_cast<std::uint64_t>(number);
}

/// One hash of several numbers, in order.
template <class... Numbers>
constexpr std::uint64_t hashOf(Numbers... numbers) {
    std::uint64_t hash = 0;
    ((hash = scramble(hash + 0x9E3779B97F4A7C15ULL + bitsOf(numbers))), ...);
    return hash;
}

} // namespace vork
