/*
 * Presents the daily login award and pays it out. Building the popup works out today's number and
 * ticks the days before it. Either button then ticks today's card with a short effect, and only
 * the end of that effect credits the diamonds, saves and closes. A popup removed before then
 * credits nothing.
 */
#include "screens/hall/DayLoginLayer.h"

#include "host/ResManager.h"
#include "screens/hall/GiftPage.h"
#include "screens/hall/HallRules.h"
#include "shell/AcManager.h"
#include "shell/AnalyseDataManager.h"
#include "shell/AnalyticsWords.h"
#include "shell/CustomsManager.h"
#include "shell/ResourceNames.h"
#include "tables/DataMapConfig.h"

namespace vork {

DayLoginLayer::DayLoginLayer() : Popup(res::layout::kDayLogin) {}

void DayLoginLayer::build() {
    bind("close", [this] { callEffect("close"); });
    bind("assure_btn", [this] { callEffect("assure"); });
    addShadows(this, {"title"}, 1);
    find("day_tip")->find<ui::Text>("label")->setText(DataMapConfig::getInstance().queryChineseWord("day_login_tip"));

    // Set before the loop, and read again for the tick and the credit. With `today` at 3, cards 1
    // and 2 are ticked and 3 to 7 are not.
    today = hall::loginDay(GameDataManager::getInstance().number(UserDataKey::LinkLogin));
    for (int day = 1; day <= hall::kLoginDays; ++day)
        markOf(day)->setVisible(day < today);
    // Cleared as soon as the popup is built, not when the award is taken.
    CustomsManager::getInstance().updateTempData(TempDataType::DailyPopupsPending, false);
    openAsDialog(find("root_bg"));
}

Node* DayLoginLayer::markOf(int day) {
    return find("day_item" + std::to_string(day))->find("stat");
}

// A second tap starts a second effect, but the first to end closes the popup and so stops the other.
void DayLoginLayer::callEffect(std::string button) {
    Node* mark = markOf(today);
    mark->setVisible(true);
    AcManager::getInstance().exeScaleUpAndFunc(mark, 0.5f, 1, [this, button = std::move(button)] { credit(button); });
}

void DayLoginLayer::credit(const std::string& button) {
    GameDataManager& data = GameDataManager::getInstance();
    AudioPlayer::getInstance().playSound(SoundType::RolePageClose);
    data.add(UserDataKey::Diamond, hall::loginDiamonds(today));
    data.setFlag(UserDataKey::LoginAwardFlag, false);
    // Raising the flag inside the check limits the report to the player's first award.
    if (data.number(UserDataKey::FirstLoginAward) == 0) {
        data.setFlag(UserDataKey::FirstLoginAward, true);
        AnalyseDataManager::reportCustomEvent(analytics::event::kFirstLoginAward, button);
    }
    // Follows the balance and both flags, so one commit covers them together.
    ResManager::getInstance().commitDataToFile(kUserDocument);
    if (!hasPurchased())
        LayerManager::getInstance().replaceLayerByScene(LayerType::NewPlayerBag);
    // Comes last because removing the popup also ends its actions, among them the effect that led
    // here.
    close();
}

} // namespace vork
