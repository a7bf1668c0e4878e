// Saves that the player, a broken disk or another program could have left, each met by two starts of the game.

#include "platform/desktop/DesktopHost.h"

#include "engine/files/Settings.h"
#include "host/DesktopGame.h"
#include "host/JniDataManager.h"
#include "host/Json.h"
#include "platform/desktop/SaveFiles.h"
#include "support/TestName.h"
#include "support/Watched.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <sstream>

namespace vork::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

constexpr char kSave[] = "userinfo4_6.json";
constexpr char kCopy[] = "userinfo4_6.json.bak";
constexpr char kStart[] = "userinfo4_6.json.start";
constexpr char kCounts[] = "levelCount.json";

std::string saved(const StringMap& members) {
    return json::write(members) + "\n";
}

/// A level-12 player, as the game writes one.
const std::string kGood = saved({{"passLevel", "12"}, {"diamond", "300"}});
const std::string kDeep = std::string(100'000, '[') + std::string(100'000, ']');

void makePipe(const fs::path& file) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
}

struct BadSave {
    const char* what;
    /// Nothing leaves the file out.
    std::optional<std::string> save;
    std::optional<std::string> copy = kGood;
    int level = 12;
    int diamonds = 300;
    /// What the first start tells the player; the second tells nothing.
    const char* told = "the copy before it";
    /// Bytes that some file must still hold after each start.
    std::string kept = kGood;
    std::function<void(const fs::path& folder)> prepare = {};
    /// The host's setting "curPass".
    int lastLevel = 0;
};

const std::string kMarked = "\xEF\xBB\xBF" + saved({{"passLevel", "14"}, {"diamond", "5"}});
const std::string kTrailed =
    saved({{"passLevel", "14"}, {"diamond", "5"}}) + std::string(1, '\0') + R"({"passLevel":"1"})";
const std::string kTrailedCounts = saved({{"Level_Win_2", "5"}}) + std::string(1, '\0') + "{}";
const std::string kBadUtf8 = saved({{"passLevel", "1\xC0\xAF"}, {"diamond", "300"}});

