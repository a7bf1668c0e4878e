#include "platform/desktop/SaveFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <memory>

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

/// Gives `to` the bytes of `file`: a second name for the same file where the system allows one and `file` is no link
/// (a link would change with the file it leads to), or else a copy, written to the disk.
void linkOrCopy(const fs::path& file, const fs::path& to) {
    std::error_code noHardLinks;
    std::error_code unreachable;
    if (fs::is_symlink(fs::symlink_status(file, unreachable)))
        noHardLinks = std::make_error_code(std::errc::operation_not_supported);
    else
        fs::create_hard_link(file, to, noHardLinks);
    if (!noHardLinks)
        return;
    fs::copy_file(file, to);
    if (const Handle handle(::open(to.c_str(), O_RDONLY | O_CLOEXEC)); handle.get() < 0 || ::fsync(handle.get()) != 0)
        throw fs::filesystem_error("cannot copy", file, to, lastError());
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
    for (char chunk[kChunk];;) {
        const ssize_t count = ::read(handle.get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            refuse(file);
        if (count == 0)
            return found;
        found.bytes.append(chunk, static_cast<std::size_t>(count));
        if (found.bytes.size() > kLargestSave)
            return unfit("It grew past the size of any save while it was read.");
    }
}

void writeDurably(const fs::path& file, const std::string& bytes) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() || std::fflush(out.get()) != 0 ||
        ::fsync(::fileno(out.get())) != 0)
        throw fs::filesystem_error("cannot write", file, lastError());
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
    const fs::path fresh = fs::path(copy) += ".tmp";
    clearWay(fresh);
    fs::remove(fresh);
    linkOrCopy(file, fresh);
    clearWay(copy);
    fs::rename(fresh, copy);
}

void clearWay(const fs::path& file) {
    std::error_code unreachable;
    const fs::file_status status = fs::symlink_status(file, unreachable);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status))
        setAside(file);
}

fs::path linkTarget(const fs::path& file) {
    fs::path target = file;
    std::error_code unreachable;
    for (int step = 0; step < kLongestLinkChain && fs::is_symlink(fs::symlink_status(target, unreachable)); ++step) {
        const fs::path next = fs::read_symlink(target, unreachable);
        if (unreachable)
            return file;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    // A circle of links is replaced by the save.
    return fs::is_symlink(fs::symlink_status(target, unreachable)) ? file : target;
}

void syncFolder(const fs::path& folder) {
    const Handle handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() >= 0)
        ::fsync(handle.get());
}

} // namespace vork::saves
