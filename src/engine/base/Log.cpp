#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace vork::log {
namespace {

bool verboseLog = false;
std::vector<std::string> reported;

void print(std::string_view line) {
    std::fprintf(stderr, "vork: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void setVerbose(bool verbose) {
    verboseLog = verbose;
}

void info(std::string_view line) {
    if (verboseLog)
        print(line);
}

void problem(const std::string& message) {
    if (std::ranges::find(reported, message) != reported.end())
        return;
    reported.push_back(message);
    print(message);
}

const std::vector<std::string>& problems() {
    return reported;
}

void clearProblems() {
    reported.clear();
}

} // namespace vork::log
