#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

/// A few integers that outlast the process. Without a file they last only until the next `open`.
namespace vork::settings {

/// Reads the file if it is there, and writes every later change to it.
void open(std::filesystem::path file = {});

using Values = std::map<std::string, int>;
/// Starts from these values, and hands all of them to `keep` after every change.
void open(Values values, std::function<void(const Values&)> keep);

int getInt(const std::string& key, int fallback = 0);
void setInt(const std::string& key, int value);

} // namespace vork::settings
