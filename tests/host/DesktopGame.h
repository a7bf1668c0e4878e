#pragma once

#include "platform/desktop/DesktopHost.h"

#include "engine/files/Settings.h"
#include "host/HostFixture.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vork::test {

/// The desktop game on a save folder of its own, started as many times as a test likes, with what it told the player.
class DesktopGame : public HostFixture {
protected:
    ~DesktopGame() override { settings::open(); }

    /// Loads as the game does at its start, after what happens between the opening of the save folder and the loading.
    void start(const std::function<void()>& beforeLoading = {}) {
        toasts.clear();
        host.reset();
        host.emplace(DesktopHost::Options{.saveFolder = saveFolder,
                                          .toast = [this](const std::string& text) { toasts.push_back(text); }});
        if (beforeLoading)
            beforeLoading();
        restart();
        // As the game's session does.
        settings::open(host->loadSettings(), [this](const settings::Values& values) { host->saveSettings(values); });
    }

    TempDir folder;
    std::filesystem::path saveFolder = folder.path();
    std::vector<std::string> toasts;
    std::optional<DesktopHost> host;
};

} // namespace vork::test
