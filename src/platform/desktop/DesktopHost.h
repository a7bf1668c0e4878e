#pragma once

#include "engine/files/Settings.h"
#include "host/Host.h"
#include "platform/desktop/SaveStore.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace vork {

/// The host of the desktop game and of the driver: save files in one folder, the local calendar, and a player
/// account that exists only in the save. It needs no window and never uses the network.
class DesktopHost : public Host {
public:
    struct Options {
        /// Made when it is missing.
        std::filesystem::path saveFolder;
        /// The store of that folder, when it was taken already; it is taken here otherwise.
        std::shared_ptr<SaveStore> saveStore;
        /// Unix seconds. The system's clock when left empty.
        std::function<long long()> clock;
        /// Shows a short notice; `showToast` of Toast.h draws one.
        std::function<void(const std::string& text)> toast;
        /// The player has left the hall with the back key, and the game has saved. Called from inside a frame.
        std::function<void()> quit;
        /// Told of every host call and analytics report before it is carried out.
        std::function<void(std::string_view name, const HostArguments& arguments)> observer;
    };

    /// Throws `SaveFolderError` when the folder cannot be used or another game is using it.
    explicit DesktopHost(Options options);

    /// The game's folder among the user's data. Throws `SaveFolderError` when there is none.
    static std::filesystem::path defaultSaveFolder();

    /// The host's own settings, kept in the same store as the documents.
    settings::Values loadSettings();
    void saveSettings(const settings::Values& values);

    Value call(HostMethod method, const HostArguments& arguments) override;
    void reportAnalytics(std::string_view name, const HostArguments& arguments) override;
    bool writePlatformLog(const std::string& level, const std::string& tag, const std::string& message) override;

private:
    long long now() const;
    void toast(const std::string& text) const;
    std::string load(const std::string& name);
    void save(const std::string& name, const std::string& wrappedText);
    void registerPlayer() const;

    Options options;
    std::shared_ptr<SaveStore> store;
};

} // namespace vork
