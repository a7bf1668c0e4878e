#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vork::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Makes the folder if need be. Readers see the old file or the new one, never a part.
void writeFile(const fs::path& file, std::string_view bytes);

/// Every file below the folder, relative to it and sorted. Hidden files and editors' backups are left out.
std::vector<std::string> listFiles(const fs::path& folder);

/// Sixteen hexadecimal digits that stand for the bytes.
std::string hashOf(std::string_view bytes);

} // namespace vork::bake
