#pragma once

#include "platform/desktop/SaveChoice.h"

#include <filesystem>
#include <stdexcept>
#include <string>

/// The save files on the disk: read with care, written durably, and never deleted when they may hold progress.
namespace vork::saves {

/// The system would not let a save be read, so nothing may be written over it. The message is meant for the player.
class SaveUnreadableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Larger than any save the game writes, and small enough to read whole.
inline constexpr std::uintmax_t kLargestSave = 32 << 20;

/// A special file, a folder or a larger file is unfit and not read. Throws `SaveUnreadableError`.
Found read(const std::filesystem::path& file);

/// Returns once the bytes are on the disk. Throws `std::filesystem::filesystem_error`.
void writeDurably(const std::filesystem::path& file, const std::string& bytes);

/// Moves the file to `<file>.damaged-N`, and gives that name.
std::filesystem::path setAside(const std::filesystem::path& file);

/// Keeps the bytes of the file as `<file>.damaged-N` too, and gives that name.
std::filesystem::path keepAside(const std::filesystem::path& file);

/// Makes `copy` a second name for the file, or a copy of it on another disk, without a moment with no copy.
void keepAsCopy(const std::filesystem::path& file, const std::filesystem::path& copy);

/// A folder or special file at the name is set aside, as nothing can be written there.
void clearWay(const std::filesystem::path& file);

/// The file that a save which is a symbolic link leads to; the save itself otherwise.
std::filesystem::path linkTarget(const std::filesystem::path& file);

/// Makes the entries of the folder last, once renames are done.
void syncFolder(const std::filesystem::path& folder);

} // namespace vork::saves
