#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace vork::drive {

/// The random draws of a simulated player, apart from the game's own. They are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator(seed) {}

    /// Both ends are included.
    int between(int low, int high) { return low + static_cast<int>(generator() % (high - low + 1)); }
    bool oneIn(int times) { return between(1, times) == 1; }
    /// The list must not be empty.
    template <class List>
    auto pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::mt19937 generator;
};

} // namespace vork::drive
