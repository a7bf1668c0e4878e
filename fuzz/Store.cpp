// Any bytes as the player's save and its backup, and what the save store then loads, sets aside and saves.

#include "Fuzzing.h"
#include "host/Json.h"
#include "platform/desktop/SaveStore.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

using namespace vork;

namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "user";

std::string contentOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Files are compared by content without their names, so one that was renamed still counts as kept,
// and two with equal bytes count twice.
std::multiset<std::string> contentsOf(const fs::path& folder) {
    std::multiset<std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        contents.insert(contentOf(entry.path()));
    return contents;
}

bool keeps(const std::multiset<std::string>& after, const std::multiset<std::string>& before) {
    return std::includes(after.begin(), after.end(), before.begin(), before.end());
}

/// The bytes without the mark that an editor may put in front.
std::string_view unmarked(const std::string& bytes) {
    return std::string_view(bytes).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

/// A sound document: one JSON object of text members, each given once, and nothing after it. Nothing when the bytes
/// are not one.
std::optional<StringMap> soundMembers(const std::string& bytes) {
    const std::string_view text = unmarked(bytes);
    json::Parsed parsed = json::readLeading(text);
    // The search starts where the object ended, so white space after it passes, while {"a":"1"} x
    // is turned down for its x.
    if (!parsed.error.empty() || parsed.skippedSome || !parsed.firstRepeated.empty() ||
        text.find_first_not_of(" \t\n\r", parsed.end) != std::string_view::npos)
        return std::nullopt;
    return std::move(parsed.members);
}

} // namespace

void fuzz::store(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const bool hasSave = bytes.takeBool();
    const bool hasBackup = bytes.takeBool();
    // The backup ends at a lone backslash and the save takes whatever is left, so the save must be
    // taken last.
    const std::string backup = bytes.takeText();
    const std::string save = bytes.takeRest();

    const test::TempDir folder;
    const fs::path file = folder.path() / (std::string(kName) + ".json");
    // `+=` appends to the name without a separator: user.json gives user.json.bak.
    const fs::path backupFile = fs::path(file) += ".bak";
    if (hasSave)
        write(file, save);
    if (hasBackup)
        write(backupFile, backup);
    const auto before = contentsOf(folder.path());

    int complaints = 0;
    SaveStore saves(folder.path(), [&](const std::string& notice, const std::string& detail) {
        // The backup's name contains the save's, so a complaint that names either file passes.
        require(!notice.empty() && detail.find(file.filename().string()) != std::string::npos,
                "a complaint tells the player and names the file");
        ++complaints;
    });
    const std::optional<StringMap> loaded = saves.load(kName);
    require(keeps(contentsOf(folder.path()), before), "no byte of a save or its backup is lost in loading");
    const bool saveIsSound = hasSave && soundMembers(save);
    // A save that is neither sound nor malformed falls through both branches: no claim is made
    // here on what it loads as.
    if (saveIsSound)
        require(loaded == soundMembers(save), "a sound save loads as it is");
    else if (hasSave && json::readLeading(unmarked(save)).isMalformed && hasBackup && soundMembers(backup))
        require(loaded == soundMembers(backup), "a save that is not JSON gives way to a sound backup");
    // A file that is not there counts as sound. With no save and a sound backup this is true, yet
    // `restored` still demands a complaint; with neither file there must be none.
    const bool allSound = (!hasSave || saveIsSound) && (!hasBackup || soundMembers(backup));
    const bool restored = !hasSave && hasBackup;
    require((complaints > 0) == (!allSound || restored),
            "the player is told of every file that is not sound and of a save restored, and of nothing else");

    StringMap next = loaded.value_or(StringMap{});
    // Up to eight arbitrary bytes become a name and the backup's bytes its value, so saving meets
    // names and texts of any kind, an empty name among them.
    next[save.substr(0, 8)] = backup;
    // Read between loading and saving, because the backup must match the file as it stood just
    // before the new save.
    const std::string current = fs::exists(file) ? contentOf(file) : "";
    saves.save(kName, next);
    require(saves.load(kName) == next, "what is saved loads as it is");
    require(!saveIsSound || contentOf(backupFile) == current, "a sound save before is kept as the backup");
}
