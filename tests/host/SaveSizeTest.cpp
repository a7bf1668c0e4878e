// Saves at the size limit, and files of costly shapes within it, each met by two starts of the game: whatever the game
// writes it reads back, and it judges any file at a bounded cost.

#include "platform/desktop/DesktopHost.h"

#include "engine/files/Settings.h"
#include "host/DesktopGame.h"
#include "host/JniDataManager.h"
#include "host/Json.h"
#include "platform/desktop/SaveFiles.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace vork::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kSave[] = "userinfo4_6.json";
constexpr char kChangedNotice[] = "changed while you played";
/// The most that the game may take at its peak to judge any file within the limit, in KiB as the system counts it.
constexpr long kMostMemory = 512 << 10;

/// A level-12 player with 110 diamonds, whose save holds `bytes` bytes, most of them in the member that the game only
/// passes on.
std::string saveOf(std::size_t bytes) {
    const std::string frame = json::write({{"code_execute", ""}, {"diamond", "110"}, {"passLevel", "12"}}) + "\n";
    return json::write(
               {{"code_execute", std::string(bytes - frame.size(), 'x')}, {"diamond", "110"}, {"passLevel", "12"}}) +
           "\n";
}

/// Settings that hold the level last played and, in whole-number lines the game never wrote, `bytes` bytes.
std::string settingsOf(std::size_t bytes) {
    std::string lines = "curPass 12\n";
    for (int number = 0; lines.size() < bytes; ++number)
        lines += fmt::format("n{} 1\n", number);
    lines.resize(bytes - 1);
    return lines + "\n";
}

class LargeSaves : public DesktopGame {
protected:
    /// A short game: level 12 won, 1000 diamonds pushed by the host, and the saves that follow.
    static void play() {
        data().setNumber(UserDataKey::PassLevel, 13);
        JniDataManager::updateUserInfo(static_cast<int>(UserDataKey::Diamond), 1, "1000");
        settings::setInt("curPass", 13);
        for (int save = 0; save < 2; ++save) {
            documents().commitDataToFile(kUserDocument);
            documents().commitDataToFile(kLevelCountDocument);
        }
    }

    /// The names of the files that the game has kept aside.
    std::vector<std::string> keptAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }

    /// What each file that the game wrote holds, in bytes: all but those it kept aside.
    std::vector<std::uintmax_t> sizesWritten() const {
        std::vector<std::uintmax_t> all;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().find(".damaged-") == std::string::npos)
                all.push_back(entry.file_size());
        return all;
    }
};

TEST_F(LargeSaves, ASaveAtEitherLimitPlaysOnFromWhatWasCommitted) {
    for (const std::size_t bytes :
         {saves::kLargestSave, saves::kLargestSave - 40, saves::kLargestDocument, saves::kLargestDocument - 40}) {
        SCOPED_TRACE(bytes);
        fs::remove_all(folder.path());
        writeFile(folder.path() / kSave, saveOf(bytes));
        for (const int game : {1, 2}) {
            SCOPED_TRACE(game);
            start();
            EXPECT_EQ(data().number(UserDataKey::PassLevel), 11 + game);
            play();
            EXPECT_THAT(toasts, Each(Not(HasSubstr(kChangedNotice))));
            EXPECT_THAT(sizesWritten(), Each(testing::Le(saves::kLargestDocument)));
        }
        start();
        EXPECT_EQ(data().number(UserDataKey::PassLevel), 13);
        EXPECT_EQ(data().number(UserDataKey::Diamond), 2110);
        EXPECT_THAT(toasts, IsEmpty());
        EXPECT_LE(keptAside().size(), 1u);
        // The player's bulk is not lost: the file as it was is kept beside the save.
        EXPECT_THAT(keptAside(), Contains(HasSubstr(kSave)));
    }
}

TEST_F(LargeSaves, TheGameSaysOnceThatItLeftOutWhatGrewTooLarge) {
    writeFile(folder.path() / kSave, saveOf(saves::kLargestDocument));
    start();
    EXPECT_THAT(toasts, IsEmpty());
    play();
    EXPECT_THAT(toasts, testing::ElementsAre(AllOf(HasSubstr("Your save grew larger than the game keeps"),
                                                   HasSubstr("The file as it was is kept beside the save."))));
    EXPECT_EQ(saves::read(folder.path() / kSave).bytes.find("code_execute"), std::string::npos);
}

