#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vork::bake {

/// Calls `work` with every index below `count`, on all cores. Returns the messages of the calls that failed.
std::vector<std::string> forEachInParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace vork::bake
