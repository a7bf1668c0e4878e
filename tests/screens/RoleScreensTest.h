#pragma once

#include "shell/CustomsManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork::test {

/// A player past the guides, with no offer waiting in the hall.
class RoleScreensTest : public GameTest {
protected:
    void startWith(StringMap saved) {
        saved.insert({{"passLevel", "9"}, {"upgrade_guide", "1"}, {"first_charge", "1"}, {"loginAwardFlag", "0"}});
        start(saved);
        closeOffers();
    }

    void openHub(StringMap saved) {
        startWith(std::move(saved));
        tapAndWait("role_btn");
    }

    void tapAndWait(std::string_view path, double seconds = 0.6) {
        game->tap(path);
        game->wait(seconds);
    }

    /// Red roses, white roses and diamonds.
    std::vector<std::string> purse() const {
        return {game->value("xiancao"), game->value("xianguo"), game->value("diamond")};
    }

    static CustomsManager& session() { return CustomsManager::getInstance(); }
};

} // namespace vork::test
