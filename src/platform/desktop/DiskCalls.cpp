/*
 * Holds the replaceable table of system calls and the retry that guards against a passing answer
 * of "nothing there". The retry reads `errno` straight after each call, so a callable given to it
 * must leave the `errno` of its failure in place.
 */
#include "platform/desktop/DiskCalls.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>

namespace vork::saves {
namespace {

int openFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

} // namespace

bool saysNothingIsThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Made on first use and shared by reference, so replacing a member changes it for everyone who
// calls through the table afterwards.
DiskCalls& diskCalls() {
    static DiskCalls calls{.stat = ::stat,
                           .lstat = ::lstat,
                           .fstat = ::fstat,
                           .open = openFile,
                           .flock = ::flock,
                           .rename = ::rename,
                           .fsync = ::fsync};
    return calls;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

int askAgainIfNothing(const std::filesystem::path& what, const std::function<int()>& call) {
    int result = call();
    // Kept at once, because the next call may overwrite `errno`.
    const int first = errno;
    if (result >= 0 || !saysNothingIsThere(first))
        return result;
    result = call();
    // The other of the two answers of nothing: a third call gives one of the two, which then agree.
    if (result < 0 && saysNothingIsThere(errno) && errno != first)
        result = call();
    // Logging may disturb `errno`, but this branch runs only on success; a failure returns with it
    // untouched.
    if (result >= 0)
        log::problem(fmt::format("the system said of {} once \"{}\", and then did not", what.string(),
                                 std::error_code(first, std::generic_category()).message()));
    return result;
}

} // namespace vork::saves
