#pragma once

#include <string>
#include <vector>

/// The measures of a real game played through the harness, as fast as it goes.
namespace vork::bench {

/// Times in milliseconds, summed up.
struct Spread {
    int count = 0;
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Spread spreadOf(std::vector<double> times);

/// The process's resident memory now, and at its highest so far, in MiB.
double residentMiB();
double peakResidentMiB();

/// One line of the report: what was measured, the figure and the target that it is held to.
void report(const std::string& measure, const std::string& figure, const std::string& target);

} // namespace vork::bench
