/*
 * Runs the save store against real files in a temporary folder: damaged, changed, linked and
 * unreadable saves, writes that fail, and a process killed while saving. The tests get their
 * stores from the fixture's open(), which gathers the details of the complaints in one list, and
 * then compare that list and the files on disk with what should be left. A store made within one
 * statement is gone at its end, so open().save() and then open().load() act as two runs of the
 * game. A named store keeps its folder to itself while it lives, and a second open() in that time
 * throws.
 */
#include "platform/desktop/SaveStore.h"

#include "platform/desktop/SaveFiles.h"

#include "host/HostFixture.h"
#include "support/FileSizeLimit.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace vork::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// The copy is a file of its own, and no second name of the save: what is done to the one leaves the other as it was.
void expectFileOfItsOwn(const fs::path& copy, const fs::path& save) {
    struct stat ofCopy {};
    struct stat ofSave {};
    // lstat does not follow links, so a symbolic link in place of the copy fails the next check
    // and does not pass for its target.
    ASSERT_EQ(::lstat(copy.c_str(), &ofCopy), 0) << copy;
    EXPECT_TRUE(S_ISREG(ofCopy.st_mode)) << copy;
    EXPECT_EQ(ofCopy.st_nlink, 1U) << copy;
    // The save may be missing, and then there is nothing to compare. Device and inode number
    // together tell whether two names lead to one file.
    if (::lstat(save.c_str(), &ofSave) == 0) {
        EXPECT_FALSE(ofCopy.st_dev == ofSave.st_dev && ofCopy.st_ino == ofSave.st_ino) << copy << " is " << save;
    }
}

class Saves : public testing::Test {
protected:
    // Reads folder at the time of the call, so a test can point it elsewhere first. The callback
    // refers to the fixture, so stores opened one after another, or side by side, complain into
    // the same list.
    SaveStore open() {
        return SaveStore(
            folder, [this](const std::string&, const std::string& detail) { complaints.push_back(detail); }, {"game"});
    }

    const StringMap older{{"level", "1"}};
    const StringMap newer{{"level", "2"}};
    TempDir temp;
    // Neither of the two levels exists at first, so the store has to make both. The order of these
    // members matters: folder is built from temp, and file from folder, once; a later change of
    // folder leaves file as it was.
    fs::path folder = temp.path() / "not" / "made yet";
    fs::path file = folder / "game.json";
    std::vector<std::string> complaints;
};

TEST_F(Saves, AreFlatJsonFilesThatOutliveTheStore) {
    EXPECT_EQ(open().load("game"), std::nullopt);
    open().save("game", older);
    open().save("game", newer);
    EXPECT_EQ(open().load("game"), newer);
    EXPECT_EQ(readFile(file), "{\"level\":\"2\"}\n");
    EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(Saves, ADamagedFileIsKeptAsideAndThePreviousCopyTakesItsPlace) {
    // Cut short, empty, not text, not an object, wrapped, and a member given twice.
    const std::vector<std::string> damages{
        "", "{\"level\":", std::string(9, '\0'), "[]", R"({"user":{"level":"9"}})", R"({"level":"2","level":"2"})"};
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage);
        // Two saves are needed in each round: the second makes the first the previous copy, which
        // is what the load must fall back to.
        open().save("game", older);
        open().save("game", newer);
        writeFile(file, damage);
        complaints.clear();
        EXPECT_EQ(open().load("game"), older);
        EXPECT_THAT(complaints, Contains(HasSubstr(file.string())));

        complaints.clear();
        // A second start has nothing to complain about, so the first load has already put the good
        // copy in place of the damaged file.
        EXPECT_EQ(open().load("game"), older);
        EXPECT_THAT(complaints, IsEmpty());
    }
    // A damaged file never replaces an earlier one: the first round leaves game.json.damaged-1,
    // the sixth game.json.damaged-6.
    for (std::size_t i = 0; i < damages.size(); ++i)
        EXPECT_EQ(readFile(folder / ("game.json.damaged-" + std::to_string(i + 1))), damages[i]);
}

TEST_F(Saves, WithBothCopiesDamagedTheGameStartsAnewAndOverwritesNeither) {
    writeFile(file, "first");
    writeFile(folder / "game.json.bak", "second");
    EXPECT_EQ(open().load("game"), std::nullopt);
    // Two saves, so that both the save and its copy are written anew over the names that held the
    // damaged files.
    open().save("game", older);
    open().save("game", newer);
    EXPECT_EQ(readFile(folder / "game.json.damaged-1"), "first");
    EXPECT_EQ(readFile(folder / "game.json.bak.damaged-1"), "second");
}

