#pragma once

#include <cstdio>
#include <stdexcept>

namespace vork {

/// The game's assets are missing or damaged. The message is meant for the player.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Checks every file of the asset folder against its manifest. Throws `AssetError` naming the first file that is
/// missing or damaged, and how many more are.
void requireIntactAssets();

/// The same check, which prints a line for every file that is missing or damaged and then one of the outcome. Returns
/// whether every file is intact.
bool reportAssets(std::FILE* out);

} // namespace vork
