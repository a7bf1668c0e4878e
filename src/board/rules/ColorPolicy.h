#pragma once

#include "board/Piece.h"

#include <optional>
#include <vector>

namespace vork {

struct LevelStanding;

/// Running totals over `kColors`, on a scale of 1 to 100.
using Thresholds = PerColor<float>;

/// A level's entries in the player's difficulty lists, and how often it has been tried.
struct RefillTuning {
    int level = 0;
    /// At 0 every new piece helps the player; from 50 on some are chosen to hinder.
    int weight = 0;
    int failCount = 0;
    /// A hard level relents after this many attempts...
    int curPassCount = 5;
    /// ...and then helps with the draws of 1 to 50 that lie above this.
    int curTargetLevel = 40;
    /// The shares of the colours of heroes close to their skill, and of the colours of open goals.
    int skillShare = 35;
    int goalShare = 36;
};

/// The pieces of one colour that touch a cell, with those that they lead to within two steps. A colourless bullet
/// counts as a piece of the colour that it has borrowed, and for none while it has none.
struct ColorGroup {
    SpriteType color = SpriteType::None;
    int size = 0;

    bool operator==(const ColorGroup&) const = default;
};

std::vector<ColorGroup> groupsAround(const PieceGrid& grid, Cell cell);
PerColor<int> countColors(const PieceGrid& grid);

/// Nothing while no colour goal is open. A goal colour that already crowds the board gives its share away, or loses
/// it when every colour of the level has a goal.
std::optional<Thresholds> goalThresholds(const PerColor<int>& weights, const LevelStanding& standing,
                                         const PerColor<int>& onBoard, int goalShare);
/// Favours the colours of the two heroes closest to dropping a row, column or fan piece.
Thresholds skillThresholds(const PerColor<int>& weights, const LevelStanding& standing, int skillShare);

/// Chooses the colours of new pieces: to help the player, to help only one who is behind, or to hinder.
class ColorPolicy {
public:
    RefillTuning tuning;

    void startLevel(const PerColor<int>& levelWeights);
    /// Takes stock of the level, once for each refill.
    void assess(const LevelStanding& standing, const PerColor<int>& onBoard);
    /// The colour for a new piece that will come to rest among these groups.
    SpriteType dealSpByAroundSp(const std::vector<ColorGroup>& groups) const;

private:
    enum class Mood { Easy, Balanced, Hard };

    struct Assessment {
        int refills = 0;
        bool stepsAdded = false;
        bool monstersRemain = false;
        bool hasColorGoal = false;
        bool behindOnLife = false;
        bool behindOnGoals = false;
        PerColor<bool> wanted{};
        Thresholds forGoals{};
        Thresholds forSkills{};
    };

    Mood drawMood() const;
    bool helpsSkills() const;
    SpriteType setEasy() const;
    SpriteType setPingHeng(const std::vector<ColorGroup>& groups) const;
    SpriteType setGoodHardBullet(const std::vector<ColorGroup>& groups) const;
    std::optional<SpriteType> setHighLevel(const std::vector<ColorGroup>& groups) const;
    bool isHaveGoal(SpriteType color) const;
    SpriteType getRadomType() const;

    PerColor<int> weights{};
    Assessment now;
};

} // namespace vork
