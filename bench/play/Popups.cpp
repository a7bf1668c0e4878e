#include "Popups.h"

#include "Figures.h"
#include "board/SpriteManager.h"
#include "drive/LevelPlay.h"
#include "shell/LayerManager.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <ranges>

namespace vork::bench {
namespace {

using Clock = std::chrono::steady_clock;
using enum LayerType;

constexpr double kTarget = 50;

struct Popup {
    LayerType type;
    const char* name;
};

/// Every popup but the one that is never opened.
constexpr Popup kPopups[] = {
    {GameWin, "GameWin"},
    {GameFail, "GameFail"},
    {Pause, "Pause"},
    {PowerShop, "PowerShop"},
    {DiamondShop, "DiamondShop"},
    {SkillSelect, "SkillSelect"},
    {BaoXiang, "BaoXiang"},
    {GoonBag, "GoonBag"},
    {GameFailStep, "GameFailStep"},
    {LockLevel, "LockLevel"},
    {RoleHub, "RoleHub"},
    {RoleUp, "RoleUp"},
    {LotterySurprise, "LotterySurprise"},
    {Settings, "Settings"},
    {Story, "Story"},
    {Notice, "Notice"},
    {GoalAlert, "GoalAlert"},
    {Tip, "Tip"},
    {NewAlert, "NewAlert"},
    {DayLogin, "DayLogin"},
    {VipBag, "VipBag"},
    {ChangSaleBag, "ChangSaleBag"},
    {LimitSaleBag, "LimitSaleBag"},
    {NewPlayerBag, "NewPlayerBag"},
    {ExpBag, "ExpBag"},
    {LuckRoleBag, "LuckRoleBag"},
    {PropBuy, "PropBuy"},
    {PropLock, "PropLock"},
    {PropShop, "PropShop"},
    {RoleUnlockBag, "RoleUnlockBag"},
    {PinUpBag, "PinUpBag"},
    {RoleList, "RoleList"},
    {HitLevelBag, "HitLevelBag"},
    {AwardChest, "AwardChest"},
    {GetRole, "GetRole"},
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void closePopups(drive::Harness& game) {
    for (BaseLayer* popup : LayerManager::getInstance().openPopups())
        popup->removeFromParent();
    game.step();
}

/// Some popups are only ever opened on the scene's main layer: the hall's map or the board's game layer.
Node* mainLayer() {
    if (Node* board = SpriteManager::getInstance().gameLayer())
        return board;
    const Scene* scene = SceneManager::getInstance().getCurScene();
    return scene ? scene->childByTag(SceneManager::kMapLayerTag) : nullptr;
}

/// The time from the router's call to the first drawn frame that shows the popup; nothing when it did not open.
std::optional<double> timeOpening(drive::Harness& game, LayerType popup) {
    LayerManager& router = LayerManager::getInstance();
    const auto start = Clock::now();
    router.replaceLayerByScene(popup);
    if (!game.isOpen(popup))
        if (Node* parent = mainLayer())
            router.replaceLayer(parent, popup);
    game.step();
    game.draw();
    const double took = millisecondsSince(start);
    return game.isOpen(popup) ? std::optional(took) : std::nullopt;
}

/// Each popup is opened twice: the first time decodes its pictures, the second finds them drawn already.
void measureOn(drive::Harness& game, const std::string& where) {
    // A player sees the scene before any popup opens on it, so its own pictures are not the popups' cost.
    game.draw();
    std::vector<double> first;
    std::vector<double> again;
    std::vector<std::string> unopened;
    std::vector<std::string> slow;
    std::vector<std::pair<double, std::string>> byFirstTime;
    for (const auto& [popup, name] : kPopups) {
        closePopups(game);
        const std::optional<double> took = timeOpening(game, popup);
        if (!took) {
            unopened.push_back(name);
            continue;
        }
        closePopups(game);
        const double second = timeOpening(game, popup).value_or(0);
        first.push_back(*took);
        again.push_back(second);
        byFirstTime.emplace_back(*took, name);
        if (std::max(*took, second) > kTarget)
            slow.push_back(fmt::format("{} {:.0f}/{:.0f}", name, *took, second));
    }
    closePopups(game);
    const Spread once = spreadOf(first);
    const Spread twice = spreadOf(again);
    report(fmt::format("opening a popup on the {} ({} kinds)", where, once.count),
           fmt::format("median {:.1f} ms, slowest {:.1f} ms", once.median, once.worst),
           fmt::format("{} ms each", kTarget));
    report(fmt::format("opening it again on the {}", where),
           fmt::format("median {:.1f} ms, slowest {:.1f} ms", twice.median, twice.worst),
           fmt::format("{} ms each", kTarget));
    constexpr std::size_t kSlowestShown = 6;
    std::ranges::sort(byFirstTime, std::greater{});
    std::vector<std::string> slowest;
    for (const auto& [took, name] : byFirstTime | std::views::take(kSlowestShown))
        slowest.push_back(fmt::format("{} {:.0f}", name, took));
    fmt::print("    slowest the first time (ms): {}\n", fmt::join(slowest, ", "));
    if (!slow.empty())
        fmt::print("    over {} ms (first/again, ms): {}\n", kTarget, fmt::join(slow, ", "));
    if (!unopened.empty())
        fmt::print("    not opened on the {}: {}\n", where, fmt::join(unopened, " "));
}

} // namespace

void measurePopups(drive::Harness& game, int level) {
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    game.wait(1);
    measureOn(game, "hall");
    drive::startLevel(game, level);
    drive::waitForTurn(game);
    measureOn(game, "level");
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    game.wait(1);
}

void measureLevelStart(drive::Harness& game, int level) {
    // As the skill dialog's start button does it, once the level and its skills are chosen.
    drive::startLevel(game, level);
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    game.wait(1);
    closePopups(game);
    const auto start = Clock::now();
    SceneManager::getInstance().replaceScene(SceneType::Game);
    game.step();
    game.draw();
    const double took = millisecondsSince(start);
    report("starting a level (hall to its first frame)", fmt::format("{:.1f} ms", took), fmt::format("{} ms", kTarget));

    // The hall decodes the pictures of its own dialogs again as it comes back.
    const auto back = Clock::now();
    SceneManager::getInstance().replaceScene(SceneType::Hall);
    game.step();
    game.draw();
    report("back to the hall (level to its first frame)", fmt::format("{:.1f} ms", millisecondsSince(back)), "-");
}

} // namespace vork::bench
