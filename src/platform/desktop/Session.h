#pragma once

#include "platform/desktop/DesktopHost.h"

#include <cstdint>
#include <optional>

namespace vork {

/// One run of the game on the desktop host, from its loading screen to the save on the way out. The window and the
/// headless driver both play through one.
class Session {
public:
    /// Throws `SaveFolderError`.
    Session(const DesktopHost::Options& options, std::optional<std::uint32_t> seed);
    ~Session();

    /// Each does nothing when the game is there already.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }

private:
    DesktopHost host;
    bool inBackground = false;
};

} // namespace vork
