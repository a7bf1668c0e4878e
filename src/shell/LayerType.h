#pragma once

namespace vork {

/// Every popup that the router knows.
enum class LayerType {
    GameWin = 2001,
    GameFail = 2002,
    Pause = 2003,
    /// Never opened; the hall map still clears it away with its other dialogs.
    LegacyDialog = 2004,
    PowerShop = 2005,
    DiamondShop = 2007,
    SkillSelect = 2008,
    /// The treasure boxes.
    BaoXiang = 2009,
    /// The offer to go on when the steps have run out.
    GoonBag = 2011,
    /// The notice that the board has no more chains.
    GameFailStep = 2013,
    /// The level gate.
    LockLevel = 2014,
    RoleHub = 2015,
    /// The skill upgrade dialog.
    RoleUp = 2016,
    LotterySurprise = 2018,
    Settings = 2021,
    Story = 2022,
    Notice = 2024,
    GoalAlert = 2029,
    Tip = 2030,
    /// The board tutorial's overlay.
    NewAlert = 2032,
    DayLogin = 2042,
    VipBag = 2043,
    /// The standing offer.
    ChangSaleBag = 2044,
    LimitSaleBag = 2045,
    NewPlayerBag = 2046,
    ExpBag = 2047,
    LuckRoleBag = 2048,
    PropBuy = 2050,
    PropLock = 2051,
    PropShop = 2055,
    RoleUnlockBag = 2056,
    /// The bag that raises a role's degree.
    PinUpBag = 2057,
    RoleList = 2058,
    /// The bag offered after repeated losses on one level.
    HitLevelBag = 2059,
    /// The chest after a win.
    AwardChest = 2060,
    GetRole = 2061,
};

} // namespace vork
