#pragma once

#include "board/SpriteType.h"
#include "shell/Random.h"

#include <optional>

namespace vork {

/// 0 to count - 1.
inline int drawIndex(std::size_t count) {
    return Random::getInstance().next() % static_cast<int>(count);
}

/// 1 to `sides`.
inline int rollDie(int sides) {
    return drawIndex(sides) + 1;
}

/// One item of a list that is not empty.
template <class List>
auto drawFrom(const List& list) {
    return list[drawIndex(list.size())];
}

template <class T>
PerColor<T> runningTotals(PerColor<T> shares) {
    for (std::size_t i = 1; i < shares.size(); ++i)
        shares[i] += shares[i - 1];
    return shares;
}

/// The first colour whose running total reaches a roll of 1 to 100; nothing when the roll is above them all.
template <class T>
std::optional<SpriteType> drawColor(const PerColor<T>& totals) {
    const int roll = rollDie(100);
    for (const SpriteType color : kColors)
        if (static_cast<T>(roll) <= totals[colorIndex(color)])
            return color;
    return std::nullopt;
}

} // namespace vork
