/*
 * Reads the command line, then either checks the assets or plays the game in a window until it
 * closes. `play` starts the slow loading first and opens the window only once the assets and the
 * save folder have been accepted. Failures arrive in `main` as exceptions, which turns them into a
 * message and an exit code.
 */
#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/pictures/Pictures.h"
#include "platform/desktop/AssetCheck.h"
#include "platform/desktop/QuitOnSecondPress.h"
#include "platform/desktop/Refusal.h"
#include "platform/desktop/SaveStore.h"
#include "platform/desktop/Session.h"
#include "platform/desktop/Toast.h"
#include "platform/desktop/Window.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

namespace vork {
namespace {

// Tells a mistake in the options from a run that failed, which ends with `EXIT_FAILURE`.
constexpr int kUsageError = 2;

void play(const std::filesystem::path& saveFolder) {
    // The sound library is loaded and the loading screen's pictures are decoded while the assets are checked and the
    // window opens.
    audio::loadSoon();
    pictures::decodeSoon(game::firstPictures());
    requireIntactAssets();
    // An empty path, which is what `main` passes without `--save-dir`, stands for the default
    // folder.
    const std::filesystem::path saves = saveFolder.empty() ? DesktopHost::defaultSaveFolder() : saveFolder;
    // Taken before the window opens, so that a game refused the folder shows only why.
    const auto store = std::make_shared<SaveStore>(saves);
    Window window("Vork", saves / "renderer.txt");
    window.setIcon("ui/window_icon.png");
    audio::openDevice();
    {
        // The session has its own block so that it ends while the window and the audio device
        // still exist. Its quit action holds the window by reference.
        Session session({.saveFolder = saves,
                         .saveStore = store,
                         .toast = showToast,
                         .quit = QuitOnSecondPress([&window] { window.close(); }, showToast)},
                        std::nullopt);
        // Holds the session by reference, so it may be called only while the session lives. The
        // window calls it from within `run`, which returns before the block ends.
        window.onMinimised = [&session](bool minimised) {
            if (minimised) {
                audio::pauseMusic();
                session.enterBackground();
            } else {
                audio::resumeMusic();
                session.enterForeground();
            }
        };
        window.run();
    }
    audio::closeDevice();
}

} // namespace
} // namespace vork

int main(int argc, char** argv) {
    try {
        CLI::App options("Vork, a chain-matching puzzle-battle game. The mouse is your finger; Escape goes back.",
                         "vork");
        std::string saveFolder;
        bool verbose = false;
        bool checkAssets = false;
        options.add_option("--save-dir", saveFolder, "Keep the saves in this folder")->type_name("DIR");
        options.add_flag("--verbose", verbose, "Print the engine's log");
        options.add_flag("--check-assets", checkAssets, "Check every asset, print those missing or damaged, and quit");
        options.set_version_flag("--version", "Vork " VORK_VERSION);
        // `--help` and `--version` also arrive as exceptions. `CLI::Success` derives from
        // `CLI::ParseError`, so it has to be caught here, or the outer handler would report it as
        // a usage error.
        try {
            options.parse(argc, argv);
        } catch (const CLI::Success& answered) {
            return options.exit(answered);
        }
        vork::log::setVerbose(verbose);
        // Leaves before `play`, so the check opens no window and takes no save folder.
        if (checkAssets)
            return vork::reportAssets(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
        vork::play(saveFolder);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "vork: %s (see --help)\n", error.what());
        return vork::kUsageError;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vork: %s\n", error.what());
        // Usage errors stop at the terminal; other failures are also passed to `showRefusal`.
        vork::showRefusal(error.what());
        return EXIT_FAILURE;
    }
}