const BadSave kBadSaves[] = {
    {"an empty object", "{}"},
    {"only other members", R"({"foo":"bar"})"},
    {"no level", R"({"diamond":"300"})"},
    {"an empty level", R"({"passLevel":"","diamond":"300"})"},
    {"a level that is no number", R"({"passLevel":"abc","diamond":"9"})"},
    {"a negative level", R"({"passLevel":"-5","diamond":"9"})"},
    {"a level of 20 digits", R"({"passLevel":"99999999999999999999","diamond":"9"})"},
    {"a level of 0", R"({"passLevel":"0","diamond":"9"})"},
    {"a level that is not text", R"({"passLevel":12,"diamond":"9"})"},
    {"a level in broken UTF-8", kBadUtf8},
    {"a member given twice", R"({"passLevel":"1","diamond":"9","passLevel":"12"})"},
    {"an empty file", ""},
    {"a file cut short", kGood.substr(0, 10)},
    {"nesting deeper than any stack", kDeep},
    {"a wrapped save", R"({"user":{"passLevel":"12"}})"},
    {"50 MB", R"({"passLevel":"14","x":")" + std::string(50 << 20, 'x') + "\"}"},
    {"a folder", std::nullopt, kGood, 12, 300, "the copy before it", kGood,
     [](const fs::path& folder) { fs::create_directories(folder / kSave / "inside"); }},
    {"a pipe", std::nullopt, kGood, 12, 300, "the copy before it", kGood,
     [](const fs::path& folder) { makePipe(folder / kSave); }},
    {"a link to an endless file", std::nullopt, kGood, 12, 300, "the copy before it", kGood,
     [](const fs::path& folder) { fs::create_symlink("/dev/zero", folder / kSave); }},
    {"a link that leads round in a circle", std::nullopt, kGood, 12, 300, "the copy before it", kGood,
     [](const fs::path& folder) { fs::create_symlink(kSave, folder / kSave); }},
    {"missing, beside its copy", std::nullopt, kGood, 12, 300, "Your save was missing"},

    // A save with a few bad members keeps the others, unless the copy got further. A bad amount is read as the game
    // reads any number; a member that is no text counts as missing.
    {"a purse that is a number, with no copy", R"({"diamond":77,"passLevel":"12"})", std::nullopt, 12, 50, "mended",
     R"({"diamond":77,"passLevel":"12"})"},
    {"a purse that is no amount, ahead of its copy", R"({"diamond":"5x","passLevel":"14"})", kGood, 14, 5, "mended",
     R"({"diamond":"5x","passLevel":"14"})"},
    {"a purse that is no amount, behind its copy", R"({"diamond":"x","passLevel":"3"})", kGood, 12, 300,
     "which had got further"},
    // Deeper than any document nests, even within a member, is refused before it costs anything.
    {"deep nesting in one member", R"({"passLevel":"14","deep":)" + kDeep + "}", kGood, 12, 300, "could not be read",
     R"({"passLevel":"14","deep":)" + kDeep + "}"},
    {"a purse nested a little", R"({"passLevel":"14","diamond":[["5"]]})", kGood, 14, 50, "mended"},
    // What follows the object is kept aside with the file, and the object played on.
    {"a NUL and more after the object", kTrailed, kGood, 14, 5, "Parts of your save that the game could not use",
     kTrailed},
    {"text after the object", kMarked + "and a note", kGood, 14, 5, "Parts of your save that the game could not use",
     kMarked + "and a note"},
    {"a member that the game does not read", R"({"passLevel":"14","diamond":"5","notes":"mine"})", kGood, 14, 5,
     "Parts of your save that the game could not use", R"({"passLevel":"14","diamond":"5","notes":"mine"})"},
    {"a byte order mark", kMarked, kGood, 14, 5, "", kMarked},

    // The copy, and both.
    {"a damaged copy", kGood, "{", 12, 300, "The copy before your save could not be read"},
    {"a copy that is a folder", kGood, std::nullopt, 12, 300, "The copy before your save could not be read", kGood,
     [](const fs::path& folder) { fs::create_directories(folder / kCopy / "inside"); }},
    {"both damaged", "{", "[]", 1, 50, "a new game begins", "{"},
    {"both damaged, with a sound copy from the last start", "{", "[]", 12, 300,
     "the copy kept when the last game began", kGood,
     [](const fs::path& folder) { writeFile(folder / kStart, kGood); }},
    {"both damaged, with a copy from the last start that is behind the repaired save", "{",
     R"({"passLevel":"14","diamond":"x"})", 14, 0, "Some of its values have been mended",
     R"({"passLevel":"14","diamond":"x"})", [](const fs::path& folder) { writeFile(folder / kStart, kGood); }},
    {"a damaged copy from the last start", kGood, kGood, 12, 300, "kept when the last game began could not be read",
     kGood, [](const fs::path& folder) { writeFile(folder / kStart, "{"); }},
    {"a damaged save with a repaired copy", "{", R"({"passLevel":"12","diamond":"1.5"})", 12, 1,
     "Some of its values have been mended", R"({"passLevel":"12","diamond":"1.5"})"},
    {"a damaged save with a copy that holds more than the game reads", "{",
     R"({"passLevel":"12","diamond":"1","notes":"mine"})", 12, 1, "Parts of it that the game could not use",
     R"({"passLevel":"12","diamond":"1","notes":"mine"})"},

    // The other documents.
    {"damaged win counts", kGood, std::nullopt, 12, 300, "could not be read", saved({{"Level_Win_2", "5"}}),
     [](const fs::path& folder) {
         writeFile(folder / kCounts, R"({"Level_Win_2":"5","Level_Win_2":"6"})");
         writeFile(folder / (std::string(kCounts) + ".bak"), saved({{"Level_Win_2", "5"}}));
     }},
    {"win counts with a NUL and more after them", kGood, std::nullopt, 12, 300, "Parts of your count of wins",
     kTrailedCounts, [](const fs::path& folder) { writeFile(folder / kCounts, kTrailedCounts); }},
    {"win counts that are no amounts", kGood, std::nullopt, 12, 300, "mended", R"({"Level_Win_2":"x"})",
     [](const fs::path& folder) { writeFile(folder / kCounts, R"({"Level_Win_2":"x"})"); }},
    {"garbage in the settings", kGood, kGood, 12, 300, "Some values in your settings made no sense, so the copy",
     "curPass 12\n",
     [](const fs::path& folder) {
         writeFile(folder / "settings.txt", "curPass \xFF\xFE\ncurPassLevel x\n\x01");
         writeFile(folder / "settings.txt.bak", "curPass 12\n");
     },
     12},
    {"settings given twice", kGood, kGood, 12, 300, "Your settings could not be read, so it starts afresh",
     "curPass 3\ncurPass 12\n",
     [](const fs::path& folder) { writeFile(folder / "settings.txt", "curPass 3\ncurPass 12\n"); }},
    {"settings with one line that is no number", kGood, kGood, 12, 300, "Some values in your settings",
     "curPass 7\ncurPassLevel -\n",
     [](const fs::path& folder) { writeFile(folder / "settings.txt", "curPass 7\ncurPassLevel -\n"); }, 7},
    {"a folder in the way of the next save", kGood, kGood, 12, 300, "", kGood,
     [](const fs::path& folder) { fs::create_directories(folder / (std::string(kSave) + ".tmp") / "inside"); }},
    {"a folder in the way of the next copy", kGood, std::nullopt, 12, 300, "", kGood,
     [](const fs::path& folder) { fs::create_directories(folder / (std::string(kCopy) + ".tmp") / "inside"); }},
};

/// Two starts of the game on one save folder.
class Starts : public DesktopGame {
protected:
    /// As the game soon does.
    static void commit() {
        documents().commitDataToFile(kUserDocument);
        documents().commitDataToFile(kLevelCountDocument);
    }

    bool somethingHolds(const std::string& bytes) const {
        for (const auto& entry :
             fs::recursive_directory_iterator(folder.path(), fs::directory_options::skip_permission_denied))
            if (entry.is_regular_file() && readFile(entry.path()) == bytes)
                return true;
        return false;
    }
};

class BadSaves : public Starts, public testing::WithParamInterface<BadSave> {};

std::string levelIn(const fs::path& file) {
    return json::read(readFile(file)).members["passLevel"];
}

