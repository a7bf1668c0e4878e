#include "platform/desktop/DiskCalls.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vork::saves {

DiskCalls& diskCalls() {
    static DiskCalls calls{.stat = ::stat, .lstat = ::lstat, .fstat = ::fstat, .rename = ::rename, .fsync = ::fsync};
    return calls;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

} // namespace vork::saves
