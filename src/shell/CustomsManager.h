#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/base/Value.h"
#include "shell/SessionTypes.h"

#include <array>
#include <string>
#include <type_traits>

namespace vork {

class Node;
enum class RoleColorType;

/// The session blackboard: what screens and managers leave for each other while the game runs. None of it is saved.
/// It also runs the energy and limited-sale countdowns and knows the names and pictures of the role skills.
class CustomsManager : public Singleton<CustomsManager> {
public:
    using TempDataType = vork::TempDataType;
    using PaySourceType = vork::PaySourceType;

    CustomsManager();

    // Session values

    /// Empty for a type without a slot.
    Value getTempData(TempDataType type) const;
    bool flag(TempDataType type) const { return getTempData(type).asBool(); }
    int number(TempDataType type) const { return getTempData(type).asInt(); }
    /// A number as its enumeration: `choice<FailReason>(TempDataType::FailReason)`.
    template <class Enum>
    Enum choice(TempDataType type) const {
        return static_cast<Enum>(number(type));
    }
    int currentLevel() const { return number(TempDataType::CurrentLevel); }

    /// Converts the value to the slot's kind. The energy countdown's slots are read-only.
    void updateTempData(TempDataType type, const Value& value);
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    void updateTempData(TempDataType type, Enum value) {
        updateTempData(type, Value(static_cast<int>(value)));
    }
    /// Adds to one of the four "Collected" counters; any other type is ignored.
    void updateGameData(TempDataType type, int delta);
    /// Resets what belongs to one attempt at a level.
    void clearCollectInfo();

    // Handed from one screen to the next

    /// The screen that opened the next one. Null once it is gone.
    Node* getTempLayer() const;
    void setTempLayer(Node* layer);
    Vec2 getTempPoint() const { return tempPoint; }
    void setTempPoint(Vec2 point) { tempPoint = point; }
    int getTempIntValue() const { return tempInt; }
    void setTempIntValue(int value) { tempInt = value; }
    RoleColorType getTempRoleColorType() const { return tempRoleColor; }
    int getTempRoleSkillNum() const { return tempRoleSkill; }
    void setTempRole(RoleColorType color, int skill);
    PaySourceType getCurrentPaySource() const { return paySource; }
    void updatePaySource(PaySourceType source) { paySource = source; }
    SceneLayerType getCurrScenenLayerType() const { return sceneLayerType; }
    void setCurrSceneLayerType(SceneLayerType type) { sceneLayerType = type; }

    // Countdowns

    /// One tick of the energy countdown, or its catch-up after the game has been away.
    void updateTimeDesc(int seconds);
    /// Rebuilds the limited sale's countdown from the player's values.
    void initLimitShop();
    /// One tick of the sale's countdown, or its catch-up. It must come before `updateTimeDesc` in a tick.
    void updateLimitShop(int seconds);

    // Role skills. `skill` is 1 to 3; an unknown colour gives 0 or an empty text.

    int querySkillAreaNum(RoleColorType color, int skill, int degree) const;
    std::string queryRoleSkillDesc(RoleColorType color, int skill, int degree) const;
    std::string queryRoleName(RoleColorType color, int skill) const;
    /// The board piece that the skill drops.
    std::string queryRoleTypeSkillIcon(RoleColorType color, int skill) const;
    /// The role at stage `grade`, 1 to 5; any other grade is the last stage.
    std::string queryRolePinImg(RoleColorType color, int skill, int grade) const;
    /// The role at the stage of the skill's stored degree.
    std::string queryRoleImg(RoleColorType color, int skill) const;

private:
    static constexpr int kSlotCount = 82;

    Value& slot(TempDataType type) { return slots[static_cast<std::size_t>(type)]; }

    std::array<Value, kSlotCount> slots;
    Weak<Node> tempLayer;
    Vec2 tempPoint;
    int tempInt = 0;
    RoleColorType tempRoleColor{};
    int tempRoleSkill = 0;
    PaySourceType paySource = PaySourceType::None;
    SceneLayerType sceneLayerType = SceneLayerType::Won;
};

} // namespace vork
