#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <system_error>

namespace vork::saves {

/// The calls to the system by which the save files are looked at, opened, put in their places and made to last. In the
/// game they are the system's own; a test puts one of its own in the place of one, to fail it as a failing disk would.
struct DiskCalls {
    std::function<int(const char* path, struct stat* about)> stat;
    /// Looks at a link itself, not where it leads.
    std::function<int(const char* path, struct stat* about)> lstat;
    std::function<int(int descriptor, struct stat* about)> fstat;
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<int(int descriptor, int operation)> flock;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(int descriptor)> fsync;
};

/// The calls in use.
DiskCalls& diskCalls();

/// What the system said of the last call that failed.
std::error_code lastError();

/// Whether the system's answer says that nothing is at the name, or that a part of it is no folder.
bool saysNothingIsThere(int error);

/// Makes a call (a look, an open, a rename) again when the system says that nothing is at the name or that a part of it
/// is no folder, until two answers agree or one is another, and gives what the last call gives, with its `errno`. One
/// such answer may be a passing fault of the disk's (a network or synced folder, a tool that replaces a file by
/// removing and writing it), so nothing is taken to be missing, nor to be no folder, from one answer. A call that
/// succeeds after all is logged.
int askAgainIfNothing(const std::filesystem::path& what, const std::function<int()>& call);

} // namespace vork::saves
