#include "platform/desktop/SaveStore.h"

#include "engine/base/Log.h"
#include "host/Json.h"
#include "host/ResManager.h"
#include "platform/desktop/DiskCalls.h"
#include "platform/desktop/SaveFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

namespace vork {
namespace {

namespace fs = std::filesystem;
using saves::Judged;
using Verdict = Judged::Verdict;

constexpr char kNotSavedNotice[] = "Your progress could not be saved. Check the disk and the save folder.";
constexpr char kChangedNotice[] = "Your save was changed while you played, so it is kept beside the new one.";
constexpr char kUnreadableNotice[] = "Your save could not be read, so this game will save nothing.";
/// How a notice ends once a file is set aside.
constexpr char kKeptNotice[] = " The file as it was is kept beside the save.";
constexpr char kTakenNotice[] = "Another game now uses the save folder, so this one saves nothing more.";
constexpr char kUnguardedNotice[] =
    "The save folder could not be locked, so this game saves on, but do not play another on the same saves.";
/// What follows when a save cannot be read: at the start, before the loading of it and at a save in play.
constexpr char kUnreadableAtStart[] = "{}, so Vork stops without changing anything.";
constexpr char kUnreadableAtLoading[] = "{}, so this game saves nothing";
constexpr char kUnreadableInPlay[] = "cannot save {}: {}, so it is left as it was, and the next save tries again";

fs::path backupOf(fs::path file) {
    return file += ".bak";
}

/// The copy kept when a game began, which the saves of that game never replace.
fs::path startOf(fs::path file) {
    return file += ".start";
}

/// Why the folder cannot be used, in words for the player.
std::string whyUnusable(const fs::path& folder, const std::error_code& error) {
    // The system says only that the link exists.
    std::error_code unreachable;
    for (fs::path part = folder; !part.empty() && part != part.parent_path(); part = part.parent_path())
        if (fs::is_symlink(fs::symlink_status(part, unreachable)) && !fs::exists(fs::status(part, unreachable)))
            return fmt::format("{} is a link to {}, which leads nowhere", part == folder ? "it" : part.string(),
                               fs::read_symlink(part, unreachable).string());
    return error.message();
}

/// The folder, opened to carry the lock; made when it is missing. Throws `SaveFolderError`.
int openFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    int handle = -1;
    if (!error && (handle = saves::askAgainIfNothing(folder, [&] {
                       return saves::diskCalls().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
                   })) < 0)
        error = saves::lastError();
    if (error)
        throw SaveFolderError(
            fmt::format("Cannot use the save folder {}: {}.", folder.string(), whyUnusable(folder, error)));
    return handle;
}

/// What the system said when the open folder was to be locked: nothing when it is, `EWOULDBLOCK` when another game
/// holds the lock. The system drops a lock when its process ends, however it ends.
std::error_code lockOf(int handle) {
    return saves::diskCalls().flock(handle, LOCK_EX | LOCK_NB) == 0 ? std::error_code() : saves::lastError();
}

bool isHeldByAnother(const std::error_code& lock) {
    return lock.value() == EWOULDBLOCK;
}

/// For the log, when the folder is used without its lock.
std::string unguardedDetail(const fs::path& folder, const std::error_code& lock) {
    return fmt::format("cannot lock {} ({}), so it is used unlocked, and another game on it would not be stopped",
                       folder.string(), lock.message());
}

bool isSameFolder(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// What the system says of the open folder. Throws when it cannot tell.
struct stat aboutOpen(int handle, const fs::path& folder) {
    struct stat about {};
    if (saves::askAgainIfNothing(folder, [&] { return saves::diskCalls().fstat(handle, &about); }) != 0)
        throw fs::filesystem_error("cannot look at", folder, saves::lastError());
    return about;
}

/// The cause, and the file it concerns when that is not the save itself.
std::string causeOf(const std::exception& error, const fs::path& file) {
    const auto* trouble = dynamic_cast<const fs::filesystem_error*>(&error);
    if (!trouble)
        return error.what();
    if (trouble->path1().empty() || trouble->path1() == file)
        return trouble->code().message();
    return fmt::format("{} ({})", trouble->code().message(), trouble->path1().string());
}

bool isSameFile(const saves::Found& file, const saves::Found& seen) {
    return file.state == seen.state && file.bytes == seen.bytes;
}

} // namespace

std::vector<std::string> SaveStore::gameDocuments() {
    return {kUserDocument,    kSkillDocument,      kLevelDocument,   kPropFreqDocument,
            kLotteryDocument, kLevelCountDocument, kSettingsDocument};
}

SaveStore::SaveStore(fs::path saveFolder, Complaint complaint, const std::vector<std::string>& documents)
    : folder(std::move(saveFolder)), complain(std::move(complaint)), folderHandle(openFolder(folder)) {
    const std::error_code lock = lockOf(folderHandle.get());
    if (isHeldByAnother(lock))
        throw SaveFolderError(fmt::format(
            "Vork is already running with the saves in {}. Close that game, or choose another folder with --save-dir.",
            folder.string()));
    // A file system without locks, or a lock that fails, leaves the folder usable: it is said, and the game saves.
    if (lock)
        unguarded = unguardedDetail(folder, lock);
    checkEverySaveReads(documents);
}

std::optional<StringMap> SaveStore::load(const std::string& name) {
    const fs::path file = fileOf(name);
    const saves::Rules rules = saves::rulesFor(name);
    if (unguarded)
        tell(kUnguardedNotice, *std::exchange(unguarded, std::nullopt));
    lastSeen.erase(name);
    // The game plays on from what it loads.
    unsaved.erase(name);
    saves::Found saveFile;
    Judged save;
    Judged copy;
    Judged start;
    try {
        saveFile = saves::read(file);
        save = saves::judge(rules, saveFile);
        copy = saves::judge(rules, saves::read(backupOf(file)));
        start = saves::judge(rules, saves::read(startOf(file)));
    } catch (const saves::SaveUnreadableError& error) {
        stopped = true;
        tell(kUnreadableNotice, fmt::format(kUnreadableAtLoading, error.what()));
        return std::nullopt;
    }

    saves::Choice choice = saves::choose(rules, save, copy, start);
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
            replace(name, saves::write(rules, choice.members));
        if (choice.setAsideCopy)
            details.push_back(setAside(backupOf(file), copy, false));
        if (choice.setAsideStart)
            details.push_back(setAside(startOf(file), start, false));
    } catch (const std::exception& error) {
        unmended = fmt::format("cannot mend the saves of {}: {}", file.string(), causeOf(error, file));
    }
    // The notice says that a file is kept only once one is.
    const std::string notice = details.empty() || choice.notice.empty() ? choice.notice : choice.notice + kKeptNotice;
    if (!notice.empty())
        tell(notice, !details.empty() ? fmt::format("{}", fmt::join(details, "; "))
                     : unmended       ? *unmended
                                      : file.string() + " is missing; the copy takes its place");
    if (unmended)
        tell(kNotSavedNotice, *unmended);
    rememberAfterLoad(name, std::move(saveFile), choice.setAsideSave || choice.rewriteSave);
    if (choice.source == Source::Nothing)
        return std::nullopt;
    return std::move(choice.members);
}

