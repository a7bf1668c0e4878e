/*
 * Runs the game for the life of one object: settings are opened from the host before the game
 * starts, and the game shuts down before they are reopened.
 */
#include "platform/desktop/Session.h"

#include "app/Game.h"
#include "engine/files/Settings.h"

#include <utility>

namespace vork {

Session::Session(const DesktopHost::Options& options, std::optional<std::uint32_t> seed) : host(options) {
    settings::open(host.loadSettings(), [this](const settings::Values& values) { host.saveSettings(values); });
    game::start(host, seed);
}

Session::~Session() {
    enterBackground();
    game::shutDown();
    // The callback given in the constructor captures `this`, so it must not be called once the
    // session is gone.
    settings::open();
}

void Session::enterBackground() {
    // Only a change of state reaches the game, so destroying a session already in the background
    // does not send it there twice.
    if (!std::exchange(inBackground, true))
        game::enterBackground();
}

void Session::enterForeground() {
    if (std::exchange(inBackground, false))
        game::enterForeground();
}

} // namespace vork