TEST_F(Starts, AGameThatSavesBadProgressTwiceLeavesTheProgressItBeganWith) {
    writeFile(folder.path() / kSave, kGood);
    start();
    // A fault of the game.
    data().setNumber(UserDataKey::PassLevel, 1);
    commit();
    commit();
    EXPECT_EQ(levelIn(folder.path() / kSave), "1");
    EXPECT_EQ(levelIn(folder.path() / kCopy), "1");
    EXPECT_EQ(readFile(folder.path() / kStart), kGood);

    // The next game plays on from the sound save, and its start does not replace the copy that went further.
    start();
    EXPECT_EQ(data().number(UserDataKey::PassLevel), 1);
    commit();
    EXPECT_EQ(readFile(folder.path() / kStart), kGood);

    writeFile(folder.path() / kSave, "{");
    writeFile(folder.path() / kCopy, "{");
    start();
    EXPECT_EQ(data().number(UserDataKey::PassLevel), 12);
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("the copy kept when the last game began was loaded")));
    commit();
    start();
    EXPECT_EQ(data().number(UserDataKey::PassLevel), 12);
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Starts, EachDocumentMendedAtOneStartIsInTheNoticeLeftOnTheScreen) {
    writeFile(folder.path() / kSave, "{");
    writeFile(folder.path() / kCopy, kGood);
    writeFile(folder.path() / "settings.txt", "curPass x\n");
    writeFile(folder.path() / "settings.txt.bak", "curPass 12\n");
    start();
    ASSERT_THAT(toasts, Not(IsEmpty()));
    EXPECT_THAT(toasts.back(), AllOf(HasSubstr("Your save could not be read, so the copy before it was loaded."),
                                     HasSubstr("Some values in your settings made no sense")));
    EXPECT_EQ(settings::getInt("curPass"), 12);
    toasts.clear();
    commit();
    start();
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(Starts, AValueWithControlCharactersIsQuotedWholeAndEscapedInWhatTheGameTells) {
    writeFile(folder.path() / kSave, R"({"passLevel":"1\u00003","diamond":"9\u0007\"\\"})");
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first start" : "the second start");
        start();
        EXPECT_EQ(data().number(UserDataKey::PassLevel), 1);
        if (first) {
            EXPECT_THAT(log::problems(), Contains(AllOf(HasSubstr(R"("passLevel" is "1\u00003", not a whole number)"),
                                                        HasSubstr(R"("diamond" is "9\u0007\"\\", which the game)"),
                                                        HasSubstr("It is kept as userinfo4_6.json.damaged-1"))));
        }
        for (const std::string& line : log::problems())
            EXPECT_EQ(std::ranges::count_if(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; }), 0)
                << line;
        log::clearProblems();
        commit();
    }
}

