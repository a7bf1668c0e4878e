#include "platform/desktop/DiskCalls.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace vork::saves {
namespace {

int openFile(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

bool saysNothingIsThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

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
    // Of the two answers that say nothing is there, a third call always gives one that two calls agree on.
    std::vector<int> said;
    int result = call();
    for (int error = errno; result < 0 && saysNothingIsThere(error) && std::ranges::find(said, error) == said.end();
         error = errno) {
        said.push_back(error);
        result = call();
    }
    if (result >= 0 && !said.empty())
        log::problem(fmt::format("the system said of {} once \"{}\", and then did not", what.string(),
                                 std::error_code(said.front(), std::generic_category()).message()));
    return result;
}

} // namespace vork::saves
