#pragma once

#include "data/GameDataManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace vork::test {

/// The hall with nothing open, on which a test opens one offer at a time.
class ShopTest : public GameTest {
protected:
    using Gains = std::map<std::string, int>;

    void startInEmptyHall(const StringMap& saved = {}, std::uint32_t seed = 1) {
        start(saved, seed);
        game->wait(3);
        for (BaseLayer* popup : LayerManager::getInstance().openPopups())
            popup->removeFromParent();
        game->step();
    }

    /// Opens the offer, waits for it to arrive, and starts counting gains and calls.
    void open(LayerType offer) {
        game->open(offer);
        game->wait(0.5);
        game->takeCalls();
        before = data().getUserOrginData();
    }

    /// How the player's stocks have changed since the offer opened.
    Gains gains() const {
        Gains changed;
        for (const char* key : {"diamond", "max_power", "key", "xiancao", "xianguo", "prop_refresh_num",
                                "prop_clear_num", "prop_change_num", "prop_skill_num"})
            if (const int gain = number(key) - toInt(textOf(before, key)))
                changed[key] = gain;
        return changed;
    }

    /// Touches the place of a widget whether or not it still answers; nothing once its screen has gone.
    void tapAgain(std::string_view path) {
        if (const Node* widget = game->find(path))
            game->touch(widget->worldPosition());
    }

    int number(const std::string& storageKey) const { return toInt(game->value(storageKey)); }
    static GameDataManager& data() { return GameDataManager::getInstance(); }
    static CustomsManager& session() { return CustomsManager::getInstance(); }

private:
    StringMap before;
};

} // namespace vork::test