TEST_P(BadSaves, LoseNothingThatASoundCopyHeld) {
    const BadSave& bad = GetParam();
    if (bad.save)
        writeFile(folder.path() / kSave, *bad.save);
    if (bad.copy)
        writeFile(folder.path() / kCopy, *bad.copy);
    if (bad.prepare)
        bad.prepare(folder.path());

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first start" : "the second start");
        start();
        EXPECT_EQ(data().number(UserDataKey::PassLevel), bad.level);
        EXPECT_EQ(data().number(UserDataKey::Diamond), bad.diamonds);
        if (first && *bad.told)
            EXPECT_THAT(toasts, Contains(HasSubstr(bad.told)));
        else
            EXPECT_THAT(toasts, IsEmpty());
        EXPECT_TRUE(somethingHolds(bad.kept));
        toasts.clear();
        EXPECT_EQ(settings::getInt("curPass"), bad.lastLevel);
        commit();
        settings::setInt("curPassLevel", first ? 2 : 3);
        EXPECT_THAT(toasts, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, BadSaves, testing::ValuesIn(kBadSaves),
                         [](const auto& info) { return testName(info.param.what); });

/// Who owns nothing here.
constexpr uid_t kNobody = 65534;

/// Files that the player may not read or write. The game starts as a player who does not own them.
struct ForbiddenSave {
    const char* what;
    std::optional<std::string> save;
    std::optional<std::string> copy = kGood;
    /// 0 when the game refuses to start.
    int level = 12;
    /// What each start tells the player: the refusal, or a part of every notice.
    std::vector<std::string> told;
    /// Takes the rights away once the files are written.
    std::function<void(const fs::path& folder)> forbid;
};

bool isRoot() {
    return ::geteuid() == 0;
}

/// The file is another's, and only its owner may read it.
void ownedByAnother(const fs::path& file) {
    if (isRoot()) {
        ASSERT_EQ(::chown(file.parent_path().c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(file, isRoot() ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
}

void forbidAll(const fs::path& file) {
    fs::permissions(file, fs::perms::none);
}

void readOnly(const fs::path& folder) {
    // The folder stays its owner's, and the player is not that owner.
    if (!isRoot())
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
}

/// Runs as a player who is not root, as root may read and write whatever it likes. Nothing when that fails.
bool becomeAnotherPlayer() {
    return !isRoot() || (::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                         ::setresuid(kNobody, kNobody, kNobody) == 0);
}

/// What `run` gives, run in a process of its own.
std::string inAnotherProcess(const std::function<std::string()>& run) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::string got = run();
        ::_exit(::write(pipe[1], got.data(), got.size()) == static_cast<ssize_t>(got.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string got;
    char chunk[4096];
    for (ssize_t count = 0; (count = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
        got.append(chunk, static_cast<std::size_t>(count));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << got;
    return got;
}

/// Each file's name, its type and the hash of its bytes.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        const std::string bytes = fs::is_regular_file(status) ? readFile(entry.path()) : "";
        files.push_back(fmt::format("{} {} {:x}", entry.path().filename().string(), static_cast<int>(status.type()),
                                    std::hash<std::string>()(bytes)));
    }
    std::ranges::sort(files);
    return files;
}

const ForbiddenSave kForbiddenSaves[] = {
    {"a save of another owner",
     kGood,
     kGood,
     0,
     {"Cannot read the save ", "userinfo4_6.json (Permission denied)"},
     [](const fs::path& folder) { ownedByAnother(folder / kSave); }},
    {"a copy of another owner",
     kGood,
     kGood,
     0,
     {"Cannot read the save ", "userinfo4_6.json.bak (Permission denied)"},
     [](const fs::path& folder) { ownedByAnother(folder / kCopy); }},
    {"a read-only folder with a damaged save",
     "{",
     kGood,
     12,
     {"Your save could not be read, so the copy before it was loaded.", "Your progress could not be saved."},
     readOnly},
};

class ForbiddenSaves : public Starts, public testing::WithParamInterface<ForbiddenSave> {
protected:
    /// Starts and commits as a player who owns none of the files, and gives what that player got.
    std::string startAsAnotherPlayer() {
        return inAnotherProcess([this] { return startAndTell(); });
    }

private:
    /// The level, then each toast on a line of its own; or what the refusal says.
    std::string startAndTell() {
        if (!becomeAnotherPlayer())
            return "cannot become another player";
        try {
            start();
            commit();
        } catch (const std::exception& refusal) {
            return fmt::format("0\n{}\n", refusal.what());
        }
        std::string got = fmt::format("{}\n", data().number(UserDataKey::PassLevel));
        for (const std::string& toast : toasts)
            got += toast + "\n";
        return got;
    }
};

TEST_P(ForbiddenSaves, AreNeitherSetAsideNorPlayedOver) {
    const ForbiddenSave& forbidden = GetParam();
    // The other player may reach the files.
    fs::permissions(folder.path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    fs::permissions(assets.path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    if (forbidden.save)
        writeFile(folder.path() / kSave, *forbidden.save);
    if (forbidden.copy)
        writeFile(folder.path() / kCopy, *forbidden.copy);
    forbidden.forbid(folder.path());
    const std::vector<std::string> before = listing(folder.path());

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first start" : "the second start");
        std::istringstream got(startAsAnotherPlayer());
        int level = -1;
        got >> level;
        EXPECT_EQ(level, forbidden.level) << got.str();
        for (const std::string& told : forbidden.told)
            EXPECT_THAT(got.str(), HasSubstr(told));
        if (forbidden.level == 0) {
            EXPECT_THAT(got.str(), HasSubstr(folder.path().string()));
        }
        // Nothing was moved, written or made, and the good progress is where it was.
        EXPECT_EQ(listing(folder.path()), before);
        EXPECT_TRUE(somethingHolds(kGood));
    }
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
}

INSTANTIATE_TEST_SUITE_P(Saves, ForbiddenSaves, testing::ValuesIn(kForbiddenSaves),
                         [](const auto& info) { return testName(info.param.what); });

// A save that the system stops letting the game read while it runs is never written over, and what the game tells and
// logs says what it does then: at a save in play it plays on and saves again once it may read the file; at the loading
// it saves nothing that game; at the start it does not begin.
TEST_F(Starts, ASaveThatTurnsUnreadableIsLeftAsItWasAndTheGameSaysWhatItDoesThen) {
    const fs::path save = folder.path() / kSave;
    writeFile(save, kGood);
    fs::permissions(assets.path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    if (isRoot()) {
        ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(save.c_str(), kNobody, kNobody), 0);
    }
    const auto mayReadAgain = [&] { fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write); };
    const auto addDiamonds = [] { JniDataManager::updateUserInfo(static_cast<int>(UserDataKey::Diamond), 1, "5"); };
    const std::string got = inAnotherProcess([&] {
        if (!becomeAnotherPlayer())
            return std::string("cannot become another player");
        // The notice left on the screen, what the log says, and how many diamonds the save holds then.
        const auto told = [&](const char* when) {
            std::string lines = fmt::format("{}:\n{}\n", when, toasts.empty() ? "" : toasts.back());
            for (const std::string& line : log::problems())
                lines += line + "\n";
            toasts.clear();
            log::clearProblems();
            return lines + fmt::format("saved {}\n", json::read(readFile(save)).members["diamond"]);
        };
        start();
        forbidAll(save);
        addDiamonds();
        mayReadAgain();
        addDiamonds();
        std::string report = told("in play");
        start([&] { forbidAll(save); });
        mayReadAgain();
        addDiamonds();
        report += told("at the loading");
        forbidAll(save);
        try {
            start();
        } catch (const std::exception& refusal) {
            report += fmt::format("refused: {}\n", refusal.what());
        }
        return report;
    });
    const std::string cause = fmt::format("Cannot read the save {} (Permission denied)", save.string());
    EXPECT_EQ(got, fmt::format("in play:\n"
                               "Your progress could not be saved. Check the disk and the save folder.\n"
                               "cannot save {0}: {1}, so it is left as it was, and the next save tries again\n"
                               "saved 310\n"
                               "at the loading:\n"
                               "Your save could not be read, so this game will save nothing.\n"
                               "{1}, so this game saves nothing\n"
                               "saved 310\n"
                               "refused: {1}, so Vork stops without changing anything.\n",
                               save.string(), cause));
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
}

// Amounts and texts as the game reads them. An amount in the game's own form is sound; any other is read as the game
// reads a number, once, with a word to the player. An escaped NUL is a character of the text like any other.

/// The save folder inside a folder of the player's, beside a file and a link that are not the game's.
class WholeValues : public Starts {
protected:
    WholeValues() {
        saveFolder = folder.path() / "saves";
        fs::create_directories(saveFolder);
        writeFile(folder.path() / "notes.txt", "the player's own");
        fs::create_symlink("notes.txt", folder.path() / "notes.link");
    }

    /// Each thing beside the save folder, and the folder itself: its name, its type and its bytes.
    std::vector<std::string> outside() const { return listing(folder.path()); }

    /// The player's values as the game holds them, and as its save then holds them.
    void expectValues(const StringMap& values) const {
        const StringMap held = data().getUserOrginData();
        const StringMap savedBack = json::read(readFile(saveFolder / kSave)).members;
        for (const auto& [name, text] : values) {
            EXPECT_EQ(textOf(held, name), text) << name;
            EXPECT_EQ(textOf(savedBack, name), text) << name << " as saved";
        }
    }
};

struct WholeValue {
    const char* what;
    std::string save;
    std::optional<std::string> copy = kGood;
    std::optional<std::string> start = std::nullopt;
    int level = 14;
    /// Members as the game goes on with them and saves them back.
    StringMap values;
    /// What the first start tells the player; the second tells nothing.
    const char* told = "";
    /// Bytes that some file must still hold after each start; the save's when empty.
    std::string kept;
};

const std::string kTie = saved({{"diamond", "110"}, {"passLevel", "12"}});
constexpr char kMended[] = "Some values in your save made no sense and have been mended.";

const WholeValue kWholeValues[] = {
    {.what = "a negative purse",
     .save = saved({{"diamond", "-5"}, {"passLevel", "14"}}),
     .values = {{"diamond", "-5"}}},
    {.what = "the ends of an int",
     .save = saved({{"diamond", "2147483647"}, {"key", "-2147483648"}, {"passLevel", "14"}}),
     .values = {{"diamond", "2147483647"}, {"key", "-2147483648"}}},
    {.what = "a purse after spaces",
     .save = R"({"diamond":" 12","passLevel":"14"})",
     .values = {{"diamond", "12"}},
     .told = kMended},
    {.what = "a purse before letters",
     .save = R"({"diamond":"12abc","passLevel":"14"})",
     .values = {{"diamond", "12"}},
     .told = kMended},
    {.what = "a purse with a plus",
     .save = R"({"diamond":"+7","passLevel":"14"})",
     .values = {{"diamond", "7"}},
     .told = kMended},
    {.what = "amounts beyond an int and without digits",
     .save = R"({"diamond":"-99999999999","key":"2147483648","passLevel":"14","xiancao":"abc"})",
     .values = {{"diamond", "-2147483648"}, {"key", "2147483647"}, {"xiancao", "0"}},
     .told = kMended},
    // Below 1 it would keep the player out of every level but the first.
    {.what = "an energy limit below 1",
     .save = R"({"max_power":"-21","passLevel":"14","power":"-3"})",
     .values = {{"max_power", "5"}, {"power", "-3"}},
     .told = kMended},

    // Of a repaired save and a sound copy that got as far, the copy wins.
    {.what = "a tie with the copy",
     .save = R"({"diamond":"12abc","passLevel":"12"})",
     .copy = kTie,
     .start = kTie,
     .level = 12,
     .values = {{"diamond", "110"}},
     .told = "Some values in your save made no sense, so the copy before it, which had got as far, was loaded.",
     .kept = kTie},
    {.what = "a tie with the copy from the last start",
     .save = R"({"diamond":"12abc","passLevel":"12"})",
     .copy = "{",
     .start = kTie,
     .level = 12,
     .values = {{"diamond", "110"}},
     .told = "so the copy kept when the last game began, which had got as far, was loaded.",
     .kept = kTie},
    {.what = "a damaged save with a repaired copy tied with the copy from the last start",
     .save = "{",
     .copy = R"({"diamond":"12abc","passLevel":"12"})",
     .start = kTie,
     .level = 12,
     .values = {{"diamond", "110"}},
     .told = "Your save could not be read, so the copy kept when the last game began was loaded.",
     .kept = kTie},
    {.what = "a damaged save with a copy behind the copy from the last start",
     .save = "{",
     .copy = saved({{"diamond", "5"}, {"passLevel", "5"}}),
     .start = kGood,
     .level = 12,
     .values = {{"diamond", "300"}},
     .told = "Your save could not be read, so the copy kept when the last game began was loaded.",
     .kept = kGood},

    // An escaped NUL is no end of the text.
    {.what = "a level with a NUL",
     .save = R"({"diamond":"5","passLevel":"1\u00002"})",
     .level = 12,
     .values = {{"diamond", "300"}},
     .told = "Some values in your save made no sense, so the copy before it, which had got further, was loaded.",
     .kept = kGood},
    {.what = "a damaged save with a copy whose level holds a NUL",
     .save = "{",
     .copy = R"({"diamond":"5","passLevel":"1\u00002"})",
     .start = kGood,
     .level = 12,
     .values = {{"diamond", "300"}},
     .told = "Your save could not be read, so the copy kept when the last game began was loaded.",
     .kept = kGood},
    {.what = "a text with a NUL",
     .save = R"({"diamond":"300","id":"a\u0000b","passLevel":"12"})",
     .level = 12,
     .values = {{"id", std::string("a\0b", 3)}, {"diamond", "300"}}},
};

class WholeValuesTest : public WholeValues, public testing::WithParamInterface<WholeValue> {};

TEST_P(WholeValuesTest, AreReadAsTheGameReadsThem) {
    const WholeValue& value = GetParam();
    writeFile(saveFolder / kSave, value.save);
    if (value.copy)
        writeFile(saveFolder / kCopy, *value.copy);
    if (value.start)
        writeFile(saveFolder / kStart, *value.start);
    const std::vector<std::string> before = outside();

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first start" : "the second start");
        start();
        EXPECT_EQ(data().number(UserDataKey::PassLevel), value.level);
        if (first && *value.told)
            EXPECT_THAT(toasts, ElementsAre(HasSubstr(value.told)));
        else
            EXPECT_THAT(toasts, IsEmpty());
        EXPECT_TRUE(somethingHolds(value.kept.empty() ? value.save : value.kept));
        toasts.clear();
        commit();
        EXPECT_THAT(toasts, IsEmpty());
        expectValues(value.values);
        EXPECT_EQ(outside(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, WholeValuesTest, testing::ValuesIn(kWholeValues),
                         [](const auto& info) { return testName(info.param.what); });

TEST_F(WholeValues, HostPushesAddWithoutAFloorAndSubtractDownToNothing) {
    writeFile(saveFolder / kSave, saved({{"diamond", "120"}, {"passLevel", "12"}, {"xiancao", "3"}}));
    const std::vector<std::string> before = outside();
    start();
    // Subtracting a negative adds; a subtraction that leaves a negative would store 0.
    JniDataManager::updateUserInfo(101, 2, "-5");
    JniDataManager::updateUserInfo(101, 1, "-500");
    JniDataManager::updateUserInfo(110, 1, " 12");
    JniDataManager::updateUserInfo(110, 1, "12abc");
    JniDataManager::updateUserInfo(112, 2, "999");
    const StringMap pushed = {{"diamond", "-375"}, {"xiancao", "27"}, {"key", "0"}};
    expectValues(pushed);

    start();
    EXPECT_EQ(data().number(UserDataKey::PassLevel), 12);
    EXPECT_THAT(toasts, IsEmpty());
    commit();
    expectValues(pushed);
    EXPECT_EQ(outside(), before);
}

/// Files that stand where the game writes, or that take a save's place while it runs. Each is met by two games of a
/// player who owns the save folder but nothing that another left in it, and nothing outside it changes.
struct FileInTheWay {
    const char* what;
    /// Makes the files, beside a sound save and copy, in the save folder and outside it.
    std::function<void(const fs::path& folder, const fs::path& outside)> prepare;
    /// While the first game runs, before it saves.
    std::function<void(const fs::path& folder, const fs::path& outside)> duringPlay = {};
    /// What each game tells the player; nothing when empty.
    const char* told = "";
    const char* toldAgain = "";
    /// What no notice may say.
    const char* untold = "";
    /// What the first game's log names.
    const char* logged = "";
    /// Bytes that some file in the folder holds after each game, besides the good progress.
    std::vector<std::string> kept = {};
    /// Whether the player may write in the save folder.
    bool mayWrite = true;
};

const std::string kNotes = "the player's own notes";
const std::string kLeftByRoot = "left by a game run as another user";
/// A backup that the player brings back, and one from long ago.
const std::string kLevel20 = saved({{"passLevel", "20"}, {"diamond", "900"}});
const std::string kLevel10 = saved({{"passLevel", "10"}, {"diamond", "5"}});

void linkToNotes(const fs::path& outside, const fs::path& link) {
    writeFile(outside / "notes.txt", kNotes);
    fs::create_symlink(outside / "notes.txt", link);
}

/// As `mv` would, by a player who may not write the file that stands there.
void putInPlace(const fs::path& file, const std::string& bytes) {
    writeFile(fs::path(file) += ".new", bytes);
    fs::rename(fs::path(file) += ".new", file);
}

void replaceByLink(const fs::path& file, const fs::path& target) {
    fs::remove(file);
    fs::create_symlink(target, file);
}

/// A pipe outside that anyone may read, as a pipe to a program would be.
void makeOpenPipe(const fs::path& file) {
    makePipe(file);
    fs::permissions(file, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
}

const FileInTheWay kFilesInTheWay[] = {
    // Left at the names that the game's temporary files once had, as by a game killed while it wrote or an attacker.
    {.what = "a stale scratch file of the save that is a link to a file outside",
     .prepare = [](const fs::path& folder,
                   const fs::path& outside) { linkToNotes(outside, folder / (std::string(kSave) + ".tmp")); },
     .kept = {kNotes}},
    {.what = "a stale scratch file of the copy kept at the start that is a link to a file outside",
     .prepare = [](const fs::path& folder,
                   const fs::path& outside) { linkToNotes(outside, folder / (std::string(kStart) + ".tmp")); },
     .kept = {kNotes}},
    {.what = "a stale scratch file of the copy that is a link to a file outside",
     .prepare = [](const fs::path& folder,
                   const fs::path& outside) { linkToNotes(outside, folder / (std::string(kCopy) + ".tmp")); },
     .kept = {kNotes}},
    {.what = "a stale scratch file that the player may not write",
     .prepare =
         [](const fs::path& folder, const fs::path&) {
             // Root's, or else the player's own without the right to write it.
             writeFile(folder / (std::string(kSave) + ".tmp"), kLeftByRoot);
             if (!isRoot())
                 fs::permissions(folder / (std::string(kSave) + ".tmp"), fs::perms::owner_read);
         },
     .kept = {kLeftByRoot}},
    {.what = "another program's file that no one may read",
     .prepare =
         [](const fs::path& folder, const fs::path&) {
             writeFile(folder / "notes.json", kNotes);
             forbidAll(folder / "notes.json");
         }},
    {.what = "another program's folder that no one may enter",
     .prepare =
         [](const fs::path& folder, const fs::path&) {
             fs::create_directories(folder / "old.json" / "inside");
             forbidAll(folder / "old.json");
         }},
    {.what = "a save that is a link to a pipe outside",
     .prepare =
         [](const fs::path& folder, const fs::path& outside) {
             makeOpenPipe(outside / "pipe");
             replaceByLink(folder / kSave, outside / "pipe");
         },
     .told = "Your save could not be read, so the copy before it was loaded. The file as it was is kept"},
    {.what = "a save that is a link into a folder that is not there",
     .prepare = [](const fs::path& folder,
                   const fs::path& outside) { replaceByLink(folder / kSave, outside / "gone" / kSave); },
     .told = "Your save was missing, so the copy before it was loaded.",
     .logged = "userinfo4_6.json was in the way of a save; it is kept as userinfo4_6.json.damaged-1"},
    {.what = "a copy that is a link to an older save outside",
     .prepare =
         [](const fs::path& folder, const fs::path& outside) {
             writeFile(outside / "older.json", kLevel10);
             replaceByLink(folder / kCopy, outside / "older.json");
         },
     .logged = "userinfo4_6.json.bak was in the way of a save; it is kept as userinfo4_6.json.bak.damaged-1",
     .kept = {kLevel10}},
    {.what = "a save replaced during play by a link to a pipe outside",
     .prepare = [](const fs::path&, const fs::path& outside) { makeOpenPipe(outside / "pipe"); },
     .duringPlay = [](const fs::path& folder,
                      const fs::path& outside) { replaceByLink(folder / kSave, outside / "pipe"); },
     .told = "Your save was changed while you played, so it is kept beside the new one."},
    {.what = "a save replaced during play by a link to a folder outside",
     .prepare = [](const fs::path&, const fs::path& outside) { fs::create_directories(outside / "box"); },
     .duringPlay = [](const fs::path& folder,
                      const fs::path& outside) { replaceByLink(folder / kSave, outside / "box"); },
     .told = "Your save was changed while you played"},
    {.what = "a sound save put in place during play",
     .prepare = [](const fs::path&, const fs::path&) {},
     .duringPlay = [](const fs::path& folder, const fs::path&) { putInPlace(folder / kSave, kLevel20); },
     .told = "Your save was changed while you played, so it is kept beside the new one.",
     .kept = {kLevel20}},
    {.what = "a damaged save put in place during play",
     .prepare = [](const fs::path&, const fs::path&) {},
     .duringPlay = [](const fs::path& folder, const fs::path&) { putInPlace(folder / kSave, "{"); },
     .told = "Your save was changed while you played",
     .kept = {"{"}},
    {.what = "a damaged save in a folder that the player may not write",
     .prepare = [](const fs::path& folder, const fs::path&) { writeFile(folder / kSave, "{"); },
     .told = "Your save could not be read, so the copy before it was loaded. Your progress could not be saved.",
     .toldAgain = "Your save could not be read, so the copy before it was loaded. Your progress could not be saved.",
     .untold = "kept",
     .kept = {"{"},
     .mayWrite = false},
};

class FilesInTheWay : public Starts, public testing::WithParamInterface<FileInTheWay> {
protected:
    FilesInTheWay() {
        // The player reaches the folders, and has the save folder as their own.
        for (const fs::path& reached : {folder.path(), outside.path(), assets.path()})
            fs::permissions(reached, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    }
    ~FilesInTheWay() override {
        // So that the folders can be removed.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.is_directory())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
    }

    struct Game {
        int level = 0;
        int diamonds = 0;
        bool heldTheGoodProgress = false;
        std::vector<std::string> toasts;
        std::vector<std::string> logged;
    };

    /// One game of the player: a start, then what happens while it runs, then a save.
    Game play(const std::function<void(const fs::path&, const fs::path&)>& duringPlay) {
        std::istringstream lines(inAnotherProcess([&] {
            if (!becomeAnotherPlayer())
                return std::string("cannot become another player");
            try {
                start();
                std::string got = fmt::format("{} {} {}\n", data().number(UserDataKey::PassLevel),
                                              data().number(UserDataKey::Diamond), somethingHolds(kGood) ? 1 : 0);
                if (duringPlay)
                    duringPlay(folder.path(), outside.path());
                commit();
                for (const std::string& toast : toasts)
                    got += "toast " + toast + "\n";
                for (const std::string& problem : log::problems())
                    got += "log " + problem + "\n";
                return got;
            } catch (const std::exception& refusal) {
                return fmt::format("0 0 0\ntoast {}\n", refusal.what());
            }
        }));
        Game game;
        lines >> game.level >> game.diamonds >> game.heldTheGoodProgress;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("toast "))
                game.toasts.push_back(line.substr(6));
            if (line.starts_with("log "))
                game.logged.push_back(line.substr(4));
        }
        return game;
    }

    TempDir outside;
};

TEST_P(FilesInTheWay, AreSetAsideAndNeitherWrittenThroughNorLost) {
    const FileInTheWay& way = GetParam();
    writeFile(folder.path() / kSave, kGood);
    writeFile(folder.path() / kCopy, kGood);
    way.prepare(folder.path(), outside.path());
    if (!way.mayWrite) {
        readOnly(folder.path());
    } else if (isRoot()) {
        ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
    }
    const std::vector<std::string> outsideBefore = listing(outside.path());

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first game" : "the second game");
        const Game game = play(first ? way.duringPlay : nullptr);
        EXPECT_EQ(game.level, 12);
        EXPECT_EQ(game.diamonds, 300);
        EXPECT_TRUE(game.heldTheGoodProgress);
        if (const char* told = first ? way.told : way.toldAgain; *told) {
            EXPECT_THAT(game.toasts, Contains(HasSubstr(told)));
        } else {
            EXPECT_THAT(game.toasts, IsEmpty());
        }
        if (*way.untold) {
            EXPECT_THAT(game.toasts, Each(Not(HasSubstr(way.untold))));
        }
        if (first && *way.logged) {
            EXPECT_THAT(game.logged, Contains(HasSubstr(way.logged)));
        }
        for (const std::string& bytes : way.kept)
            EXPECT_TRUE(somethingHolds(bytes)) << bytes;
        EXPECT_EQ(listing(outside.path()), outsideBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, FilesInTheWay, testing::ValuesIn(kFilesInTheWay),
                         [](const auto& info) { return testName(info.param.what); });

/// What a link in the save folder may lead to outside it that is no file: to open a pipe lets the program that waits
/// to write into it through, and to open a device may do whatever that device does.
enum class Outside { PipeWithAWriter, Terminal };

class ThingsOutside : public Starts, public testing::WithParamInterface<std::tuple<const char*, Outside>> {};

TEST_P(ThingsOutside, AreNeverOpenedThroughALink) {
    const auto& [name, kind] = GetParam();
    const TempDir outside;
    const fs::path pipe = outside.path() / "pipe";
    std::optional<WaitingWriter> writer;
    std::optional<Terminal> terminal;
    if (kind == Outside::PipeWithAWriter) {
        makePipe(pipe);
        writer.emplace(pipe);
        ASSERT_FALSE(writer->gotThrough());
    } else {
        terminal.emplace();
    }
    const fs::path target = terminal ? terminal->device() : pipe;
    OpenWatch watch(target);
    writeFile(folder.path() / kSave, kGood);
    writeFile(folder.path() / kCopy, kGood);
    fs::remove(folder.path() / name);
    fs::create_symlink(target, folder.path() / name);

    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first start" : "the second start");
        start();
        EXPECT_EQ(data().number(UserDataKey::PassLevel), 12);
        EXPECT_EQ(data().number(UserDataKey::Diamond), 300);
        commit();
        EXPECT_FALSE(watch.opened());
        if (writer) {
            EXPECT_FALSE(writer->gotThrough());
        }
    }
    // The link is kept as it was.
    EXPECT_EQ(fs::read_symlink(folder.path() / (std::string(name) + ".damaged-1")), target);
}

INSTANTIATE_TEST_SUITE_P(Saves, ThingsOutside,
                         testing::Combine(testing::Values(kSave, kCopy, kStart, "settings.txt"),
                                          testing::Values(Outside::PipeWithAWriter, Outside::Terminal)),
                         [](const auto& info) {
                             return testName(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == Outside::Terminal ? "Terminal" : "Pipe");
                         });

TEST_F(Starts, ASaveFolderThatIsALinkToNothingIsRefusedAsSuch) {
    const fs::path link = folder.path() / "saves";
    fs::create_symlink(folder.path() / "gone", link);
    for (int start = 0; start < 2; ++start)
        EXPECT_THAT(
            [&] { DesktopHost(DesktopHost::Options{.saveFolder = link}); },
            ThrowsMessage<SaveFolderError>(HasSubstr(fmt::format("{}: it is a link to {}, which leads nowhere.",
                                                                 link.string(), (folder.path() / "gone").string()))));
    EXPECT_EQ(fs::read_symlink(link), folder.path() / "gone");
    EXPECT_FALSE(fs::exists(folder.path() / "gone"));
}

} // namespace
} // namespace vork::test
