#pragma once

#include "data/StringMap.h"
#include "platform/desktop/Handle.h"
#include "platform/desktop/SaveChoice.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vork {

/// The save folder cannot be used. The message is meant for the player.
class SaveFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The name under which the desktop host keeps its own settings in the store.
inline constexpr char kSettingsDocument[] = "settings";

/// Documents as files in one folder, which it locks against other games. `<name>.json` is only ever replaced whole,
/// by a file that is already on the disk, and the sound one before it stays as `<name>.json.bak`; the document as the
/// game began with it stays as `<name>.json.start` until the next game begins. A file that is not
/// sound is kept aside as `<name>.json.damaged-N`, so nothing of the player's is overwritten or deleted; so is a file
/// that was put in the place of a save while the game ran.
class SaveStore {
public:
    /// Told of trouble: a line for the player, and one that names the file and the cause.
    using Complaint = std::function<void(const std::string& notice, const std::string& detail)>;

    /// The documents that the game keeps.
    static std::vector<std::string> gameDocuments();

    /// Throws `SaveFolderError`, and `saves::SaveUnreadableError` when the system will not let a file of one of the
    /// documents be read. Other files in the folder are not the store's concern.
    SaveStore(
        std::filesystem::path folder, Complaint complain = [](const std::string&, const std::string&) {},
        const std::vector<std::string>& documents = gameDocuments());
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    /// Tells later trouble to this one instead.
    void complainTo(Complaint complaint) { complain = std::move(complaint); }

    /// The newest sound progress; nothing when there is none.
    std::optional<StringMap> load(const std::string& name);
    /// When this fails it complains, and the files keep what was saved before; the next save that succeeds, of any
    /// document, tries it again.
    void save(const std::string& name, const StringMap& members);

private:
    /// False when it failed, and has complained.
    bool write(const std::string& name, const StringMap& members);
    /// What the file of the document holds once it is loaded: as it was read, unless the load mended it.
    void rememberAfterLoad(const std::string& name, saves::Found asRead, bool isMended);
    std::filesystem::path fileOf(const std::string& name) const;
    void checkEverySaveReads(const std::vector<std::string>& documents) const;
    /// Tells what was wrong, and where the file is kept.
    std::string setAside(const std::filesystem::path& file, const saves::Judged& judged, bool keepFile);
    /// Tells the player, with what the loads before told, as one notice replaces another on the screen.
    void tell(const std::string& notice, const std::string& detail);
    /// Keeps the document as this game began with it, before the game's first save of it replaces anything.
    void keepAtStart(const std::string& name);
    /// False when another game has taken the folder over.
    bool holdFolder();
    /// Opens and locks the folder at its name, which is not the one held: false when another game holds its lock.
    bool lockAgain(const struct stat& held);
    void replace(const std::string& name, const std::string& bytes);
    /// Keeps aside the file at the document's name that is not to be replaced: one not sound, or not the one that
    /// this game last loaded or saved. Otherwise it becomes the copy, if it may.
    void keepCurrent(const std::string& name, bool mayCopy);
    /// Keeps aside the file at the document's name, which holds members that the game's save of it leaves out as too
    /// long, and tells the player.
    void keepWhole(const std::string& name, const std::vector<std::string>& leftOut);

    std::filesystem::path folder;
    Complaint complain;
    /// The open folder, which carries the lock.
    saves::Handle folderHandle;
    /// Documents whose save was repaired or restored from a repaired copy, and so must not become the copy.
    std::set<std::string> notToBeCopied;
    /// Documents loaded since the store was opened, and those to be kept as they began before they are first saved.
    std::set<std::string> loaded;
    std::map<std::string, StringMap> toKeepAtStart;
    struct Seen {
        saves::Found file;
        /// Kept aside already, by a save that then failed.
        bool isKept = false;
    };
    /// What the file of each document held when this game last loaded, saved or kept it.
    std::map<std::string, Seen> lastSeen;
    /// Documents that have grown too large to be written whole during this game.
    std::set<std::string> grewTooLarge;
    /// What the loads have told the player.
    std::vector<std::string> toldAtStart;
    /// What the saves that failed were to write.
    std::map<std::string, StringMap> unsaved;
    /// Another game took the folder over.
    bool stopped = false;
    /// Why the folder could not be locked as the store was opened, for the log; the first load tells the player.
    std::optional<std::string> unguarded;
};

} // namespace vork
