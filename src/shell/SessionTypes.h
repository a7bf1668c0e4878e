#pragma once

namespace vork {

/// One value of the session blackboard. A popup's "...Open" flag is raised by the router while it is showing.
/// Numbers that are left out have a slot but no use, except 50 and 51, which have no slot.
enum class TempDataType {
    LegacyDialogOpen = 0,
    CurrentLevel = 1,
    PauseOpen = 2,
    PowerShopOpen = 3,
    SkillSelectOpen = 4,
    DiamondShopOpen = 5,
    LimitSaleOpen = 6,
    /// Shared by the continue offer and the two out-of-steps dialogs.
    OutOfStepsOpen = 7,
    CollectedKeys = 11,
    CollectedDiamonds = 12,
    CollectedXiancao = 13,
    CollectedXianguo = 14,
    StepsLeftAtEnd = 15,
    EnergyMinutes = 16,
    EnergySeconds = 17,
    KeyAwardGiven = 20,
    BackFromBackground = 21,
    StepTopUps = 22,
    StepsLeftAtWin = 23,
    LockLevelOpen = 24,
    GameWinOpen = 25,
    GameFailOpen = 26,
    GateLevel = 27,
    RoleUpOpen = 28,
    UpgradeGuideRunning = 30,
    BaoXiangOpen = 32,
    SaleHours = 33,
    SaleMinutes = 34,
    SaleSeconds = 35,
    SaleRunning = 36,
    SettingsOpen = 37,
    RoleHubOpen = 38,
    /// A `FailReason`.
    FailReason = 39,
    StoryOpen = 40,
    NoticeOpen = 42,
    NewPlayerBagOpen = 43,
    ForegroundTime = 44,
    /// A `NoticeKind`.
    NoticeKind = 47,
    DayLoginOpen = 48,
    EnergyCountdownVisible = 49,
    LuckRoleBagOpen = 53,
    /// A `RoleUpOpener`.
    RoleUpOpener = 54,
    DataLoaded = 55,
    DailyPopupsPending = 56,
    LevelJustWon = 57,
    /// A `SoundMode`.
    SoundMode = 58,
    /// Raised from a tap on a level button until that level is left, so that a second tap enters nothing.
    LevelEntryLocked = 59,
    /// 1 when the level gate has sent the player to the role hub's guide.
    GateGuide = 60,
    SaleOfferPending = 61,
    /// 1 shows the lower bag prices.
    PriceMode = 62,
    RoleUnlockBagOpen = 63,
    /// Losses counted by the first rule of the new-player bag, and the level of the last one.
    GiftLossCount = 64,
    GiftLossLevel = 67,
    PinUpBagOpen = 65,
    ClearedOnWin = 66,
    /// The same for the second rule.
    SecondGiftLossLevel = 68,
    SecondGiftLossCount = 69,
    GiftWinCount = 70,
    RoleListOpen = 71,
    RoleHubFromLevel = 72,
    HitLevelBagOpen = 73,
    /// The level last lost, and how often in a row, for the breakthrough bag.
    HitLevelLossLevel = 74,
    HitLevelLossCount = 75,
    ChangSaleBagOpen = 78,
    AwardChestOpen = 79,
    AwardChestDrawing = 80,
    GetRoleOpen = 81,
};

enum class FailReason { OfferRefused = 101, GaveUp = 102, NoChains = 104, None = 105 };

enum class NoticeKind { Plain = 0, LevelsNotOpen = 1 };

/// Who opened the skill upgrade dialog or a role bag; they act on it when they close.
enum class RoleUpOpener { Lottery = 100, RoleHub = 101, SkillSelect = 103, RoleBag = 104, RoleHubUnlock = 105 };

/// What the host wants of the two audio switches.
enum class SoundMode { Off = 0, On = 1, Unset = 3 };

/// The screen that last sent the player towards a shop.
enum class PaySourceType {
    None = 100,
    /// The hall map and the won screen.
    Hall = 101,
    BaoXiang = 102,
    GameFail = 104,
    Pause = 105,
    SkillSelect = 108,
    AddSteps = 109,
    /// The role hub and the skill upgrade dialog.
    RoleUpgrade = 110,
};

/// Which flow the game scene is in; it decides what a key does there.
enum class SceneLayerType { Won = 0, Lost = 1, Playing = 2 };

} // namespace vork
