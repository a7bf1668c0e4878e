/*
 * Turns raw frame times into a summary, reads the process's memory from Linux's /proc and prints
 * aligned report lines. The measures in this folder share these helpers, so their figures are
 * worked out and laid out alike.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <fmt/core.h>
#include <fstream>
#include <numeric>

namespace vork::bench {
namespace {

constexpr double kKiBPerMiB = 1024;

/// A "Name:   123 kB" line of /proc/self/status.
double statusMiB(const std::string& name) {
    // "VmRSS:   2048 kB" gives 2: stod skips the blanks and stops at the unit. A missing file or
    // line gives 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ":"))
            return std::stod(line.substr(name.size() + 1)) / kKiBPerMiB;
    return 0;
}

// Rounds to the nearest index: of 4 times, the median is at 0.5 * 3 + 0.5 = 2, the upper middle
// one. The list must be sorted and not empty.
double at(const std::vector<double>& sorted, double share) {
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

} // namespace

Spread spreadOf(std::vector<double> times) {
    if (times.empty())
        return {};
    std::ranges::sort(times);
    return {.count = static_cast<int>(times.size()),
            .mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size()),
            .median = at(times, 0.5),
            .p99 = at(times, 0.99),
            .worst = times.back()};
}

double residentMiB() {
    return statusMiB("VmRSS");
}

double peakResidentMiB() {
    return statusMiB("VmHWM");
}

void report(const std::string& measure, const std::string& figure, const std::string& target) {
    fmt::print("{:<44} {:<34} {}\n", measure, figure, target);
    std::fflush(stdout);
}

} // namespace vork::bench
