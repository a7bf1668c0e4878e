#pragma once

#include "engine/base/Singleton.h"

#include <cstdint>

namespace vork {

/// The one generator behind every random draw: the 48-bit linear congruential sequence of `lrand48`.
class Random : public Singleton<Random> {
public:
    /// Starts the sequence of a chosen seed, which `seedFromClock` then leaves alone.
    void seed(std::uint32_t value);
    /// The game's own seeding, with the current time in seconds.
    void seedFromClock(std::int64_t seconds);

    /// The next number, 0 to 2^31 - 1.
    int next();

private:
    void restart(std::uint32_t value);

    std::uint64_t state = 0x1234ABCD330E;
    bool chosen = false;
};

} // namespace vork
