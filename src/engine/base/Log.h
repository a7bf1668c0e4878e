#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The engine's log, and its record of resources that were missing or malformed.
namespace vork::log {

/// Quiet by default: only problems reach standard error.
void setVerbose(bool verbose);

void info(std::string_view line);

/// Reports something missing or malformed. Each distinct message is printed and recorded once; the game goes on.
void problem(const std::string& message);

const std::vector<std::string>& problems();
void clearProblems();

} // namespace vork::log
