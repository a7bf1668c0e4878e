#pragma once

#include "drive/Harness.h"
#include "roles/Skill.h"

namespace vork::drive {

/// What a campaign has taken so far.
struct CampaignTally {
    /// Levels begun, retries included.
    int attempts = 0;
    int losses = 0;
    int upgrades = 0;
    /// Gifts, chests and packs taken, and among them the offers of five more steps.
    int offers = 0;
    int continues = 0;
    int energyWaits = 0;
    int restarts = 0;
};

/// A patient player who goes through the levels by touches alone. It looks at the topmost screen, does what its table
/// says for that screen, and looks again. It reads the game's state but never writes it.
///
/// It spends what it earns on its heroes. Each further loss of a level makes it take more help from the offers, so it
/// gets through any board that can be won at all. Throws `DriveError` when the game leaves it no way on, when an
/// offer gives nothing, and when a restart loses something.
class Campaign {
public:
    explicit Campaign(const Harness::Options& options);

    /// Plays until that level is won and the hall is clear again.
    void winUpTo(int level);

    Harness& game() { return *harness; }
    const CampaignTally& tally() const { return counts; }

private:
    void act();

    // One for each screen
    void onHall();
    void onSkillSelect();
    void onLevel();
    void onPause();
    void onOutOfSteps();
    void onNoChains();
    void onLost();
    void onWon();
    void onRoleHub();
    void onUpgradeDialog();
    void onDiamondShop();
    void onEnergyShop();
    void onOffer();
    void onNotice();

    const Skill* skillToTrain() const;
    void restart(long long secondsLater);
    /// Taps a widget as soon as a touch can reach it.
    void press(const std::string& path);
    /// The same for a button that closes its popup, which may take a while to go.
    void leaveBy(const std::string& path);
    [[noreturn]] void giveUp(const std::string& why) const;

    Harness::Options options;
    std::optional<Harness> harness;
    CampaignTally counts;

    /// What the player remembers of the level that it is stuck on.
    struct Effort {
        int level = 0;
        int actions = 0;
        int losses = 0;
        int continuesLeft = 0;
        bool hasRestarted = false;
    } effort;
    /// The degree up to which heroes are raised even if that takes packs of diamonds.
    int wantedDegree = 0;
    /// The skill that the upgrade dialog was opened for, until it has gained a degree.
    const Skill* trainee = nullptr;
};

} // namespace vork::drive
