#include "platform/desktop/SaveStore.h"

#include "host/Json.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace vork {
namespace {

namespace fs = std::filesystem;

constexpr char kDamagedNotice[] = "Your save was damaged and has been set aside.";
constexpr char kRestoredNotice[] = "Your save could not be read, so the one before it was loaded.";
constexpr char kUnreadableNotice[] = "Your save could not be read.";
constexpr char kNotSavedNotice[] = "Your progress could not be saved. Check the disk and the save folder.";

std::error_code lastError() {
    return {errno, std::generic_category()};
}

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

fs::path backupOf(const fs::path& file) {
    return withSuffix(file, ".bak");
}

fs::path freeDamagedName(const fs::path& file) {
    for (int number = 1;; ++number)
        if (const fs::path name = withSuffix(file, fmt::format(".damaged-{}", number)); !fs::exists(name))
            return name;
}

json::Parsed readDocument(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        return {.error = lastError().message() + "."};
    std::ostringstream text;
    text << in.rdbuf();
    json::Parsed parsed = json::read(text.str());
    // The game writes only strings. A value of another type, as a hand-edited save may hold, would silently load as
    // the value of a new player, such as level 1, and then be saved over.
    if (parsed.skippedSome && parsed.error.empty())
        parsed.error = fmt::format("The member \"{}\" is not a string.", parsed.firstSkipped);
    return parsed;
}

/// Returns once the bytes are on the disk.
void writeDurably(const fs::path& file, const std::string& text) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out || std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() || std::fflush(out.get()) != 0 ||
        ::fsync(::fileno(out.get())) != 0)
        throw fs::filesystem_error("cannot write", file, lastError());
}

/// Leaves the file itself in place, so that there is no moment without a save.
void keepAsBackup(const fs::path& file) {
    const fs::path fresh = withSuffix(backupOf(file), ".tmp");
    fs::remove(fresh);
    std::error_code noHardLinks;
    fs::create_hard_link(file, fresh, noHardLinks);
    if (noHardLinks)
        fs::copy_file(file, fresh);
    fs::rename(fresh, backupOf(file));
}

} // namespace

SaveStore::SaveStore(fs::path saveFolder, Complaint complaint)
    : folder(std::move(saveFolder)), complain(std::move(complaint)) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && (folderHandle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0)
        error = lastError();
    if (error)
        throw SaveFolderError(fmt::format("Cannot use the save folder {}: {}.", folder.string(), error.message()));

    // The system drops the lock when the process ends, however it ends. A file system without locks is used unlocked.
    if (::flock(folderHandle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(folderHandle);
        throw SaveFolderError(fmt::format(
            "Vork is already running with the saves in {}. Close that game, or choose another folder with --save-dir.",
            folder.string()));
    }
}

SaveStore::~SaveStore() {
    ::close(folderHandle);
}

std::optional<StringMap> SaveStore::load(const std::string& name) {
    const fs::path file = folder / (name + ".json");
    std::optional<StringMap> members;
    try {
        if ((members = readOrSetAside(file)))
            return members;
        if ((members = readOrSetAside(backupOf(file)))) {
            complain(kRestoredNotice, fmt::format("restoring {} from {}", file.string(), backupOf(file).string()));
            replace(file, *members);
        }
    } catch (const fs::filesystem_error& error) {
        complain(kUnreadableNotice, fmt::format("cannot load {}: {}", file.string(), error.code().message()));
    }
    return members;
}

void SaveStore::save(const std::string& name, const StringMap& members) {
    const fs::path file = folder / (name + ".json");
    try {
        replace(file, members);
    } catch (const fs::filesystem_error& error) {
        complain(kNotSavedNotice, fmt::format("cannot save {}: {}", file.string(), error.code().message()));
    }
}

std::optional<StringMap> SaveStore::readOrSetAside(const fs::path& file) {
    if (!fs::exists(file))
        return std::nullopt;
    json::Parsed parsed = readDocument(file);
    if (parsed.error.empty())
        return std::move(parsed.members);
    const fs::path aside = freeDamagedName(file);
    fs::rename(file, aside);
    complain(kDamagedNotice, fmt::format("cannot read {}: {} It is kept as {}", file.string(), parsed.error,
                                         aside.filename().string()));
    return std::nullopt;
}

void SaveStore::replace(const fs::path& file, const StringMap& members) {
    const fs::path fresh = withSuffix(file, ".tmp");
    writeDurably(fresh, json::write(members) + "\n");
    if (readOrSetAside(file))
        keepAsBackup(file);
    fs::rename(fresh, file);
    ::fsync(folderHandle);
}

} // namespace vork