TEST_F(Saves, AFileDamagedDuringPlayNeverBecomesThePreviousCopy) {
    SaveStore store = open();
    store.save("game", older);
    store.save("game", newer);
    // The damage falls between two saves of one open store, with no load to find it. The next save
    // must notice by itself, or "damage" would push level 1 out of the copy.
    writeFile(file, "damage");
    store.save("game", {{"level", "3"}});
    EXPECT_EQ(readFile(folder / "game.json.bak"), "{\"level\":\"1\"}\n");
    EXPECT_EQ(readFile(folder / "game.json.damaged-1"), "damage");
}

TEST_F(Saves, AFileChangedDuringPlayIsKeptAsideOnceThoughTheSavesAfterItFail) {
    SaveStore store = open();
    store.save("game", older);
    writeFile(file, "changed");
    {
        // The limit ends with this block, so two saves fail and the third succeeds.
        const FileSizeLimit full;
        store.save("game", newer);
        store.save("game", newer);
    }
    store.save("game", newer);
    // The change is reported once, by the first save, though that save then fails. The second adds
    // only its own failure, and the third adds nothing.
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("is not the file that this game last loaded or saved"),
                                        HasSubstr("File too large"), HasSubstr("File too large")));
    EXPECT_EQ(readFile(folder / "game.json.damaged-1"), "changed");
    EXPECT_FALSE(fs::exists(folder / "game.json.damaged-2"));
    EXPECT_EQ(readFile(file), "{\"level\":\"2\"}\n");
}

TEST_F(Saves, AGameKilledAfterItKeptTheCopyLeavesNothingInTheWayOfTheNext) {
    log::clearProblems();
    open().save("game", older);
    // The copy is already the save under a second name, as earlier games left it when they were killed in a save.
    fs::remove(folder / "game.json.bak");
    // Save and copy now share one inode, so writing into the copy in place would change the save
    // as well.
    fs::create_hard_link(file, folder / "game.json.bak");
    open().save("game", newer);
    // The second save makes the first one the copy, which is why the copy holds level 2 below and
    // no longer level 1.
    open().save("game", newer);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order. The exact list also shows that no temporary or
    // damaged file is left.
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("game.json", "game.json.bak"));
    EXPECT_EQ(readFile(folder / "game.json.bak"), "{\"level\":\"2\"}\n");
    EXPECT_THAT(log::problems(), IsEmpty());
}

TEST_F(Saves, AFullDiskIsReportedAndLosesNothing) {
    SaveStore store = open();
    store.save("game", older);
    {
        const FileSizeLimit full;
        store.save("game", newer);
    }
    // The error names the temporary file of the copy, so the write that fails comes before
    // game.json is touched, and level 1 can still be loaded.
    EXPECT_THAT(complaints, ElementsAre(AllOf(HasSubstr("cannot save " + file.string() + ": File too large"),
                                              HasSubstr("game.json.bak.tmp-"))));
    EXPECT_EQ(store.load("game"), older);
}

TEST_F(Saves, ASaveThatFailsLeavesTheCopyBeforeItAsItWasInAFileOfItsOwn) {
    open().save("game", older);
    open().save("game", newer);
    {
        // The store must be gone before the loop opens others on the same folder.
        SaveStore store = open();
        const FileSizeLimit full;
        store.save("game", {{"level", "3"}});
    }
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("File too large")));
    // Two starts, since the first load could itself change the files that the second one finds.
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(open().load("game"), newer);
        EXPECT_EQ(readFile(folder / "game.json.bak"), "{\"level\":\"1\"}\n");
        expectFileOfItsOwn(folder / "game.json.bak", file);
    }
    open().save("game", {{"level", "3"}});
    EXPECT_EQ(readFile(folder / "game.json.bak"), "{\"level\":\"2\"}\n");
    expectFileOfItsOwn(folder / "game.json.bak", file);
}

TEST_F(Saves, AFolderInUseOrUnusableIsRefusedByName) {
    // Not used again, but it holds the folder while the next line tries to open it.
    const SaveStore first = open();
    EXPECT_THAT([&] { open(); },
                ThrowsMessage<SaveFolderError>(HasSubstr("already running with the saves in " + folder.string())));
    writeFile(file, "{}");
    // The folder is now the path of a regular file, so no save folder can be made there.
    folder = file;
    EXPECT_THAT([&] { open(); },
                ThrowsMessage<SaveFolderError>(HasSubstr("Cannot use the save folder " + file.string())));
}

