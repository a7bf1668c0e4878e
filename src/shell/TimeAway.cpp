/*
 * Measures how long the player was away, through times stored as text. `saveOnLeaving` has to
 * store the moment of leaving before `secondsAway` can give a result.
 */
#include "shell/TimeAway.h"

#include "data/GameDataManager.h"
#include "host/ResManager.h"
#include "shell/CommanUtil.h"
#include "shell/CustomsManager.h"

namespace vork {

void saveOnLeaving() {
    GameDataManager& data = GameDataManager::getInstance();
    const CustomsManager& session = CustomsManager::getInstance();
    data.updateUserData(UserDataKey::EnterOutTime, CommanUtil::currentTimeText());
    data.setFlag(UserDataKey::ExitGameCheck, false);
    data.setNumber(UserDataKey::TimeFen, session.number(TempDataType::EnergyMinutes));
    data.setNumber(UserDataKey::TimeMiao, session.number(TempDataType::EnergySeconds));
    // Comes last so that the file includes the values set above; a mobile system may end a
    // background process without further notice.
    ResManager::getInstance().commitDataToFile(kUserDocument);
}

void noteReturn() {
    GameDataManager& data = GameDataManager::getInstance();
    CustomsManager& session = CustomsManager::getInstance();
    // Read once, so that the session and the player's values hold the same moment.
    const std::string now = CommanUtil::currentTimeText();
    session.updateTempData(TempDataType::ForegroundTime, now);
    data.updateUserData(UserDataKey::EnterInTime, now);
    data.setFlag(UserDataKey::ExitGameCheck, true);
    session.updateTempData(TempDataType::BackFromBackground, true);
}

std::optional<int> secondsAway() {
    const std::int64_t left =
        CommanUtil::toTimestamp(GameDataManager::getInstance().getUserData(UserDataKey::EnterOutTime));
    // Counts up to the moment of this call, not to the stored `EnterInTime`.
    const std::int64_t now = CommanUtil::toTimestamp(CommanUtil::getSystemDate(0).asString());
    if (left <= 0 || now < left)
        return std::nullopt;
    return clampToInt(now - left);
}

} // namespace vork
