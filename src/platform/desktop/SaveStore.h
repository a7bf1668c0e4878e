#pragma once

#include "data/StringMap.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace vork {

/// The save folder cannot be used. The message is meant for the player.
class SaveFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Documents as files in one folder, which it locks against other games. `<name>.json` is only ever replaced whole,
/// by a file that is already on the disk, and the one before it stays as `<name>.json.bak`. A file that cannot be
/// read is moved aside to `<name>.json.damaged-N`, so nothing of the player's is overwritten.
class SaveStore {
public:
    /// Told of trouble: a line for the player, and one that names the file and the cause.
    using Complaint = std::function<void(const std::string& notice, const std::string& detail)>;

    /// Throws `SaveFolderError`.
    SaveStore(std::filesystem::path folder, Complaint complain);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    /// The newest good copy; nothing when there is none.
    std::optional<StringMap> load(const std::string& name);
    /// When this fails it complains, and the files keep what was saved before.
    void save(const std::string& name, const StringMap& members);

private:
    std::optional<StringMap> readOrSetAside(const std::filesystem::path& file);
    void replace(const std::filesystem::path& file, const StringMap& members);

    std::filesystem::path folder;
    Complaint complain;
    /// The open folder, which carries the lock.
    int folderHandle = -1;
};

} // namespace vork
