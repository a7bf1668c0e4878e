/*
 * Finds how a popup has to be added, for a scene or for a given parent. One constant table holds a
 * row for each popup type it knows, with the session flag, the tag and a separate z for each way
 * of opening. Both public functions go through `placement`, which picks the z, works out the tag
 * and then applies what the row drops on a parent. The flag is only handed back, neither tested
 * nor raised here. No state is kept, so calls can come in any order.
 */
#include "shell/PopupTable.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vork {
namespace {

using Flag = std::optional<TempDataType>;
using enum TempDataType;

// An empty flag is passed on as it is, so the caller gets a placement without a flag, not a failed
// lookup.
constexpr Flag kNoFlag;
constexpr int kNoTag = Node::kNoTag;
// A marker, not a tag to use: `placement` replaces it by the type's number, so a row cannot ask
// for a literal tag 0.
constexpr int kOwnTag = 0;
// Pause and GameFailStep borrow this number, so their tag equals the one GoonBag gets through
// `kOwnTag`.
constexpr int kGoonBagTag = static_cast<int>(LayerType::GoonBag);
// Differs from a z of 0, which is a real placement: an empty z makes the whole lookup return
// nothing.
constexpr std::optional<int> kNever;

/// What a popup goes without when it is opened on a given parent.
enum class OnParent { Same, Untagged, Unguarded };

struct Row {
    LayerType type;
    Flag openFlag;
    /// `kOwnTag` is the type's number.
    int tag;
    // The two z values are independent. GameFail, for example, has 0 on the scene and 205 on a
    // parent.
    std::optional<int> zOnScene;
    std::optional<int> zOnParent;
    // Rows that leave this out give the same flag and tag both ways.
    OnParent onParent = OnParent::Same;
};

// clang-format off
constexpr Row kRows[] = {
    {LayerType::GameWin,         GameWinOpen,       kNoTag,      0,      0},
    {LayerType::GameFail,        GameFailOpen,      kNoTag,      0,      205},
    {LayerType::Pause,           PauseOpen,         kGoonBagTag, 0,      200, OnParent::Untagged},
    {LayerType::PowerShop,       PowerShopOpen,     kOwnTag,     0,      0},
    {LayerType::DiamondShop,     DiamondShopOpen,   kOwnTag,     0,      0},
    {LayerType::SkillSelect,     SkillSelectOpen,   kOwnTag,     0,      0},
    {LayerType::BaoXiang,        BaoXiangOpen,      kOwnTag,     0,      0},
    {LayerType::GoonBag,         OutOfStepsOpen,    kOwnTag,     0,      200},
    {LayerType::GameFailStep,    OutOfStepsOpen,    kGoonBagTag, 0,      200},
    {LayerType::LockLevel,       LockLevelOpen,     kNoTag,      kNever, 0},
    {LayerType::RoleHub,         RoleHubOpen,       kOwnTag,     0,      0, OnParent::Unguarded},
    {LayerType::RoleUp,          RoleUpOpen,        kOwnTag,     0,      0},
    {LayerType::LotterySurprise, kNoFlag,           kOwnTag,     0,      112},
    {LayerType::Settings,        SettingsOpen,      kOwnTag,     0,      0},
    {LayerType::Story,           StoryOpen,         kOwnTag,     0,      kNever},
    {LayerType::Notice,          NoticeOpen,        kOwnTag,     0,      0},
    {LayerType::GoalAlert,       kNoFlag,           kOwnTag,     0,      200},
    {LayerType::Tip,             kNoFlag,           kOwnTag,     0,      0},
    {LayerType::NewAlert,        kNoFlag,           kOwnTag,     kNever, 105},
    {LayerType::DayLogin,        DayLoginOpen,      kOwnTag,     122,    122},
    {LayerType::VipBag,          kNoFlag,           kOwnTag,     0,      0},
    {LayerType::ChangSaleBag,    ChangSaleBagOpen,  kOwnTag,     122,    122},
    {LayerType::LimitSaleBag,    LimitSaleOpen,     kOwnTag,     0,      122},
    {LayerType::NewPlayerBag,    NewPlayerBagOpen,  kOwnTag,     0,      0},
    {LayerType::ExpBag,          kNoFlag,           kOwnTag,     0,      0},
    {LayerType::LuckRoleBag,     LuckRoleBagOpen,   kOwnTag,     0,      0, OnParent::Unguarded},
    {LayerType::PropBuy,         kNoFlag,           kOwnTag,     kNever, 200},
    {LayerType::PropLock,        kNoFlag,           kOwnTag,     0,      0},
    {LayerType::PropShop,        kNoFlag,           kOwnTag,     kNever, 200},
    {LayerType::RoleUnlockBag,   RoleUnlockBagOpen, kOwnTag,     0,      0},
    {LayerType::PinUpBag,        PinUpBagOpen,      kOwnTag,     0,      0},
    {LayerType::RoleList,        RoleListOpen,      kOwnTag,     0,      0},
    {LayerType::HitLevelBag,     HitLevelBagOpen,   kOwnTag,     0,      0},
    {LayerType::AwardChest,      AwardChestOpen,    kOwnTag,     0,      0},
    {LayerType::GetRole,         GetRoleOpen,       kOwnTag,     0,      0},
};
// clang-format on

std::optional<PopupPlacement> placement(LayerType type, bool onScene) {
    // A linear search that stops at the first match, so a second row for the same type would have
    // no effect.
    const Row* row = std::ranges::find(kRows, type, &Row::type);
    if (row == std::end(kRows))
        return std::nullopt;
    const std::optional<int> z = onScene ? row->zOnScene : row->zOnParent;
    if (!z)
        return std::nullopt;

    // For example, GameFailStep on a parent gives OutOfStepsOpen, the number of GoonBag as its
    // tag, and z 200.
    PopupPlacement found{row->openFlag, row->tag == kOwnTag ? static_cast<int>(type) : row->tag, *z};
    // Pause keeps the GoonBag tag on the scene and loses it on a parent.
    if (!onScene && row->onParent == OnParent::Untagged)
        found.tag = kNoTag;
    if (!onScene && row->onParent == OnParent::Unguarded)
        found.openFlag = kNoFlag;
    return found;
}

} // namespace

std::optional<PopupPlacement> placementOnScene(LayerType type) {
    return placement(type, true);
}

std::optional<PopupPlacement> placementOnParent(LayerType type) {
    return placement(type, false);
}

} // namespace vork