TEST_F(LargeSaves, SettingsAtTheLimitKeepTheirLevelAndAreKeptAsideOnce) {
    writeFile(folder.path() / kSave, saveOf(1000));
    writeFile(folder.path() / "settings.txt", settingsOf(saves::kLargestSave));
    for (const int game : {1, 2}) {
        SCOPED_TRACE(game);
        start();
        EXPECT_EQ(settings::getInt("curPass"), 11 + game);
        if (game == 1)
            EXPECT_THAT(toasts, Contains(HasSubstr("Parts of your settings that the game could not use")));
        else
            EXPECT_THAT(toasts, IsEmpty());
        play();
        EXPECT_THAT(toasts, Each(Not(HasSubstr(kChangedNotice))));
        EXPECT_THAT(sizesWritten(), Each(testing::Le(saves::kLargestDocument)));
    }
    EXPECT_EQ(keptAside().size(), 1u);
}

/// A shape within the limit that costs a careless reader much.
struct CostlyShape {
    const char* what;
    /// Made only when the case runs, as each is megabytes long.
    std::string (*bytes)();
    /// The level that the game plays with a sound copy at level 5 beside it.
    int level;
};

std::string flatObject(std::size_t members) {
    std::string text = R"({"passLevel":"12")";
    for (std::size_t number = 0; number < members; ++number)
        text += fmt::format(R"(,"m{}":"1")", number);
    return text + "}\n";
}

/// The peak of the process so far, in KiB: of its present program alone, which the peak of `wait4` is not.
long peakOf(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(line.find_first_of("0123456789")));
    return -1;
}

/// The level that the game plays on the folder, and its peak in KiB once it has loaded: the driver, started on its
/// own, is asked while it still runs.
std::pair<int, long> startAlone(const fs::path& folder) {
    int input[2];
    int output[2];
    EXPECT_EQ(::pipe(input), 0);
    EXPECT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::close_range(3, ~0U, 0);
        ::execl(VORK_DRIVE, VORK_DRIVE, "--save-dir", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    constexpr std::string_view kAsk = "wait 3\nvalue passLevel\n";
    EXPECT_EQ(::write(input[1], kAsk.data(), kAsk.size()), static_cast<ssize_t>(kAsk.size()));
    std::string answers;
    char chunk[4096];
    for (ssize_t count = 0;
         std::ranges::count(answers, '\n') < 2 && (count = ::read(output[0], chunk, sizeof chunk)) > 0;)
        answers.append(chunk, static_cast<std::size_t>(count));
    const long peak = peakOf(child);
    ::close(input[1]);
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::size_t line = answers.find('\n');
    const json::Parsed value = json::read(line == std::string::npos ? "" : answers.substr(line + 1));
    const auto level = value.members.find("value");
    EXPECT_NE(level, value.members.end()) << answers;
    return {level == value.members.end() ? 0 : std::stoi(level->second), peak};
}

class CostlyShapes : public testing::TestWithParam<CostlyShape> {
protected:
    TempDir folder;
};

TEST_P(CostlyShapes, AreJudgedWithinTheGamesMemory) {
    const std::string bytes = GetParam().bytes();
    ASSERT_LE(bytes.size(), saves::kLargestSave);
    writeFile(folder.path() / kSave, bytes);
    writeFile(folder.path() / (std::string(kSave) + ".bak"), json::write({{"passLevel", "5"}}) + "\n");
    for (const int game : {1, 2}) {
        SCOPED_TRACE(game);
        const auto [level, peak] = startAlone(folder.path());
        EXPECT_EQ(level, GetParam().level);
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer's own bookkeeping takes a multiple of what the game does.
        EXPECT_LT(peak, kMostMemory);
#endif
        RecordProperty(fmt::format("peak_kib_{}", game), static_cast<int>(peak));
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, CostlyShapes,
                         testing::Values(CostlyShape{"OpenLists", [] { return std::string(saves::kLargestSave, '['); },
                                                     5},
                                         CostlyShape{"FlatObject", [] { return flatObject(2'200'000); }, 12},
                                         CostlyShape{"OneLongMember", [] { return saveOf(saves::kLargestSave); }, 12}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace vork::test
