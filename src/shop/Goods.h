#pragma once

namespace vork {

/// What an offer grants. The numbers are the keys of the data store's goods table.
enum class Goods {
    EnergyFill = 1001,
    /// An older series of diamond packs, which no shop lists.
    OldDiamondPack1 = 1002,
    OldDiamondPack2 = 1003,
    OldDiamondPack3 = 1004,
    OldDiamondPack4 = 1005,
    OldDiamondPack5 = 1006,
    FiveSteps = 1007,
    DiamondPack1 = 1020,
    DiamondPack2 = 1021,
    DiamondPack3 = 1022,
    DiamondPack4 = 1023,
    DiamondPack5 = 1024,
    LimitSaleBag = 1025,
    StepBag = 1026,
    VipBag = 1028,
    /// Grants nothing.
    FirstChargeBag = 1029,
    ChangSaleBag = 1030,
    LuckRoleBag = 1031,
    ExpBag = 1032,
    MaxEnergyIncrease = 1033,
    RoleUnlockBag = 1034,
    NewPlayerBag = 1035,
    PinUpBag = 1036,
    ContinueBag = 1037,
    HitLevelBag = 1038,
    RefreshPropPack = 1039,
    RemovePropPack = 1040,
    BulletPropPack = 1041,
    SkillPropPack = 1042,
    AwardChest = 1043,
};

} // namespace vork
