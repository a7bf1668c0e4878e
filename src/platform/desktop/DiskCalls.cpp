#include "platform/desktop/DiskCalls.h"

#include <unistd.h>

#include <cstdio>

namespace vork::saves {

DiskCalls& diskCalls() {
    static DiskCalls calls{.stat = ::stat, .lstat = ::lstat, .rename = ::rename, .fsync = ::fsync};
    return calls;
}

} // namespace vork::saves
