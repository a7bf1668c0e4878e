#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace vork::log {
namespace {

bool verboseLog = false;
std::vector<std::string> reported;

/// Whole, whatever it quotes: a control character is shown as JSON escapes it, so that none ends or breaks the line.
void print(std::string_view line) {
    std::string shown = "vork: ";
    for (const char byte : line) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", code);
            shown += escape;
        } else {
            shown += byte;
        }
    }
    shown += '\n';
    std::fwrite(shown.data(), 1, shown.size(), stderr);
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
