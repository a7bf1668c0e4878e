// Starts the game as the desktop program does, but draws with SDL's software renderer at 480 x 800 in place of the
// window, and reports the time from the start of the process to its first drawn frame and to the hall's. With
// --no-asset-check it leaves out the check of the assets that the program makes before it opens its window.

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/scene/Director.h"
#include "platform/desktop/AssetCheck.h"
#include "platform/desktop/Session.h"
#include "platform/desktop/Toast.h"
#include "shell/SceneManager.h"
#include "support/TempDir.h"

#include <chrono>
#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace vork::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto kFrame =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Director::kFrameSeconds));
/// The field of /proc/self/stat that holds the process's start, in clock ticks after boot.
constexpr int kStartTimeField = 22;
/// The loading screen must end well before this.
constexpr auto kPatience = std::chrono::seconds(30);

/// How long ago the process started, to the kernel's clock tick (10 ms as a rule).
Milliseconds sinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The program's name, in brackets, may hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= kStartTimeField; ++i)
        fields >> field;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return Milliseconds((static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 - started) * 1e3);
}

struct Moments {
    Milliseconds firstFrame{};
    Milliseconds hall{};
};

/// Steps and draws on the window's clock until the hall has been drawn once.
Moments playToHall(Renderer& renderer, Clock::time_point start) {
    Moments moments;
    Clock::time_point nextStep = Clock::now();
    for (bool drawn = false; Clock::now() - start < kPatience;) {
        for (const Clock::time_point now = Clock::now(); nextStep <= now; nextStep += kFrame)
            Director::instance().step();
        renderer.drawFrame();
        if (!std::exchange(drawn, true))
            moments.firstFrame = Clock::now() - start;
        if (SceneManager::getInstance().getCurSceneType() == SceneType::Hall) {
            moments.hall = Clock::now() - start;
            return moments;
        }
        std::this_thread::sleep_until(nextStep);
    }
    throw std::runtime_error("the hall did not come");
}

} // namespace
} // namespace vork::bench

int main(int argc, char** argv) {
    using namespace vork;
    const auto entered = bench::Clock::now();
    const bench::Milliseconds beforeMain = bench::sinceProcessStart();
    const bool checksAssets = argc < 2 || std::string_view(argv[1]) != "--no-asset-check";
    try {
        // As the program does: the sound library and the loading screen's pictures come while the assets are checked.
        audio::loadSoon();
        pictures::decodeSoon(game::firstPictures());
        if (checksAssets)
            requireIntactAssets();
        const test::TempDir saves;
        audio::openDevice();
        bench::Moments moments;
        {
            Renderer renderer(480, 800);
            Session session({.saveFolder = saves.path(), .toast = showToast, .quit = [] {}}, std::nullopt);
            moments = bench::playToHall(renderer, entered);
        }
        audio::closeDevice();
        fmt::print("process start to main   {:6.1f} ms (to the clock tick)\n", beforeMain.count());
        fmt::print("main to first frame     {:6.1f} ms   (target 100 ms from the start)\n", moments.firstFrame.count());
        fmt::print("main to the hall        {:6.1f} ms   (target 800 ms from the start)\n", moments.hall.count());
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench-startup: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
