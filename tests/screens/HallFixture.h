#pragma once

#include "data/GameDataManager.h"
#include "screens/hall/MapLayer.h"
#include "shell/CustomsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork::test {

/// Plays in the hall as someone who is past its guides and offers.
class HallTest : public GameTest {
protected:
    /// `saved` comes before the quiet player's values.
    void startAt(int level, StringMap saved = {}) {
        saved.insert({{"passLevel", std::to_string(level)},
                      {"first_charge", "1"},
                      {"loginAwardFlag", "0"},
                      {"first_level_guide", "1"},
                      {"upgrade_guide", "1"},
                      {"guide_role_skill", "1"},
                      {"show_role_bag", "1"}});
        start(saved);
        game->wait(0.6);
    }

    /// Builds the map anew, as coming back from a level does.
    void revisit() {
        SceneManager::getInstance().replaceScene(SceneType::Hall);
        game->wait(0.6);
    }

    /// A tap on something that opens a popup, and the time for its bounce.
    void open(std::string_view button) {
        game->tap(button);
        game->wait(0.5);
    }

    static MapLayer& map() { return dynamic_cast<MapLayer&>(*HallView::current()); }
    static CustomsManager& session() { return CustomsManager::getInstance(); }
    static GameDataManager& data() { return GameDataManager::getInstance(); }
    static std::string button(int level) { return "level_btn" + std::to_string(level); }
};

} // namespace vork::test
