#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

/// The check of the asset folder against the list of what was put there, which is written when the assets are made.
namespace vork::files {

/// The file of the asset folder that lists every other one, a line each: "checksum size path", where the checksum is
/// sixteen hexadecimal digits of the 64-bit XXH3 of the file and the size is in bytes. A last line "end N" gives the
/// number of files listed, so that a list cut short between two lines is told from a whole one.
inline constexpr char kManifestFile[] = "manifest.txt";

enum class Fault { Missing, WrongSize, WrongContent };

struct BrokenAsset {
    std::string path;
    Fault fault;
};

struct AssetCheck {
    /// Why the manifest itself could not be used; nothing else was checked then.
    std::string manifestProblem;
    std::size_t checked = 0;
    /// In the manifest's order.
    std::vector<BrokenAsset> broken;

    bool passed() const { return manifestProblem.empty() && broken.empty(); }
};

/// Reads every file that the folder's manifest lists, on a few threads at once.
AssetCheck checkAssets(const std::filesystem::path& folder);

} // namespace vork::files
