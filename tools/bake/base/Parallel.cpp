/*
 * Workers draw indexes from one shared counter until it reaches the count, so a slow call does not
 * hold up the others.
 */
#include "base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace vork::bake {

std::vector<std::string> forEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                // Each index has its own slot, so no lock is needed.
                errors[index] = error.what();
            }
        }
    };
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers)
        worker = std::jthread(drain);
    // Joins the threads, so every message is in place before the empty slots are removed.
    workers.clear();
    std::erase(errors, "");
    return errors;
}

} // namespace vork::bake
