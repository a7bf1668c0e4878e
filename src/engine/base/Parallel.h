#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace vork {

/// Threads that share one piece of work, at most, the calling one among them.
inline constexpr unsigned kMostThreads = 4;

/// Calls `work(index)` for each index below `count`, on a few threads at once, and returns when all are done. Each
/// index is taken once, in no set order; `work` must touch nothing that another index touches. Each thread started
/// for it calls `lastOnThread` before it ends, to free what a library keeps for each thread.
template <class Work, class Last = void (*)()>
void inParallel(
    std::size_t count, Work work, Last lastOnThread = [] {}) {
    std::atomic<std::size_t> next = 0;
    const auto share = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    const auto helperShare = [&] {
        share();
        lastOnThread();
    };
    const auto threads =
        std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads), count);
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper)
        helpers.emplace_back(helperShare);
    share();
}

} // namespace vork
