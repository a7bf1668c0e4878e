#include "platform/desktop/DrawingChoice.h"

#include "engine/base/Hash.h"
#include "platform/desktop/SaveFiles.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/core.h>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vork {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCpuRasterisers[] = {"llvmpipe", "softpipe", "swrast"};
/// What steers SDL's and OpenGL's choice of a driver.
constexpr const char* kSteering[] = {"DISPLAY",
                                     "WAYLAND_DISPLAY",
                                     "SDL_VIDEODRIVER",
                                     "SDL_RENDER_DRIVER",
                                     "SDL_VIDEO_GL_DRIVER",
                                     "LIBGL_ALWAYS_SOFTWARE",
                                     "LIBGL_DRIVERS_PATH",
                                     "GALLIUM_DRIVER",
                                     "MESA_LOADER_DRIVER_OVERRIDE",
                                     "__GLX_VENDOR_LIBRARY_NAME",
                                     "__EGL_VENDOR_LIBRARY_FILENAMES"};
/// The child gets this long to answer; a driver that hangs must not keep the game from starting.
constexpr int kAnswerSeconds = 4;
constexpr int kAnswerMilliseconds = kAnswerSeconds * 1000;
constexpr std::string_view kSoftware = "software";
constexpr std::string_view kAccelerated = "accelerated";

/// What could change the answer: the display and the variables that steer the drivers, the graphics devices, and
/// the versions of SDL and of the game.
std::string keyOfThisMachine() {
    std::string key = "vork " VORK_VERSION;
    SDL_version sdl{};
    SDL_GetVersion(&sdl);
    key += fmt::format("; SDL {}.{}.{}", sdl.major, sdl.minor, sdl.patch);
    for (const char* name : kSteering) {
        const char* value = std::getenv(name);
        key += fmt::format("; {}={}", name, value ? value : "");
    }
    std::vector<std::string> devices;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        devices.push_back(entry.path().filename().string());
    std::ranges::sort(devices);
    for (const std::string& device : devices)
        key += "; " + device;
    return fmt::format("{:016x}", hashOf(std::hash<std::string>{}(key), key.size()));
}

/// The child's side: opens a hidden window, and answers whether SDL's renderer for it draws on a graphics card.
[[noreturn]] void answer(int out) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    std::string_view said = kSoftware;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)) {
            if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) {
                SDL_RendererInfo info{};
                const bool software = SDL_GetRendererInfo(renderer, &info) != 0 ||
                                      (info.flags & SDL_RENDERER_SOFTWARE) != 0 || drawsOpenGlOnCpu(renderer);
                said = software ? kSoftware : kAccelerated;
            }
        }
    }
    const bool written = write(out, said.data(), said.size()) == static_cast<ssize_t>(said.size());
    _exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Closes every descriptor from `first` to `last`, on systems too old to do it in one call too.
void closeRange(unsigned first, unsigned last) {
    if (first > last || ::close_range(first, last, 0) == 0)
        return;
    const long open = ::sysconf(_SC_OPEN_MAX);
    for (unsigned descriptor = first; descriptor <= last && descriptor < static_cast<unsigned long>(open); ++descriptor)
        ::close(static_cast<int>(descriptor));
}

/// The child keeps nothing of the game's but its standard streams and its end of the pipe, which it gives: above all
/// not the lock on the save folder, which would otherwise outlive a game killed during the question. It ends with the
/// game, and by itself once its time is up, should the game be stopped.
int standAlone(pid_t game, int out) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != game)
        ::_exit(EXIT_FAILURE);
    ::signal(SIGALRM, SIG_DFL);
    sigset_t alarm{};
    ::sigemptyset(&alarm);
    ::sigaddset(&alarm, SIGALRM);
    ::sigprocmask(SIG_UNBLOCK, &alarm, nullptr);
    ::alarm(kAnswerSeconds);
    constexpr int kFirstOther = STDERR_FILENO + 1;
    // A game started without its standard streams has its pipe among them.
    if (out < kFirstOther && (out = ::fcntl(out, F_DUPFD, kFirstOther)) < 0)
        ::_exit(EXIT_FAILURE);
    // What the drivers say on their way is no business of the player's.
    if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere >= 0)
        ::dup2(nowhere, STDERR_FILENO);
    closeRange(kFirstOther, static_cast<unsigned>(out) - 1);
    closeRange(static_cast<unsigned>(out) + 1, UINT_MAX);
    return out;
}

Drawing ask() {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0)
        return Drawing::Unknown;
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        answer(standAlone(game, pipeEnds[1]));
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return Drawing::Unknown;
    }
    std::string said;
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    std::array<char, 32> buffer{};
    for (ssize_t got = 1; got > 0 && poll(&waiting, 1, kAnswerMilliseconds) > 0;) {
        got = read(pipeEnds[0], buffer.data(), buffer.size());
        if (got > 0)
            said.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    if (said == kSoftware)
        return Drawing::Software;
    return said == kAccelerated ? Drawing::Accelerated : Drawing::Unknown;
}

/// The answer remembered under the key. Only a regular file no larger than a save is read; anything else counts as
/// none.
std::optional<Drawing> recall(const fs::path& remembered, const std::string& key) {
    saves::Found found;
    try {
        found = saves::read(remembered);
    } catch (const saves::SaveUnreadableError&) {
        return std::nullopt;
    }
    std::istringstream file(found.bytes);
    std::string keyRead;
    std::string answerRead;
    if (!(file >> keyRead >> answerRead) || keyRead != key)
        return std::nullopt;
    if (answerRead == kSoftware)
        return Drawing::Software;
    if (answerRead == kAccelerated)
        return Drawing::Accelerated;
    return std::nullopt;
}

/// Written as the saves are, whole under a name of its own and then put in place, so that a reader never sees half of
/// it, and never through a link: anything but a regular file in the way is set aside. Losing the answer only costs a
/// question.
void remember(const fs::path& remembered, const std::string& text) {
    try {
        saves::replaceWith(remembered, text);
    } catch (const fs::filesystem_error&) {
    }
}

} // namespace

bool hasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
}

bool drawsOpenGlOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRendererName = 0x1F01; // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRendererName) : nullptr;
    if (!name)
        return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    return std::ranges::any_of(kCpuRasterisers, [&](std::string_view part) { return text.find(part) != text.npos; });
}

Drawing chooseDrawing(const std::filesystem::path& remembered) {
    // A renderer named by the player is SDL's business.
    if (std::getenv("SDL_RENDER_DRIVER"))
        return Drawing::Accelerated;
    // Without a display there is nothing to ask, and the window says so itself.
    if (!hasDisplay())
        return Drawing::Unknown;
    const std::string key = keyOfThisMachine();
    if (!remembered.empty())
        if (const std::optional<Drawing> recalled = recall(remembered, key))
            return *recalled;
    const Drawing answered = ask();
    std::error_code error;
    if (answered != Drawing::Unknown && !remembered.empty() && fs::is_directory(remembered.parent_path(), error))
        remember(remembered, fmt::format("{} {}\n", key, answered == Drawing::Software ? kSoftware : kAccelerated));
    return answered;
}

} // namespace vork
