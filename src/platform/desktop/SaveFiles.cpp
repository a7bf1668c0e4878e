#include "platform/desktop/SaveFiles.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <functional>
#include <random>
#include <string_view>

namespace vork::saves {
namespace {

namespace fs = std::filesystem;

/// More links than this in a row lead nowhere.
constexpr int kLongestLinkChain = 40;
constexpr std::size_t kChunk = 1 << 16;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

class Handle {
public:
    explicit Handle(int descriptor) : descriptor(descriptor) {}
    ~Handle() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int get() const { return descriptor; }

private:
    int descriptor;
};

[[noreturn]] void refuse(const fs::path& file) {
    throw SaveUnreadableError(fmt::format("Cannot read the save {} ({}), so Vork stops without changing anything.",
                                          file.string(), lastError().message()));
}

Found unfit(std::string fault) {
    return {.state = Found::State::Unfit, .fault = std::move(fault)};
}

fs::path freeAsideName(const fs::path& file) {
    for (int number = 1;; ++number)
        if (fs::path name = fs::path(file) += fmt::format(".damaged-{}", number); !fs::exists(fs::symlink_status(name)))
            return name;
}

/// A name beside the file that no other write has used, so that nothing is in its way, not even what a game that was
/// killed while it wrote left behind.
fs::path scratchBeside(const fs::path& file) {
    std::random_device random;
    return fs::path(file) += fmt::format(".tmp-{:08x}{:08x}", random(), random());
}

/// Sets aside whatever stands at the name, and says so in the log.
void moveOutOfTheWay(const fs::path& file) {
    std::error_code unreachable;
    if (!fs::exists(fs::symlink_status(file, unreachable)))
        return;
    const fs::path aside = setAside(file);
    log::problem(
        fmt::format("{} was in the way of a save; it is kept as {}", file.string(), aside.filename().string()));
}

/// Hands what is left of the file to `take` a chunk at a time, until the file ends or `take` wants no more. False when
/// the system would not read it, with the cause in `errno`.
bool readChunks(const Handle& handle, const std::function<bool(std::string_view chunk)>& take) {
    for (char chunk[kChunk];;) {
        const ssize_t count = ::read(handle.get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count == 0;
        if (!take({chunk, static_cast<std::size_t>(count)}))
            return true;
    }
}

void writeAll(const Handle& handle, std::string_view bytes, const fs::path& file) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(handle.get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw fs::filesystem_error("cannot write", file, lastError());
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

/// Makes the file, which must be new, with what `fill` writes into it, and returns once that is on the disk.
void makeNew(const fs::path& file, const std::function<void(const Handle&)>& fill) {
    const auto fillDurably = [&](const Handle& handle) {
        fill(handle);
        if (::fsync(handle.get()) != 0)
            throw fs::filesystem_error("cannot write", file, lastError());
    };
    // A file with no name until it is whole on the disk, so that a game killed while it writes leaves no part of it.
    const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (const Handle unnamed(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)); unnamed.get() >= 0) {
        fillDurably(unnamed);
        const std::string self = fmt::format("/proc/self/fd/{}", unnamed.get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return;
        // Without /proc the file cannot be given its name.
        if (errno != ENOENT)
            throw fs::filesystem_error("cannot make", file, lastError());
    }
    // The file system keeps no files without names.
    const Handle named(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (named.get() < 0)
        throw fs::filesystem_error("cannot make", file, lastError());
    fillDurably(named);
}

/// Gives `to`, a free name, the bytes of `file`: a second name for the same file where the system allows one and `file`
/// is no link (a link would change with the file it leads to), or else a copy, written to the disk.
void linkOrCopy(const fs::path& file, const fs::path& to) {
    std::error_code noHardLinks;
    std::error_code unreachable;
    if (fs::is_symlink(fs::symlink_status(file, unreachable)))
        noHardLinks = std::make_error_code(std::errc::operation_not_supported);
    else
        fs::create_hard_link(file, to, noHardLinks);
    if (!noHardLinks)
        return;
    const Handle from(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (from.get() < 0)
        throw fs::filesystem_error("cannot copy", file, to, lastError());
    makeNew(to, [&](const Handle& copy) {
        const bool readAll = readChunks(from, [&](std::string_view chunk) {
            writeAll(copy, chunk, to);
            return true;
        });
        if (!readAll)
            throw fs::filesystem_error("cannot copy", file, to, lastError());
    });
}

/// The file that a symbolic link leads to, through any links after it; the link itself when they lead round.
fs::path linkTarget(const fs::path& file) {
    fs::path target = file;
    std::error_code unreachable;
    for (int step = 0; step < kLongestLinkChain && fs::is_symlink(fs::symlink_status(target, unreachable)); ++step) {
        const fs::path next = fs::read_symlink(target, unreachable);
        if (unreachable)
            return file;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return fs::is_symlink(fs::symlink_status(target, unreachable)) ? file : target;
}

} // namespace

Found read(const fs::path& file) {
    // Not waiting for a writer, should the save be a pipe.
    const Handle handle(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (handle.get() < 0) {
        if (errno == ENOENT)
            return {};
        if (errno == ELOOP || errno == ENXIO || errno == ENOTDIR)
            return unfit("It is a link that leads nowhere, or a special file.");
        refuse(file);
    }
    struct stat about {};
    if (::fstat(handle.get(), &about) != 0)
        refuse(file);
    if (S_ISDIR(about.st_mode))
        return unfit("It is a folder, not a file.");
    if (!S_ISREG(about.st_mode))
        return unfit("It is a special file, not a save.");
    if (static_cast<std::uintmax_t>(about.st_size) > kLargestSave)
        return unfit(fmt::format("It holds {} bytes, more than any save.", about.st_size));

    Found found{.state = Found::State::Present};
    found.bytes.reserve(static_cast<std::size_t>(about.st_size));
    bool grew = false;
    const bool readAll = readChunks(handle, [&](std::string_view chunk) {
        found.bytes.append(chunk);
        grew = found.bytes.size() > kLargestSave;
        return !grew;
    });
    if (!readAll)
        refuse(file);
    return grew ? unfit("It grew past the size of any save while it was read.") : found;
}

void replaceWith(const fs::path& file, const std::string& bytes) {
    const fs::path scratch = scratchBeside(file);
    makeNew(scratch, [&](const Handle& handle) { writeAll(handle, bytes, scratch); });
    clearWay(file);
    fs::rename(scratch, file);
}

fs::path setAside(const fs::path& file) {
    fs::path aside = freeAsideName(file);
    fs::rename(file, aside);
    syncFolder(file.parent_path());
    return aside;
}

fs::path keepAside(const fs::path& file) {
    std::error_code unreachable;
    if (!fs::is_regular_file(fs::status(file, unreachable)))
        return setAside(file);
    fs::path aside = freeAsideName(file);
    linkOrCopy(file, aside);
    syncFolder(file.parent_path());
    return aside;
}

void keepAsCopy(const fs::path& file, const fs::path& copy) {
    // A game that ended before it replaced the save left the copy as a second name for it, and to rename one name of
    // a file onto another does nothing.
    std::error_code unreachable;
    if (fs::equivalent(file, copy, unreachable))
        return;
    const fs::path scratch = scratchBeside(copy);
    linkOrCopy(file, scratch);
    clearWay(copy);
    fs::rename(scratch, copy);
}

void clearWay(const fs::path& file) {
    std::error_code unreachable;
    if (!fs::is_regular_file(fs::symlink_status(file, unreachable)))
        moveOutOfTheWay(file);
}

fs::path placeToWrite(const fs::path& file) {
    std::error_code unreachable;
    if (!fs::is_symlink(fs::symlink_status(file, unreachable))) {
        clearWay(file);
        return file;
    }
    // A save that is a link, into a synced folder say, is written where it leads.
    const fs::path target = linkTarget(file);
    const fs::file_status there = fs::symlink_status(target, unreachable);
    const bool isFree = !fs::exists(there) && fs::is_directory(fs::status(target.parent_path(), unreachable));
    if (target != file && (fs::is_regular_file(there) || isFree))
        return target;
    moveOutOfTheWay(file);
    return file;
}

void syncFolder(const fs::path& folder) {
    const Handle handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() >= 0)
        ::fsync(handle.get());
}

} // namespace vork::saves
