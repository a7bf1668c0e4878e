#pragma once

#include <filesystem>
#include <string>

/// A few integers that outlast the process. Without a file they last only until the next `open`.
namespace vork::settings {

/// Reads the file if it is there, and writes every later change to it.
void open(std::filesystem::path file = {});

int getInt(const std::string& key, int fallback = 0);
void setInt(const std::string& key, int value);

} // namespace vork::settings
