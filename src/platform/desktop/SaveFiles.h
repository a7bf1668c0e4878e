#pragma once

#include "platform/desktop/SaveChoice.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

/// The save files on the disk: read with care, written durably, and never deleted when they may hold progress.
namespace vork::saves {

/// The system would not let a save be read, so nothing may be written over it. The message, meant for the player, names
/// the file and the cause; whoever meets it says what the game does then.
class SaveUnreadableError : public std::runtime_error {
public:
    SaveUnreadableError(const std::string& message, std::error_code cause) : std::runtime_error(message), why(cause) {}
    /// What the system said.
    std::error_code cause() const { return why; }

private:
    std::error_code why;
};

/// A special file, a folder or a larger file is unfit and not read; none but a regular file is ever opened, not even
/// where a link leads. Throws `SaveUnreadableError` when the system will not let it be read: at once for want of
/// permission, otherwise when it refuses a second time, as one refusal may be a passing fault of the disk's.
Found read(const std::filesystem::path& file);

/// Replaces the file at once by a new one that holds the bytes, once they are on the disk. The new file is made beside
/// it under a name of its own, and anything but a regular file at the name is set aside: nothing is ever written
/// through. Throws `std::filesystem::filesystem_error`.
void replaceWith(const std::filesystem::path& file, const std::string& bytes);

/// Moves the file to `<file>.damaged-N`, and gives that name.
std::filesystem::path setAside(const std::filesystem::path& file);

/// Keeps the bytes of the file as `<file>.damaged-N` too, a file of its own, and gives that name. Anything but a
/// regular file, and a file larger than any save, is moved there instead.
std::filesystem::path keepAside(const std::filesystem::path& file);

/// Anything but a regular file at the name is set aside, as nothing else is ever replaced.
void clearWay(const std::filesystem::path& file);

/// Where a save is to be written: where it leads when it is a symbolic link to a regular file, or to a name that is
/// free in a folder that exists. Any other link is set aside, and so is anything else but a regular file, so that the
/// save is written in its own place.
std::filesystem::path placeToWrite(const std::filesystem::path& file);

/// Makes the entries of the folder last, once renames are done.
void syncFolder(const std::filesystem::path& folder);

} // namespace vork::saves
