#include "drive/Escape.h"

#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "drive/LevelPlay.h"
#include "engine/scene/Director.h"
#include "screens/common/Guide.h"
#include "screens/hall/HallRules.h"
#include "shell/CustomsManager.h"

#include <algorithm>
#include <fmt/core.h>
#include <optional>

namespace vork::drive {
namespace {

constexpr int kMostTries = 150;
constexpr double kPause = 0.4;
constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr char kPauseButton[] = "click_quyu";

[[noreturn]] void failTo(const Harness& game, std::string_view aim) {
    std::string text = fmt::format("cannot {}: scene {}, level {}, popups", aim, static_cast<int>(game.scene()),
                                   CustomsManager::getInstance().currentLevel());
    for (const LayerType popup : game.popups())
        text += fmt::format(" {}", static_cast<int>(popup));
    text += ", within reach";
    for (const ui::Widget* widget : game.reachableWidgets())
        text += " " + widget->name();
    throw DriveError(text);
}

bool tapFirstOf(Harness& game, std::initializer_list<std::string_view> names) {
    const std::vector<ui::Widget*> widgets = game.reachableWidgets();
    for (const std::string_view name : names) {
        if (const auto found = std::ranges::find(widgets, name, &Node::name); found != widgets.end()) {
            game.touch((*found)->worldBox().center());
            return true;
        }
    }
    return false;
}

/// Where a guide points: the ring of its spotlight, or else its hand.
std::optional<Vec2> guideTarget(const Node& node) {
    if (!node.isShown())
        return std::nullopt;
    if (dynamic_cast<const Spotlight*>(&node))
        for (const Ref<Node>& child : node.children())
            if (dynamic_cast<const Sprite*>(child.get()) && !dynamic_cast<const GuideHand*>(child.get()) &&
                child->isShown())
                return child->worldBox().center();
    if (dynamic_cast<const GuideHand*>(&node))
        return node.worldBox().center();
    for (const Ref<Node>& child : node.children())
        if (const std::optional<Vec2> target = guideTarget(*child))
            return target;
    return std::nullopt;
}

/// The widget that a guide points at: the one nearest to its target. A guide may let nothing else through.
const ui::Widget* pointedAt(const Harness& game) {
    const Scene* running = Director::instance().runningScene();
    const std::optional<Vec2> target = running ? guideTarget(*running) : std::nullopt;
    if (!target)
        return nullptr;
    const auto distance = [&](const ui::Widget* widget) { return (widget->worldBox().center() - *target).length(); };
    const ui::Widget* nearest = nullptr;
    for (const ui::Widget* widget : game.reachableWidgets())
        if (!nearest || distance(widget) < distance(nearest))
            nearest = widget;
    return nearest;
}

/// What a player does on a screen that shows no way out, such as a guide or a chest: mostly what a guide's hand
/// points at, otherwise anything.
void trySomething(Harness& game) {
    const ui::Widget* pointed = game.dice().oneIn(2) ? pointedAt(game) : nullptr;
    const ui::Widget* widget = pointed ? pointed : game.anyReachableWidget();
    if (!widget)
        return;
    const Vec2 point = widget->worldBox().center();
    if (game.dice().oneIn(3))
        game.swipe(point, point + Vec2{0, 100});
    else
        game.touch(point);
}

/// Guides leave buttons within reach that do nothing, so the obvious one is not tried every time.
void tapOrTry(Harness& game, std::initializer_list<std::string_view> names) {
    if (game.dice().oneIn(4) || !tapFirstOf(game, names))
        trySomething(game);
}

void closePopup(Harness& game) {
    tapOrTry(game, {"pause_giveup", "close", "back"});
}

/// A board that stands still for good is a trap too, even though the level could be given up.
void awaitBoard(Harness& game) {
    const auto movesOn = [&game] { return SpriteManager::getInstance().takesTouches() || !game.popups().empty(); };
    if (!game.waitUntil(movesOn, 90))
        failTo(game, "go on with the level");
}

void leaveLevel(Harness& game) {
    const std::vector<LayerType> popups = game.popups();
    const bool inTip = SpriteManager::getInstance().flags.isTipShowing();
    // The prop popup of a tip whose prop is out of stock is the way on: closed, the tip would only open it again.
    const bool isInTheWay =
        !popups.empty() && popups.back() != LayerType::NewAlert && !(inTip && popups.back() == LayerType::PropBuy);
    if (isInTheWay) {
        closePopup(game);
    } else if (inTip) {
        playMove(game);
    } else {
        awaitBoard(game);
        tapFirstOf(game, {kPauseButton});
    }
}

void reachHall(Harness& game) {
    for (int tries = 0; game.scene() != SceneType::Hall || !game.popups().empty(); ++tries) {
        if (tries == kMostTries)
            failTo(game, "reach the hall");
        game.scene() == SceneType::Game ? leaveLevel(game) : closePopup(game);
        game.wait(kPause);
    }
}

void sleepForEnergy(Harness& game) {
    game.background();
    game.moveClock(kSecondsPerDay);
    game.foreground();
}

void tapLevel(Harness& game) {
    const int reached = hall::reachedButton(GameDataManager::getInstance().number(UserDataKey::PassLevel));
    const int newest = std::min(reached, hall::kLastButton - 1);
    const int level = game.dice().oneIn(3) ? game.dice().between(1, newest) : newest;
    // The role guide lets nothing through but its own button.
    if (game.dice().oneIn(8))
        tapFirstOf(game, {"role_btn"});
    else
        game.tap(fmt::format("level_btn{}", level));
}

void enterLevel(Harness& game) {
    for (int tries = 0; game.scene() != SceneType::Game; ++tries) {
        if (tries == kMostTries)
            failTo(game, "enter a level");
        const std::vector<LayerType> popups = game.popups();
        if (game.isOpen(LayerType::PowerShop))
            sleepForEnergy(game);
        if (popups.empty())
            tapLevel(game);
        else if (popups.back() == LayerType::SkillSelect)
            tapOrTry(game, {"begin"});
        else
            closePopup(game);
        game.wait(kPause);
    }
    try {
        waitForTurn(game);
    } catch (const DriveError&) {
        failTo(game, "begin the level");
    }
}

} // namespace

void escape(Harness& game) {
    if (game.scene() == SceneType::Loading)
        game.waitForHall();
    // A change of scene may be waiting for its frame.
    game.step();
    reachHall(game);
    enterLevel(game);
}

} // namespace vork::drive
