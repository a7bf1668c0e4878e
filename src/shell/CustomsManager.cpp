/*
 * Keeps the session's values in one array of slots numbered by `TempDataType`, each slot with a
 * fixed kind. Ordinary writes go through `updateTempData`, which looks up the kind, converts the
 * value, and drops it if the type has no slot or is read-only. The energy countdown writes through
 * `slot` instead. Reads go through `getTempData`, which checks the number before it touches the
 * array. The constructor fills in the zeros first, as the starting values are written over them.
 */
#include "shell/CustomsManager.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace vork {
namespace {

enum class SlotKind { None, Flag, Number, Text, Any };

/// The kind of each slot by its number, ten to a line: Flag, Number, Text, Any, or - for no slot.
constexpr std::string_view kSlotKinds = "FNFFFFFFFN"
                                        "NNNNNNNNNN"
                                        "FFNNFFFAFF"
                                        "FFFNNNFFFN"
                                        "FFFFTTFNFF"
                                        "--FFNFFFNF"
                                        "NFNFNFNNNN"
                                        "NFFFNNNNFF"
                                        "FF";

/// The energy countdown writes its own slots, and keeps a spare one.
constexpr std::array kReadOnly{TempDataType::EnergyMinutes, TempDataType::EnergySeconds, TempDataType{18},
                               TempDataType::EnergyCountdownVisible};

constexpr std::array kCollected{TempDataType::CollectedKeys, TempDataType::CollectedDiamonds,
                                TempDataType::CollectedXiancao, TempDataType::CollectedXianguo};

SlotKind kindOf(TempDataType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative number turns into a huge index, so it gets '-' just like one past the end. Number
    // 27 finds 'A', while 50 and 51 find '-' inside the table.
    switch (index < kSlotKinds.size() ? kSlotKinds[index] : '-') {
    case 'F': return SlotKind::Flag;
    case 'N': return SlotKind::Number;
    case 'T': return SlotKind::Text;
    case 'A': return SlotKind::Any;
    default: return SlotKind::None;
    }
}

Value convert(const Value& value, SlotKind kind) {
    switch (kind) {
    case SlotKind::Flag: return value.asBool();
    case SlotKind::Number: return value.asInt();
    case SlotKind::Text: return value.asString();
    default: return value;
    }
}

// An `Any` slot has no type to start from, so it stays empty; the other kinds start as 0 converted
// to the kind, which makes a flag false.
Value zeroOf(SlotKind kind) {
    return kind == SlotKind::Any || kind == SlotKind::None ? Value() : convert(0, kind);
}

bool isAmong(TempDataType type, const auto& types) {
    return std::ranges::find(types, type) != types.end();
}

} // namespace

CustomsManager::CustomsManager() {
    static_assert(kSlotKinds.size() == kSlotCount);
    for (int number = 0; number < kSlotCount; ++number)
        slot(TempDataType{number}) = zeroOf(kindOf(TempDataType{number}));

    // `updateTempData` would drop these two without a word, as they are read-only to it, so they
    // go straight into their slots.
    slot(TempDataType::EnergyMinutes) = 29;
    slot(TempDataType::EnergySeconds) = 60;
    updateTempData(TempDataType::CurrentLevel, 1);
    updateTempData(TempDataType::FailReason, FailReason::None);
    updateTempData(TempDataType::RoleUpOpener, RoleUpOpener::RoleHub);
    updateTempData(TempDataType::DailyPopupsPending, true);
    updateTempData(TempDataType::SoundMode, SoundMode::Unset);
}

Value CustomsManager::getTempData(TempDataType type) const {
    return kindOf(type) == SlotKind::None ? Value() : slots[static_cast<std::size_t>(type)];
}

void CustomsManager::updateTempData(TempDataType type, const Value& value) {
    const SlotKind kind = kindOf(type);
    if (kind != SlotKind::None && !isAmong(type, kReadOnly))
        slot(type) = convert(value, kind);
}

void CustomsManager::updateGameData(TempDataType type, int delta) {
    // The sum is stored without `convert`, so the list may hold only Number slots. A counter at 5
    // with a delta of -2 ends at 3.
    if (isAmong(type, kCollected))
        slot(type) = number(type) + delta;
}

void CustomsManager::clearCollectInfo() {
    for (const TempDataType counter : kCollected)
        updateTempData(counter, 0);
    updateTempData(TempDataType::StepTopUps, 0);
    updateTempData(TempDataType::StepsLeftAtWin, 0);
    updateTempData(TempDataType::GameWinOpen, false);
    updateTempData(TempDataType::GameFailOpen, false);
    updateTempData(TempDataType::FailReason, FailReason::None);
}

Node* CustomsManager::getTempLayer() const {
    return tempLayer.get();
}

void CustomsManager::setTempLayer(Node* layer) {
    tempLayer = layer;
}

void CustomsManager::setTempRole(RoleColorType color, int skill) {
    tempRoleColor = color;
    tempRoleSkill = skill;
}

} // namespace vork
