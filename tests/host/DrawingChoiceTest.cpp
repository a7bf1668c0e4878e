#include "platform/desktop/DrawingChoice.h"

#include "platform/desktop/SaveStore.h"
#include "support/TempDir.h"
#include "support/Watched.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vork::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
}

/// Some display is named, so that there is something to ask; without one the child answers that it draws on the CPU.
class DrawingChoice : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            ::setenv("DISPLAY", ":9999", 1);
    }
};

TEST_F(DrawingChoice, IsAskedOnceForEachKeyAndRememberedInAFileOfItsOwn) {
    const TempDir folder;
    const std::filesystem::path remembered = folder.path() / "renderer.txt";
    const Drawing asked = chooseDrawing(remembered);
    ASSERT_NE(asked, Drawing::Unknown) << "the child process answers";
    const std::string written = contentsOf(remembered);
    const std::string key = written.substr(0, written.find(' '));
    EXPECT_EQ(written, key + (asked == Drawing::Software ? " software\n" : " accelerated\n"));

    // A remembered answer under the same key is taken as it stands, without asking again.
    for (const auto& [answer, drawing] :
         {std::pair{"software", Drawing::Software}, std::pair{"accelerated", Drawing::Accelerated}}) {
        write(remembered, key + " " + answer + "\n");
        EXPECT_EQ(chooseDrawing(remembered), drawing) << answer;
        EXPECT_EQ(contentsOf(remembered), key + " " + answer + "\n");
    }

    // Another key, a broken file or none at all: asked again, and the file rewritten whole.
    for (const std::string& stale :
         {std::string("0123456789abcdef accelerated\n"), key + " maybe\n", std::string("\x01\x02"), std::string()}) {
        write(remembered, stale);
        EXPECT_EQ(chooseDrawing(remembered), asked);
        EXPECT_EQ(contentsOf(remembered), written);
    }
    std::filesystem::remove(remembered);
    EXPECT_EQ(chooseDrawing(remembered), asked);
    EXPECT_EQ(contentsOf(remembered), written);
}

TEST_F(DrawingChoice, WritesNothingWhereThereIsNoFolderYet) {
    const TempDir folder;
    const std::filesystem::path remembered = folder.path() / "not yet" / "renderer.txt";
    EXPECT_NE(chooseDrawing(remembered), Drawing::Unknown);
    EXPECT_FALSE(std::filesystem::exists(remembered.parent_path()));
}

/// The choice made in a process of its own, which is killed when it takes longer than any answer should; nothing
/// when it had to be killed or ended otherwise.
std::optional<Drawing> chooseWithin(const fs::path& remembered, Clock::duration limit) {
    const pid_t chooser = ::fork();
    if (chooser == 0)
        ::_exit(static_cast<int>(chooseDrawing(remembered)));
    int status = 0;
    for (const auto end = Clock::now() + limit; ::waitpid(chooser, &status, WNOHANG) == 0;) {
        if (Clock::now() > end) {
            ::kill(chooser, SIGKILL);
            ::waitpid(chooser, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(10ms);
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return static_cast<Drawing>(WEXITSTATUS(status));
}

std::string typeOf(const fs::path& file) {
    std::error_code unreachable;
    switch (fs::symlink_status(file, unreachable).type()) {
    case fs::file_type::not_found: return "missing";
    case fs::file_type::regular: return "file";
    case fs::file_type::directory: return "folder";
    case fs::file_type::symlink: return "link";
    case fs::file_type::fifo: return "pipe";
    case fs::file_type::character: return "device";
    default: return "other";
    }
}

/// What the name holds: its type, and the bytes of a file.
std::string standing(const fs::path& file) {
    const std::string type = typeOf(file);
    return type == "file" ? type + ": " + contentsOf(file) : type;
}

/// A remembered answer that is not a regular file is never read or written through: it is set aside, the answer is
/// asked again and written in the folder, and whatever a link led to outside it is as it was. What stands at the name
/// that earlier games wrote through first is left alone.
TEST_F(DrawingChoice, ReadsAndWritesOnlyARegularFileOfItsOwn) {
    const TempDir folder;
    const TempDir elsewhere;
    const fs::path remembered = folder.path() / "renderer.txt";
    const fs::path scratch = fs::path(remembered) += ".new";
    const fs::path notes = elsewhere.path() / "notes.txt";
    const fs::path pipe = elsewhere.path() / "pipe";
    write(notes, "the player's own notes\n");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Terminal terminal;
    // Neither is ever opened, as the writer waiting on the pipe would then get through.
    OpenWatch pipeWatch(pipe);
    OpenWatch terminalWatch(terminal.device());
    const WaitingWriter writer(pipe);
    const auto wrote = chooseWithin(remembered, 10s);
    ASSERT_TRUE(wrote && *wrote != Drawing::Unknown);
    const std::string answer = contentsOf(remembered);

    const auto pipeInTheFolder = [&](const fs::path& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); };
    const auto linkTo = [](const fs::path& target) {
        return [target](const fs::path& name) { fs::create_symlink(target, name); };
    };
    const auto folderAt = [](const fs::path& name) { fs::create_directory(name); };
    const struct {
        const char* what;
        const fs::path& name;
        std::function<void(const fs::path&)> put;
        const char* setAside;
    } inTheWay[] = {
        {"a pipe", remembered, pipeInTheFolder, "pipe"},
        {"a link to an endless device", remembered, linkTo("/dev/zero"), "link"},
        {"a link to a pipe", remembered, linkTo(pipe), "link"},
        {"a link to a terminal", remembered, linkTo(terminal.device()), "link"},
        {"a link to the player's file", remembered, linkTo(notes), "link"},
        {"a folder", remembered, folderAt, "folder"},
        // Earlier games wrote their answer through this name first.
        {"an old scratch name that is a pipe", scratch, pipeInTheFolder, nullptr},
        {"an old scratch name that links to a pipe", scratch, linkTo(pipe), nullptr},
        {"an old scratch name that links to the player's file", scratch, linkTo(notes), nullptr},
    };
    for (const auto& [what, name, put, setAside] : inTheWay) {
        fs::remove_all(remembered);
        fs::remove(scratch);
        put(name);
        const std::string untouched = name == scratch ? typeOf(scratch) : "missing";
        EXPECT_EQ(chooseWithin(remembered, 10s), wrote) << what;
        EXPECT_EQ(standing(remembered), "file: " + answer) << what;
        EXPECT_EQ(typeOf(scratch), untouched) << what;
        const fs::path aside = fs::path(name) += ".damaged-1";
        EXPECT_EQ(typeOf(aside), setAside ? setAside : "missing") << what;
        EXPECT_EQ(standing(notes), "file: the player's own notes\n") << what;
        EXPECT_EQ(typeOf(pipe), "pipe") << what;
        EXPECT_EQ(typeOf("/dev/zero"), "device") << what;
        EXPECT_FALSE(pipeWatch.opened()) << what;
        EXPECT_FALSE(terminalWatch.opened()) << what;
        EXPECT_FALSE(writer.gotThrough()) << what;
        fs::remove_all(aside);
    }
}

/// An X display on this machine's network that takes connections and never answers, as a display that hangs would.
class SilentDisplay {
public:
    SilentDisplay() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (number = kFirstNumber; number < kFirstNumber + kNumbers; ++number) {
            listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            address.sin_port = htons(static_cast<std::uint16_t>(kFirstPort + number));
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(listener, 4) == 0)
                return;
            ::close(listener);
        }
        throw std::runtime_error("no display number is free");
    }
    ~SilentDisplay() {
        for (const int connection : connections)
            ::close(connection);
        ::close(listener);
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    std::string name() const { return fmt::format("127.0.0.1:{}", number); }

    /// Whether someone connected within the time.
    bool connected(std::chrono::milliseconds within) {
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(within.count())) != 1)
            return false;
        connections.push_back(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
        return connections.back() >= 0;
    }

    /// Whether the last to connect went away within the time: whoever holds its end of the connection has ended.
    bool leftWithin(std::chrono::milliseconds within) const {
        const auto end = Clock::now() + within;
        for (pollfd waiting{connections.back(), POLLIN, 0};;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) != 1)
                return false;
            // What it says first is read and ignored, and nothing is ever answered.
            std::array<char, 256> said{};
            if (::read(waiting.fd, said.data(), said.size()) <= 0)
                return true;
        }
    }

