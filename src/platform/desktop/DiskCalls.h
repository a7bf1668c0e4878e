#pragma once

#include <sys/stat.h>

#include <functional>
#include <system_error>

namespace vork::saves {

/// The calls to the system by which the save files are looked at, put in their places and made to last. In the game
/// they are the system's own; a test puts one of its own in the place of one, to fail it as a failing disk would.
struct DiskCalls {
    std::function<int(const char* path, struct stat* about)> stat;
    /// Looks at a link itself, not where it leads.
    std::function<int(const char* path, struct stat* about)> lstat;
    std::function<int(int descriptor, struct stat* about)> fstat;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(int descriptor)> fsync;
};

/// The calls in use.
DiskCalls& diskCalls();

/// What the system said of the last call that failed.
std::error_code lastError();

} // namespace vork::saves
