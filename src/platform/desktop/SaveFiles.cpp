#include "platform/desktop/SaveFiles.h"

#include "engine/base/Log.h"
#include "platform/desktop/DiskCalls.h"
#include "platform/desktop/Handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

namespace vork::saves {
namespace {

namespace fs = std::filesystem;

/// More links than this in a row lead nowhere.
constexpr int kLongestLinkChain = 40;
constexpr std::size_t kChunk = 1 << 16;

[[noreturn]] void refuse(const fs::path& file) {
    const std::error_code cause = lastError();
    throw SaveUnreadableError(fmt::format("Cannot read the save {} ({})", file.string(), cause.message()), cause);
}

Found unfit(std::string fault) {
    return {.state = Found::State::Unfit, .fault = std::move(fault)};
}

/// A regular file opened to be read, and what the system says of it; or, when the handle is not open, what stands at
/// the name instead.
struct Opened {
    Handle handle{-1};
    struct stat about {};
    Found instead;
};

/// Why what the handle leads to is not to be read as a file, if it is not. Looks at it, and reads nothing.
std::optional<Found> unfitKind(const Handle& handle, const fs::path& file, struct stat& about) {
    if (diskCalls().fstat(handle.get(), &about) != 0)
        refuse(file);
    if (S_ISDIR(about.st_mode))
        return unfit("It is a folder, not a file.");
    if (!S_ISREG(about.st_mode))
        return unfit("It is a special file, not a save.");
    return std::nullopt;
}

/// What a missing name, or a name that leads nowhere, counts as; others are refused.
Found notOpened(const fs::path& file) {
    if (errno == ENOENT)
        return {};
    if (errno == ELOOP || errno == ENOTDIR)
        return unfit("It is a link that leads nowhere, or a special file.");
    refuse(file);
}

/// Opens the name, and again when the system says that nothing is there; `file` is what is being read.
int openAskingAgain(const fs::path& name, const fs::path& file, int flags) {
    return askAgainIfNothing(file, [&] { return diskCalls().open(name.c_str(), flags, 0); });
}

/// Opens what the name leads to, once it is known to be a regular file. The system follows the links as it would to
/// open it, but a handle to a place (`O_PATH`) opens nothing: a pipe, a device or a folder is only looked at, so that
/// no program that waits to write into a pipe gets through, and no device does what its opening would make it do. The
/// file is then opened through that handle, so that it is the very one that was looked at.
Opened openToRead(const fs::path& file) {
    const Handle place(openAskingAgain(file, file, O_PATH | O_CLOEXEC));
    Opened opened;
    if (place.get() < 0)
        return {.instead = notOpened(file)};
    if (std::optional<Found> unfitFile = unfitKind(place, file, opened.about))
        return {.instead = std::move(*unfitFile)};
    constexpr int kToRead = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    opened.handle = Handle(openAskingAgain(fmt::format("/proc/self/fd/{}", place.get()), file, kToRead));
    // Without /proc, by its name again, and what that opened is looked at again.
    if (opened.handle.get() < 0 && errno == ENOENT)
        opened.handle = Handle(openAskingAgain(file, file, kToRead));
    if (opened.handle.get() < 0)
        return {.instead = notOpened(file)};
    if (std::optional<Found> unfitFile = unfitKind(opened.handle, file, opened.about))
        return {.instead = std::move(*unfitFile)};
    return opened;
}

/// Whether the system's answer says that the name leads to nothing: no such name, a name below one that is no folder,
/// or links that lead round. Any other answer, such as an input/output error, is trouble of the disk's, which tells
/// nothing of what stands there.
bool leadsNowhere(int error) {
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

/// What stands at the name: a link itself, or what the links lead to when `follow`. Throws when the system cannot
/// tell, so that trouble of the disk's is never taken for something in the way.
fs::file_type typeAt(const fs::path& file, bool follow = false) {
    struct stat about {};
    const auto& look = follow ? diskCalls().stat : diskCalls().lstat;
    if (askAgainIfNothing(file, [&] { return look(file.c_str(), &about); }) != 0) {
        if (leadsNowhere(errno))
            return fs::file_type::not_found;
        throw fs::filesystem_error("cannot look at", file, lastError());
    }
    const mode_t mode = about.st_mode;
    return S_ISREG(mode)   ? fs::file_type::regular
           : S_ISLNK(mode) ? fs::file_type::symlink
           : S_ISDIR(mode) ? fs::file_type::directory
                           : fs::file_type::unknown;
}

fs::path freeAsideName(const fs::path& file) {
    for (int number = 1;; ++number)
        if (fs::path name = fs::path(file) += fmt::format(".damaged-{}", number);
            typeAt(name) == fs::file_type::not_found)
            return name;
}

/// A name beside the file that no other write has used, so that nothing is in its way, not even what a game that was
/// killed while it wrote left behind.
fs::path scratchBeside(const fs::path& file) {
    std::random_device random;
    return fs::path(file) += fmt::format(".tmp-{:08x}{:08x}", random(), random());
}

/// Sets aside whatever stands at the name but a regular file, and says so in the log. It looks again rather than
/// trust the look that sent it here, as a file may have taken the place of what was there.
void moveOutOfTheWay(const fs::path& file) {
    if (const fs::file_type there = typeAt(file); there == fs::file_type::not_found || there == fs::file_type::regular)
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
        if (diskCalls().fsync(handle.get()) != 0)
            throw fs::filesystem_error("cannot write", file, lastError());
    };
    // A file with no name until it is whole on the disk, so that a game killed while it writes leaves no part of it.
    const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (const Handle unnamed(diskCalls().open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        unnamed.get() >= 0) {
        fillDurably(unnamed);
        const std::string self = fmt::format("/proc/self/fd/{}", unnamed.get());
        if (askAgainIfNothing(
                file, [&] { return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW); }) == 0)
            return;
        // Without /proc the file cannot be given its name.
        if (errno != ENOENT)
            throw fs::filesystem_error("cannot make", file, lastError());
    }
    // The file system keeps no files without names.
    const Handle named(diskCalls().open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (named.get() < 0)
        throw fs::filesystem_error("cannot make", file, lastError());
    try {
        fillDurably(named);
    } catch (...) {
        // What could not be written whole, on a full disk say, would only take room.
        ::unlink(file.c_str());
        throw;
    }
}

/// Makes `to`, a free name, a file of its own with the bytes of `from`, the file of that name, and returns once they
/// are on the disk. A second name for the same file would not do: what is done to the one, such as cutting it short
/// where it stands, would be done to the other.
void copyInto(const Handle& from, const fs::path& file, const fs::path& to) {
    makeNew(to, [&](const Handle& copy) {
        // From the start each time, as a second try may follow the first.
        if (::lseek(from.get(), 0, SEEK_SET) != 0)
            throw fs::filesystem_error("cannot copy", file, to, lastError());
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
    for (int step = 0; step < kLongestLinkChain && typeAt(target) == fs::file_type::symlink; ++step) {
        std::error_code unreachable;
        const fs::path next = fs::read_symlink(target, unreachable);
        if (unreachable && !leadsNowhere(unreachable.value()))
            throw fs::filesystem_error("cannot follow", target, unreachable);
        if (unreachable)
            return file;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return typeAt(target) == fs::file_type::symlink ? file : target;
}

/// Throws `SaveUnreadableError` when the system will not let it be read.
Found readOnce(const fs::path& file) {
    const Opened opened = openToRead(file);
    const Handle& handle = opened.handle;
    if (handle.get() < 0)
        return opened.instead;
    const struct stat& about = opened.about;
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

} // namespace

Found read(const fs::path& file) {
    try {
        return readOnce(file);
    } catch (const SaveUnreadableError& refusal) {
        // The player's permissions stay as they are.
        if (const int error = refusal.cause().value(); error == EACCES || error == EPERM)
            throw;
        log::problem(
            fmt::format("cannot read {} ({}), so it is read once more", file.string(), refusal.cause().message()));
        return readOnce(file);
    }
}

void replaceWith(const fs::path& file, const std::string& bytes) {
    const fs::path scratch = scratchBeside(file);
    makeNew(scratch, [&](const Handle& handle) { writeAll(handle, bytes, scratch); });
    try {
        clearWay(file);
        if (askAgainIfNothing(file, [&] { return diskCalls().rename(scratch.c_str(), file.c_str()); }) != 0)
            throw fs::filesystem_error("cannot put in place", file, lastError());
    } catch (...) {
        // Only a game killed before its file is in place leaves it beside the save.
        if (::unlink(scratch.c_str()) != 0 && errno != ENOENT)
            log::problem(fmt::format("cannot remove {}, which was to replace {}: {}", scratch.string(), file.string(),
                                     lastError().message()));
        throw;
    }
}

fs::path setAside(const fs::path& file) {
    fs::path aside = freeAsideName(file);
    if (askAgainIfNothing(file, [&] { return diskCalls().rename(file.c_str(), aside.c_str()); }) != 0)
        throw fs::filesystem_error("cannot set aside", file, aside, lastError());
    syncFolder(file.parent_path());
    return aside;
}

fs::path keepAside(const fs::path& file) {
    const Opened opened = openToRead(file);
    // What can be no save, being no regular file or larger than any, is moved aside whole: a copy of a file of any size
    // could take all the time and room there is.
    if (opened.handle.get() < 0 || static_cast<std::uintmax_t>(opened.about.st_size) > kLargestSave)
        return setAside(file);
    fs::path aside = freeAsideName(file);
    copyInto(opened.handle, file, aside);
    syncFolder(file.parent_path());
    return aside;
}

void clearWay(const fs::path& file) {
    if (typeAt(file) != fs::file_type::regular)
        moveOutOfTheWay(file);
}

fs::path placeToWrite(const fs::path& file) {
    if (typeAt(file) != fs::file_type::symlink) {
        clearWay(file);
        return file;
    }
    // A save that is a link, into a synced folder say, is written where it leads.
    const fs::path target = linkTarget(file);
    const fs::file_type there = typeAt(target);
    const bool isFree =
        there == fs::file_type::not_found && typeAt(target.parent_path(), true) == fs::file_type::directory;
    if (target != file && (there == fs::file_type::regular || isFree))
        return target;
    moveOutOfTheWay(file);
    return file;
}

void syncFolder(const fs::path& folder) {
    const fs::path opened = folder.empty() ? "." : folder;
    const Handle handle(diskCalls().open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (handle.get() < 0 || diskCalls().fsync(handle.get()) != 0)
        log::problem(fmt::format("cannot sync the folder {} ({}), so a crash of the system may undo its latest changes",
                                 opened.string(), lastError().message()));
}

} // namespace vork::saves
