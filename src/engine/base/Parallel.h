#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vork {

/// Threads that share one piece of work, at most, the calling one among them.
inline constexpr unsigned kMostThreads = 4;

/// The C library would give each new thread a heap of its own, and what such a thread allocates and another frees
/// stays in that heap, out of reach of the rest of the program: the pictures decoded on other threads would swell the
/// game's memory. One heap for all is enough for the few threads that share work here.
inline void shareOneHeap() {
#ifdef __GLIBC__
    [[maybe_unused]] static const int once = mallopt(M_ARENA_MAX, 1);
#endif
}

/// What most work leaves for a thread to do as it ends.
inline void nothingMore() {}

/// Calls `work(index)` for each index below `count`, on a few threads at once, and returns when all are done. Each
/// index is taken once, in no set order; `work` must touch nothing that another index touches. Each thread started
/// for it calls `lastOnThread` before it ends, to free what a library keeps for each thread.
template <class Work, class Last = void (*)()>
void inParallel(std::size_t count, Work work, Last lastOnThread = nothingMore) {
    std::atomic<std::size_t> next = 0;
    const auto share = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            work(index);
    };
    const auto shareThenEnd = [&] {
        share();
        lastOnThread();
    };
    const auto threads =
        std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads), count);
    if (threads > 1)
        shareOneHeap();
    std::vector<std::jthread> started;
    for (std::size_t thread = 1; thread < threads; ++thread)
        started.emplace_back(shareThenEnd);
    share();
}

} // namespace vork