private:
    static constexpr int kFirstPort = 6000;
    static constexpr int kFirstNumber = 50;
    static constexpr int kNumbers = 50;
    int listener = -1;
    int number = 0;
    std::vector<int> connections;
};

/// A first start of the window program on that display: the save folder is taken, then the renderer is chosen.
pid_t startGame(const fs::path& saves, const std::string& display) {
    const pid_t game = ::fork();
    if (game == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        for (const char* steering : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"})
            ::unsetenv(steering);
        const SaveStore store(saves);
        chooseDrawing(saves / "renderer.txt");
        ::_exit(EXIT_SUCCESS);
    }
    return game;
}

/// The probe is given 4 s to answer.
constexpr auto kProbeLimit = 4s;
constexpr auto kLeeway = 2s;

TEST(HungProbe, HoldsNoLockOfTheGameAndEndsWithIt) {
    const TempDir saves;
    const StringMap reached{{"passLevel", "12"}};
    SaveStore(saves.path()).save("userinfo4_6", reached);
    SilentDisplay display;
    const pid_t game = startGame(saves.path(), display.name());
    ASSERT_TRUE(display.connected(10s)) << "the probe asks the display";
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    try {
        SaveStore next(saves.path());
        EXPECT_EQ(next.load("userinfo4_6"), reached);
    } catch (const SaveFolderError& error) {
        ADD_FAILURE() << "the next start finds the folder taken: " << error.what();
    }
    EXPECT_TRUE(display.leftWithin(kLeeway)) << "the probe ends with its game, long before its limit";
}

TEST(HungProbe, EndsAtItsLimitWhenItsGameCannotEndIt) {
    const TempDir saves;
    SilentDisplay display;
    const auto started = Clock::now();
    const pid_t game = startGame(saves.path(), display.name());
    ASSERT_TRUE(display.connected(10s)) << "the probe asks the display";
    ::kill(game, SIGSTOP);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(started + kProbeLimit + kLeeway - Clock::now());
    EXPECT_TRUE(display.leftWithin(left)) << "the probe ends by itself at its limit";
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
}

TEST(DrawingChoiceWithoutDisplay, LeavesItToTheWindowToSaySo) {
    const TempDir folder;
    const char* display = std::getenv("DISPLAY");
    const std::string kept = display ? display : "";
    ::unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string keptWayland = wayland ? wayland : "";
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(chooseDrawing(folder.path() / "renderer.txt"), Drawing::Unknown);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "renderer.txt"));
    if (display)
        ::setenv("DISPLAY", kept.c_str(), 1);
    if (wayland)
        ::setenv("WAYLAND_DISPLAY", keptWayland.c_str(), 1);
}

} // namespace
} // namespace vork::test
