#pragma once

#include "platform/desktop/DiskCalls.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace vork::test {

/// While it lives, calls of the save files to the system fail with an error, as on a failing disk (an input/output
/// error unless another is given): the first `times` of their kind on the path that come once `when` holds. Every other
/// call is the system's own.
class FailingCall {
    /// The call as it was, but for the ones on the path that `named` finds in its arguments.
    template <class Call, class Named>
    auto failing(Call earlier, Named named) {
        return [this, earlier, named](auto... arguments) {
            return failsOn(named(arguments...)) ? -1 : earlier(arguments...);
        };
    }

public:
    /// A rename is matched by the name that it would give; a look at an open file, a lock or a sync by what is open.
    enum class Kind { Stat, Lstat, Fstat, Open, Flock, Rename, Fsync };

    FailingCall(Kind kind, const std::filesystem::path& path, std::function<bool()> when, int error = EIO,
                int times = 1)
        // The system names what is open by the path that it takes.
        : path(kind == Kind::Fstat || kind == Kind::Flock || kind == Kind::Fsync
                   ? std::filesystem::weakly_canonical(path)
                   : path),
          when(std::move(when)), error(error), left(times) {
        const auto byPath = [](const char* file, auto...) { return std::filesystem::path(file); };
        const auto byDescriptor = [](int descriptor, auto...) {
            std::error_code gone;
            return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), gone);
        };
        saves::DiskCalls& calls = saves::diskCalls();
        switch (kind) {
        case Kind::Stat: calls.stat = failing(before.stat, byPath); break;
        case Kind::Lstat: calls.lstat = failing(before.lstat, byPath); break;
        case Kind::Fstat: calls.fstat = failing(before.fstat, byDescriptor); break;
        case Kind::Open: calls.open = failing(before.open, byPath); break;
        case Kind::Flock: calls.flock = failing(before.flock, byDescriptor); break;
        case Kind::Rename:
            calls.rename =
                failing(before.rename, [](const char*, const char* to) { return std::filesystem::path(to); });
            break;
        case Kind::Fsync: calls.fsync = failing(before.fsync, byDescriptor); break;
        }
    }
    ~FailingCall() { saves::diskCalls() = before; }
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    /// Once every one of them has failed.
    bool hasFailed() const { return left == 0; }

private:
    bool failsOn(const std::filesystem::path& file) {
        if (left == 0 || file != path || !when())
            return false;
        --left;
        errno = error;
        return true;
    }

    saves::DiskCalls before = saves::diskCalls();
    std::filesystem::path path;
    std::function<bool()> when;
    int error;
    int left;
};

} // namespace vork::test
