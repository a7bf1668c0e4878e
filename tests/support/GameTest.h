#pragma once

#include "drive/Harness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vork::test {

/// A test that plays the real game through the harness, on saves of its own. Anything that the engine reports as
/// missing or malformed fails it.
class GameTest : public ::testing::Test {
protected:
    /// Starts a new player's game and waits for the hall. `saved` replaces values of the first save, by storage key.
    void start(const StringMap& saved = {}, std::uint32_t seed = 1);
    /// The same on whatever the save folder holds now.
    void startAsSaved(std::uint32_t seed = 1);
    /// Quits as closing the window does, lets the time pass, and starts again on the same saves.
    void restart(long long secondsLater = 0);
    /// Closes the offers and the login award that the hall opens by itself, by their close buttons.
    void closeOffers();

    /// A value of the player's document as it is on the disk now.
    std::string savedValue(const std::string& storageKey) const;
    /// The first argument of each call of that name ("showToast", "playEffect") since the calls were last taken.
    std::vector<std::string> takeCallsTo(std::string_view name);

    void SetUp() override;
    void TearDown() override;

    TempDir saves;
    std::optional<drive::Harness> game;

private:
    drive::Harness::Options options;
};

} // namespace vork::test
