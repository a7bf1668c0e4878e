#pragma once

#include "base/Files.h"

namespace vork::bake {

/// The file in an output folder that lists every other file a bake made there. The game checks its assets against it
/// when it starts, so each line must keep the form "checksum size path": sixteen hexadecimal digits of the file's
/// 64-bit XXH3, its size in bytes in decimal, and its path relative to the folder. A last line "end N" gives the
/// number of files listed.
inline constexpr char kManifestFile[] = "manifest.txt";

/// Writes the manifest of the files, which are relative to the folder, from what the folder holds now.
void writeManifest(const fs::path& folder, std::vector<std::string> files);

} // namespace vork::bake