TEST_F(Saves, AFileThatTheSystemWillNotReadStopsTheGameBeforeAnythingIsWritten) {
    open().save("game", older);
    open().save("game", newer);
    // Reading this gives an input/output error.
    fs::rename(file, folder / "elsewhere.json");
    fs::create_symlink("/proc/self/mem", file);
    const auto before = fs::last_write_time(folder / "game.json.bak");
    // Opening alone throws, with no load, because open() passes the name "game" to the store.
    EXPECT_THAT([&] { open(); },
                ThrowsMessage<saves::SaveUnreadableError>(HasSubstr("Cannot read the save " + file.string() + " (")));
    EXPECT_EQ(fs::read_symlink(file), "/proc/self/mem");
    EXPECT_EQ(fs::last_write_time(folder / "game.json.bak"), before);
    // The link, elsewhere.json and the copy: nothing was put aside or newly made.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST_F(Saves, ASaveThatIsALinkIsWrittenWhereItLeads) {
    const fs::path synced = temp.path() / "synced" / "game.json";
    writeFile(synced, "{\"level\":\"1\"}");
    fs::create_directories(folder);
    fs::create_symlink(synced, file);
    {
        SaveStore store = open();
        EXPECT_EQ(store.load("game"), older);
        // The write has to go through the link. Renaming a new file over game.json would replace
        // the link and leave the synced file at level 1.
        store.save("game", newer);
    }
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(readFile(synced), "{\"level\":\"2\"}\n");
    // Without the link only the copy in the folder is left, and it holds the level 1 that was read
    // from the synced file.
    fs::remove(file);
    EXPECT_EQ(open().load("game"), older) << "the copy is the save before";
}

TEST_F(Saves, AFolderRemovedDuringPlayIsMadeAndLockedAgain) {
    SaveStore store = open();
    store.save("game", older);
    fs::remove_all(folder);
    store.save("game", newer);
    EXPECT_EQ(readFile(file), "{\"level\":\"2\"}\n");
    // The store that made the folder again must also hold it again, or two games could save into
    // it.
    EXPECT_THAT([&] { open(); }, ThrowsMessage<SaveFolderError>(HasSubstr("already running")));
    EXPECT_THAT(complaints, IsEmpty());

    // Another game that came first keeps the new folder, and this one stops saving.
    fs::remove_all(folder);
    SaveStore other = open();
    other.save("game", older);
    store.save("game", {{"level", "3"}});
    store.save("game", {{"level", "4"}});
    EXPECT_EQ(readFile(file), "{\"level\":\"1\"}\n");
    // Two saves were refused, but the complaint comes once.
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("another game has taken")));
}

/// Large enough that a kill can fall inside the write.
StringMap saveNumber(int number) {
    return {{"number", std::to_string(number)},
            {"padding", std::string(100'000, static_cast<char>('a' + number % 26))}};
}

/// Saves one number after another until killed, and writes each to the pipe once it is saved.
[[noreturn]] void saveForEver(const fs::path& folder, int number, int pipe) {
    // Any complaint ends the child with status 1, which the parent tells from a kill. _exit skips
    // the exit handlers and buffers that the fork copied from the test program.
    SaveStore store(folder, [](const std::string&, const std::string&) { ::_exit(1); });
    do
        store.save("game", saveNumber(++number));
    while (::write(pipe, &number, sizeof number) == sizeof number);
    ::_exit(1);
}

TEST_F(Saves, KillingTheProcessAtAnyMomentLeavesTheLastSaveOrTheNext) {
    // A fixed seed gives the same row of delays in each run, though scheduling still shifts the
    // moment of the kill.
    std::mt19937 random(1);
    int number = 0;
    for (int kill = 0; kill < 150; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            saveForEver(folder, number, pipe[1]);
        }
        ::close(pipe[1]);
        const auto hearOfASave = [&] { return ::read(pipe[0], &number, sizeof number) == sizeof number; };
        // Waits for the first save of this child, so that the kill does not merely hit its start.
        hearOfASave();
        ::usleep(random() % 8'000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Takes the numbers still in the pipe, so that number ends as the last save reported. The
        // end of file comes only because the parent closed its own writing end and the child is
        // dead.
        while (hearOfASave()) {
        }
        ::close(pipe[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver gave up, kill " << kill;

        if (fs::exists(folder / "game.json.bak"))
            expectFileOfItsOwn(folder / "game.json.bak", file);
        // An ASSERT inside expectFileOfItsOwn leaves only that function, so the test has to stop
        // here by itself.
        ASSERT_FALSE(HasFailure()) << "kill " << kill;
        const std::optional<StringMap> found = open().load("game");
        // The kill may fall after a save and before its report. If 41 was the last one reported
        // and 42 is found, the right side raises number to 42, and the next child goes on with 43.
        ASSERT_TRUE(found == saveNumber(number) || found == saveNumber(++number)) << "kill " << kill;
        ASSERT_THAT(complaints, IsEmpty());
    }
}

} // namespace
} // namespace vork::test