void SaveStore::save(const std::string& name, const StringMap& members) {
    if (!write(name, members)) {
        unsaved.insert_or_assign(name, members);
        return;
    }
    unsaved.erase(name);
    // The folder takes saves again, so what it would not take before goes with this one.
    for (auto other = unsaved.begin(); other != unsaved.end();)
        other = write(other->first, other->second) ? unsaved.erase(other) : std::next(other);
}

bool SaveStore::write(const std::string& name, const StringMap& members) {
    if (stopped)
        return false;
    try {
        if (!holdFolder())
            return false;
        std::vector<std::string> leftOut;
        const std::string bytes = saves::write(saves::rulesFor(name), members, &leftOut);
        // The file as it was holds what is left out, so it is kept, once, rather than becoming the copy.
        const bool keepsWhole = !leftOut.empty() && grewTooLarge.insert(name).second;
        if (keepsWhole)
            keepWhole(name, leftOut);
        keepCurrent(name, !notToBeCopied.contains(name) && !keepsWhole);
        replace(name, bytes);
        notToBeCopied.erase(name);
        return true;
    } catch (const saves::SaveUnreadableError& error) {
        complain(kNotSavedNotice, fmt::format(kUnreadableInPlay, fileOf(name).string(), error.what()));
        return false;
    } catch (const std::exception& error) {
        complain(kNotSavedNotice,
                 fmt::format("cannot save {}: {}", fileOf(name).string(), causeOf(error, fileOf(name))));
        return false;
    }
}

void SaveStore::rememberAfterLoad(const std::string& name, saves::Found asRead, bool isMended) {
    // A look now could fail where the read did not, and would miss another program's file put there since.
    if (!isMended) {
        lastSeen[name] = {.file = std::move(asRead)};
        return;
    }
    try {
        lastSeen[name] = {.file = saves::read(fileOf(name))};
    } catch (const saves::SaveUnreadableError&) {
        lastSeen.erase(name);
    }
}

fs::path SaveStore::fileOf(const std::string& name) const {
    return folder / saves::rulesFor(name).file;
}

