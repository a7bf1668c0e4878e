#pragma once

#include "platform/desktop/DiskCalls.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace vork::test {

/// While it lives, one call of the save files to the system fails with an input/output error, as on a failing disk:
/// the first of its kind on the path that comes once `when` holds. Every other call is the system's own.
class FailingCall {
public:
    /// A rename is matched by the name that it would give, a look at an open file or a sync by what is open.
    enum class Kind { Stat, Lstat, Fstat, Rename, Fsync };

    FailingCall(Kind kind, std::filesystem::path path, std::function<bool()> when)
        : path(std::move(path)), when(std::move(when)) {
        saves::DiskCalls& calls = saves::diskCalls();
        switch (kind) {
        case Kind::Stat:
            calls.stat = [this](const char* file, struct stat* about) {
                return failsOn(file) ? -1 : before.stat(file, about);
            };
            break;
        case Kind::Lstat:
            calls.lstat = [this](const char* file, struct stat* about) {
                return failsOn(file) ? -1 : before.lstat(file, about);
            };
            break;
        case Kind::Fstat:
            this->path = std::filesystem::weakly_canonical(this->path);
            calls.fstat = [this](int descriptor, struct stat* about) {
                return failsOn(opened(descriptor)) ? -1 : before.fstat(descriptor, about);
            };
            break;
        case Kind::Rename:
            calls.rename = [this](const char* from, const char* to) {
                return failsOn(to) ? -1 : before.rename(from, to);
            };
            break;
        case Kind::Fsync:
            this->path = std::filesystem::weakly_canonical(this->path);
            calls.fsync = [this](int descriptor) {
                return failsOn(opened(descriptor)) ? -1 : before.fsync(descriptor);
            };
            break;
        }
    }
    ~FailingCall() { saves::diskCalls() = before; }
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    bool hasFailed() const { return failed; }

private:
    /// As the system names it, which is how the path is kept for the calls on what is open.
    static std::filesystem::path opened(int descriptor) {
        std::error_code gone;
        return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), gone);
    }

    bool failsOn(const std::filesystem::path& file) {
        if (failed || file != path || !when())
            return false;
        failed = true;
        errno = EIO;
        return true;
    }

    saves::DiskCalls before = saves::diskCalls();
    std::filesystem::path path;
    std::function<bool()> when;
    bool failed = false;
};

} // namespace vork::test
