#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The asset folder. Paths are relative to it and case-sensitive.
namespace vork::files {

void setAssetRoot(std::filesystem::path folder);
const std::filesystem::path& assetRoot();
/// The asset folder that belongs to the running program: "assets" beside it, or "../share/vork" once installed.
std::filesystem::path assetsOfProgram();

bool exists(const std::string& path);
/// As `exists`, and reports a file that does not.
bool require(const std::string& path);
/// Nothing, and reported, when the file cannot be read.
std::optional<std::string> read(const std::string& path);
void reportMalformed(const std::string& path, const std::string& reason);

} // namespace vork::files
