#include "platform/desktop/SaveStore.h"

#include "platform/desktop/SaveFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace vork {
namespace {

namespace fs = std::filesystem;
using saves::Judged;
using Verdict = Judged::Verdict;

constexpr char kNotSavedNotice[] = "Your progress could not be saved. Check the disk and the save folder.";
constexpr char kChangedNotice[] = "Your save was changed while you played, so it is kept beside the new one.";
constexpr char kUnreadableNotice[] = "Your save could not be read, so this game will save nothing.";
constexpr char kTakenNotice[] = "Another game now uses the save folder, so this one saves nothing more.";

fs::path backupOf(fs::path file) {
    return file += ".bak";
}

/// The copy kept when a game began, which the saves of that game never replace.
fs::path startOf(fs::path file) {
    return file += ".start";
}

bool isSaveFile(const std::string& name) {
    for (const char* ending : {"", ".bak", ".start"})
        if (name.ends_with(std::string(".json") + ending) || name == std::string("settings.txt") + ending)
            return true;
    return false;
}

/// Nothing when another game holds the lock. The system drops a lock when its process ends, however it ends; a file
/// system without locks is used unlocked.
std::optional<int> lockFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    int handle = -1;
    if (!error && (handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0)
        error = {errno, std::generic_category()};
    if (error)
        throw SaveFolderError(fmt::format("Cannot use the save folder {}: {}.", folder.string(), error.message()));
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(handle);
        return std::nullopt;
    }
    return handle;
}

} // namespace

SaveStore::SaveStore(fs::path saveFolder, Complaint complaint)
    : folder(std::move(saveFolder)), complain(std::move(complaint)) {
    const std::optional<int> handle = lockFolder(folder);
    if (!handle)
        throw SaveFolderError(fmt::format(
            "Vork is already running with the saves in {}. Close that game, or choose another folder with --save-dir.",
            folder.string()));
    folderHandle = *handle;
    try {
        checkEverySaveReads();
    } catch (...) {
        ::close(folderHandle);
        throw;
    }
}

SaveStore::~SaveStore() {
    ::close(folderHandle);
}

std::optional<StringMap> SaveStore::load(const std::string& name) {
    const fs::path file = fileOf(name);
    const saves::Rules rules = saves::rulesFor(name);
    Judged save;
    Judged copy;
    Judged start;
    try {
        save = saves::judge(rules, saves::read(file));
        copy = saves::judge(rules, saves::read(backupOf(file)));
        start = saves::judge(rules, saves::read(startOf(file)));
    } catch (const saves::SaveUnreadableError& error) {
        stopped = true;
        tell(kUnreadableNotice, error.what());
        return std::nullopt;
    }

    const saves::Choice choice = saves::choose(rules, save, copy, start);
    if (!choice.saveMayBeCopied)
        notToBeCopied.insert(name);
    // What this game began with is kept before its first save, unless the copy from the last start went further.
    using Source = saves::Choice::Source;
    const long long progress = choice.source == Source::Save   ? save.progress
                               : choice.source == Source::Copy ? copy.progress
                                                               : start.progress;
    const bool startWentFurther = start.verdict == Verdict::Sound && start.progress > progress;
    if (loaded.insert(name).second && choice.source != Source::Nothing && choice.saveMayBeCopied && !startWentFurther)
        toKeepAtStart[name] = choice.members;
    std::vector<std::string> details;
    std::optional<std::string> unmended;
    try {
        if (choice.setAsideSave)
            details.push_back(setAside(file, save, choice.rewriteSave));
        if (choice.rewriteSave && holdFolder())
            replace(name, saves::write(rules, choice.members), false);
        if (choice.setAsideCopy)
            details.push_back(setAside(backupOf(file), copy, false));
        if (choice.setAsideStart)
            details.push_back(setAside(startOf(file), start, false));
    } catch (const fs::filesystem_error& error) {
        unmended = fmt::format("cannot mend the saves of {}: {}", file.string(), error.code().message());
    }
    if (!choice.notice.empty())
        tell(choice.notice, !details.empty() ? fmt::format("{}", fmt::join(details, "; "))
                            : unmended       ? *unmended
                                             : file.string() + " is missing; the copy takes its place");
    if (unmended)
        tell(kNotSavedNotice, *unmended);
    if (choice.source == Source::Nothing)
        return std::nullopt;
    return choice.members;
}