void SaveStore::checkEverySaveReads(const std::vector<std::string>& documents) const {
    try {
        for (const std::string& name : documents)
            for (const fs::path& file : {fileOf(name), backupOf(fileOf(name)), startOf(fileOf(name))})
                saves::read(file);
    } catch (const saves::SaveUnreadableError& error) {
        throw saves::SaveUnreadableError(fmt::format(kUnreadableAtStart, error.what()), error.cause());
    }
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
    saves::replaceWith(startOf(fileOf(name)), saves::write(saves::rulesFor(name), members->second));
    saves::syncFolder(folder);
    toKeepAtStart.erase(members);
}

bool SaveStore::holdFolder() {
    const struct stat held = aboutOpen(folderHandle.get(), folder);
    struct stat here {};
    const auto look = [&] { return saves::diskCalls().stat(folder.c_str(), &here); };
    if (saves::askAgainIfNothing(folder, look) == 0) {
        if (isSameFolder(here, held))
            return true;
    } else if (!saves::saysNothingIsThere(errno)) {
        // Trouble of the disk's, which says nothing of another game.
        throw fs::filesystem_error("cannot look at", folder, saves::lastError());
    }
    // The folder was removed, or another put in its place, while the game ran.
    return lockAgain(held);
}

bool SaveStore::lockAgain(const struct stat& held) {
    saves::Handle opened(openFolder(folder));
    // The lock belongs to the open folder, so this game's own would be taken for another game's.
    if (isSameFolder(aboutOpen(opened.get(), folder), held))
        return true;
    const std::error_code lock = lockOf(opened.get());
    if (isHeldByAnother(lock)) {
        stopped = true;
        complain(kTakenNotice, fmt::format("another game has taken {} over; saving no more", folder.string()));
        return false;
    }
    // The folder held until now is closed as `opened` goes.
    folderHandle = std::move(opened);
    if (lock)
        complain(kUnguardedNotice, unguardedDetail(folder, lock));
    return true;
}

void SaveStore::replace(const std::string& name, const std::string& bytes) {
    keepAtStart(name);
    const fs::path target = saves::placeToWrite(fileOf(name));
    saves::replaceWith(target, bytes);
    saves::syncFolder(target.parent_path());
    if (target.parent_path() != folder)
        saves::syncFolder(folder);
    lastSeen[name] = {.file = {.state = saves::Found::State::Present, .bytes = bytes}};
}

void SaveStore::keepWhole(const std::string& name, const std::vector<std::string>& leftOut) {
    const fs::path file = fileOf(name);
    std::string notice = saves::tooLargeNotice(saves::rulesFor(name));
    std::vector<std::string> names;
    for (const std::string& member : leftOut)
        names.push_back(json::quoted(member));
    std::string detail = fmt::format("{} would be larger than {} bytes, so its member {} {} left out", file.string(),
                                     saves::kLargestDocument, fmt::join(names, ", "), names.size() == 1 ? "is" : "are");
    // One that another program put there is kept aside as changed, by the commit itself.
    const saves::Found current = saves::read(file);
    const auto seen = lastSeen.find(name);
    if (current.state == saves::Found::State::Present &&
        (seen == lastSeen.end() || isSameFile(current, seen->second.file))) {
        detail += fmt::format("; the file as it was is kept as {}", saves::keepAside(file).filename().string());
        notice += kKeptNotice;
    }
    complain(notice, detail);
}

void SaveStore::keepCurrent(const std::string& name, bool mayCopy) {
    const fs::path file = fileOf(name);
    const saves::Found current = saves::read(file);
    const auto seen = lastSeen.find(name);
    const bool isKnown = seen != lastSeen.end();
    const bool changed = isKnown && !isSameFile(current, seen->second.file);
    if (current.state == saves::Found::State::Missing || (isKnown && !changed && seen->second.isKept))
        return;
    if (changed) {
        const fs::path aside = saves::keepAside(file);
        complain(kChangedNotice, fmt::format("{} is not the file that this game last loaded or saved. It is kept as {}",
                                             file.string(), aside.filename().string()));
    } else if (const Judged judged = saves::judge(saves::rulesFor(name), current); judged.verdict != Verdict::Sound) {
        const std::string detail = setAside(file, judged, true);
        // One that was loaded so, and could not be set aside then, has been told of.
        if (isKnown)
            log::problem(detail);
        else
            complain(kChangedNotice, detail);
    } else {
        // A file of its own, so that nothing done to the save (cut short by a tool where it stands, say) is done to it.
        if (mayCopy)
            saves::replaceWith(backupOf(file), current.bytes);
        return;
    }
    lastSeen[name] = {.file = current, .isKept = true};
}

} // namespace vork
