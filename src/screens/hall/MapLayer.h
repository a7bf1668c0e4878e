#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/common/HallView.h"
#include "shell/BaseLayer.h"

#include <array>

namespace vork {

/// What the map is about to open when it clears its shops away.
enum class DialogType { BeforeRoleHub = 2, BeforeLevel = 4 };

/// The hall: the road of level buttons between a header of counters and a footer of buttons. It is built anew after
/// every level and greets the player with whatever offers, gifts and guides are due.
class MapLayer : public BaseLayer, public HallView {
public:
    static Ref<Scene> createScene();

    bool init() override;
    void onKeyReleased(KeyCode key) override;

    void refreshMenu() override;
    void updateSkillUpgradeStatus() override;
    void updataKeyInfo();
    void openRolePage();

    /// The one road from the hall into a level.
    void clickLevelBtnEvent(int level);
    void closeAllDialog(DialogType type);
    /// Makes a level's button playable and shows it as current. A level without a button is ignored.
    void openNewLevel(int level);

protected:
    void onEnterTransitionFinished() override;

private:
    // The screen (MapLayer.cpp)
    void initHeaderView(Node* header);
    void initFooterView(Node* footer);
    void initContentView(ui::ScrollView* list);
    void startTimers();
    void updateTime();
    void checkNewDay();
    void showBtnEffect();
    /// Null for a level without a button.
    ui::ImageView* levelButton(int level) const;
    void makePlayable(int level, bool current);

    // Its buttons (MapButtons.cpp)
    void addPowerEvent();
    void addDiamondEvent();
    void limitButtonEvent();
    void firstBagEvent();
    void settingButtonEvent();
    void shareButtonEvent();
    void roleButtonEvent();
    void lotteryButtonEvent();

    // Entering a level (MapLevelEntry.cpp)
    void openShop(LayerType shop);
    void startFirstLevel();

    // Offers and gifts (MapOffers.cpp)
    void greetPlayer();
    void showLimitView();
    void showDayLogin();
    void showFirstChargeView();
    void showZengRoleLogic();
    void flyInGift(const std::string& picture);
    void reLayoutSaleIcon();

    // Guides (MapGuides.cpp)
    void showFirstEnterGuide();
    void showNewPlayerPointPage();
    void removeNewPlayerPointPage();
    void openRoleSkillPage();

    /// The role-button guide leaves only its own button alive; the first-level guide stills the shops and settings.
    enum class Guide { None, FirstLevel, RoleButton };
    bool buttonsActive() const { return guide != Guide::RoleButton; }

    int reachedLevel = 1;
    Guide guide = Guide::None;
    Weak<Node> roleSpotlight;

    CurrencyHeader counters;
    ui::ImageView* saleIcon = nullptr;
    ui::Text* saleTime = nullptr;
    ui::Widget* firstBag = nullptr;
    ui::Widget* roleButton = nullptr;
    ui::Widget* lotteryButton = nullptr;
    ui::ScrollView* levelList = nullptr;
    Node* levelButtons = nullptr;
    std::array<Node*, 2> rings{};
};

} // namespace vork
