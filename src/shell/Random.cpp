/*
 * Both ways of seeding end in `restart`, and `next` advances the state.
 */
#include "shell/Random.h"

namespace vork {
namespace {
constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kMask = (std::uint64_t{1} << 48) - 1;
constexpr std::uint64_t kSeedLowBits = 0x330E;
} // namespace

void Random::seed(std::uint32_t value) {
    restart(value);
    chosen = true;
}

void Random::seedFromClock(std::int64_t seconds) {
    if (!chosen)
        restart(static_cast<std::uint32_t>(seconds));
}

int Random::next() {
    // Overflow of the unsigned product is harmless, since the mask keeps only the low 48 bits.
    state = (state * kMultiplier + kIncrement) & kMask;
    // Dropping 17 of 48 bits leaves 31, so the result is never negative.
    return static_cast<int>(state >> 17);
}

void Random::restart(std::uint32_t value) {
    state = std::uint64_t{value} << 16 | kSeedLowBits;
}

} // namespace vork
