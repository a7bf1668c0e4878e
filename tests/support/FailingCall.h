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
    /// The call as it was, but for the one on the path that `named` finds in its arguments.
    template <class Call, class Named>
    auto failing(Call earlier, Named named) {
        return [this, earlier, named](auto... arguments) {
            return failsOn(named(arguments...)) ? -1 : earlier(arguments...);
        };
    }

public:
    /// A rename is matched by the name that it would give, a look at an open file or a sync by what is open.
    enum class Kind { Stat, Lstat, Fstat, Rename, Fsync };

    FailingCall(Kind kind, const std::filesystem::path& path, std::function<bool()> when)
        // The system names what is open by the path that it takes.
        : path(kind == Kind::Fstat || kind == Kind::Fsync ? std::filesystem::weakly_canonical(path) : path),
          when(std::move(when)) {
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

    bool hasFailed() const { return failed; }

private:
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