void SaveStore::save(const std::string& name, const StringMap& members) {
    if (stopped)
        return;
    try {
        if (!holdFolder())
            return;
        replace(name, saves::write(saves::rulesFor(name), members), !notToBeCopied.contains(name));
        notToBeCopied.erase(name);
    } catch (const fs::filesystem_error& error) {
        complain(kNotSavedNotice, fmt::format("cannot save {}: {}", fileOf(name).string(), error.code().message()));
    } catch (const std::exception& error) {
        complain(kNotSavedNotice, fmt::format("cannot save {}: {}", fileOf(name).string(), error.what()));
    }
}

fs::path SaveStore::fileOf(const std::string& name) const {
    return folder / saves::rulesFor(name).file;
}

void SaveStore::checkEverySaveReads() const {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (isSaveFile(entry.path().filename().string()))
            saves::read(entry.path());
    if (error)
        throw SaveFolderError(fmt::format("Cannot use the save folder {}: {}.", folder.string(), error.message()));
}

std::string SaveStore::setAside(const fs::path& file, const Judged& judged, bool keepFile) {
    const fs::path aside = keepFile ? saves::keepAside(file) : saves::setAside(file);
    return fmt::format("{} is not sound: {} It is kept as {}", file.string(), judged.fault, aside.filename().string());
}

void SaveStore::tell(const std::string& notice, const std::string& detail) {
    // A notice replaces the one before it on the screen, so each tells again what the loads before it told.
    if (std::ranges::find(toldAtStart, notice) == toldAtStart.end())
        toldAtStart.push_back(notice);
    complain(fmt::format("{}", fmt::join(toldAtStart, " ")), detail);
}

void SaveStore::keepAtStart(const std::string& name) {
    const auto members = toKeepAtStart.find(name);
    if (members == toKeepAtStart.end())
        return;
    const fs::path start = startOf(fileOf(name));
    const fs::path fresh = fs::path(start) += ".tmp";
    saves::clearWay(fresh);
    saves::writeDurably(fresh, saves::write(saves::rulesFor(name), members->second));
    saves::clearWay(start);
    fs::rename(fresh, start);
    saves::syncFolder(folder);
    toKeepAtStart.erase(members);
}

bool SaveStore::holdFolder() {
    struct stat here {};
    struct stat held {};
    if (::stat(folder.c_str(), &here) == 0 && ::fstat(folderHandle, &held) == 0 && here.st_dev == held.st_dev &&
        here.st_ino == held.st_ino)
        return true;
    // The folder was removed, or replaced, while the game ran.
    const std::optional<int> handle = lockFolder(folder);
    if (!handle) {
        stopped = true;
        complain(kTakenNotice, fmt::format("another game has taken {} over; saving no more", folder.string()));
        return false;
    }
    ::close(folderHandle);
    folderHandle = *handle;
    return true;
}

void SaveStore::replace(const std::string& name, const std::string& bytes, bool mayCopy) {
    const fs::path file = fileOf(name);
    // A save that is a link, into a synced folder say, is written where it leads.
    const fs::path target = saves::linkTarget(file);
    const fs::path fresh = fs::path(target) += ".tmp";
    keepAtStart(name);
    saves::clearWay(fresh);
    saves::writeDurably(fresh, bytes);
    if (mayCopy) {
        const Judged current = saves::judge(saves::rulesFor(name), saves::read(file));
        if (current.verdict == Verdict::Sound) {
            saves::keepAsCopy(target, backupOf(file));
        } else if (current.verdict != Verdict::Missing) {
            complain(kChangedNotice, setAside(file, current, true));
        }
    }
    fs::rename(fresh, target);
    saves::syncFolder(target.parent_path());
    if (target.parent_path() != folder)
        saves::syncFolder(folder);
}

} // namespace vork
