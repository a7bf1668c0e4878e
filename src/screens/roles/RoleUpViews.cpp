/*
 * Fills the skill dialog with what is stored for the skill. The colours depend on the role alone
 * and are set once, even without a skill; the degree, costs, grade marks and animated figure are
 * redrawn by initContentViewData() after each upgrade. Apart from the figure, which is replaced,
 * each pass overwrites the same named nodes, so no earlier state needs clearing. The methods that
 * read a degree require skill to be set.
 */
#include "screens/roles/RoleUpLayer.h"

#include "data/GameDataManager.h"
#include "level/PassManager.h"
#include "shell/CusCompManager.h"
#include "shell/CustomsManager.h"

#include <fmt/core.h>

namespace vork {
namespace {

/// The degree at which each grade begins.
constexpr std::array<int, kMaxGrade> kGradeDegrees = {1, 5, 10, 15, 20};
// These two bars share the degree bar's arrow, but have a fill picture of their own.
constexpr std::array kRoseBars = {"xiancao_degree", "xianguo_degree"};
constexpr float kHeroScale = 1.5f;

GameDataManager& data() {
    return GameDataManager::getInstance();
}

void setPicture(Node* root, std::string_view name, const std::string& picture) {
    root->find<ui::ImageView>(name)->setPicture(picture);
}

/// The grades' marks stand at 16, 36, 56, 76 and 100 per cent.
int percentOfDegree(int degree) {
    // The last degree is set apart because the slope below would not bring it to the full bar.
    if (degree >= kMaxDegree)
        return 100;
    // Up to degree 5 a step is worth 5 per cent, after that 4. Degree 1 gives 16, degree 5 gives 5
    // * 4 + 16 = 36, and degree 10 gives 4 * 5 + 36 = 56. A negative degree is treated as 0, which
    // gives 11.
    return degree <= 5 ? 5 * (std::max(degree, 0) - 1) + 16 : 4 * (degree - 5) + 36;
}

/// The bar's own arrow stands in for the thumb.
void fillBar(ui::Slider* bar, int percent) {
    bar->setPercent(static_cast<float>(percent));
    CusCompManager::getInstance().setSlideBarVisible(bar, false);
    Node* arrow = bar->find("arrow");
    // At either end of the bar the arrow is hidden. In between it follows the end of the fill: on
    // a bar 200 wide, 36 per cent puts it at 200 * 36 / 100 - 1 = 71.
    arrow->setVisible(percent != 0 && percent != 100);
    arrow->setPosition(bar->size().width * static_cast<float>(percent) / 100 - 1, arrow->size().height / 2);
}

} // namespace

int RoleUpLayer::degree() const {
    return data().number(skill->degreeKey());
}

void RoleUpLayer::showColors() {
    // An unknown colour leaves the layout's own pictures in place.
    const Role* role = findRole(colorType);
    if (!role)
        return;
    setPicture(this, "degree_bg", fmt::format("ri_degree_{}_bg.png", role->word));
    setPicture(this, "block", fmt::format("{}_plain_normal.png", role->pieceWord));
    setPicture(this, "bg_color", fmt::format("ui/role_up_layer/ri_bg_{}.png", role->word));
    setPicture(this, "bg_effect", fmt::format("ui/role_up_layer/ri_bg_effect_{}.png", role->word));

    // The arrow and the block are named by pieceWord, the other pictures by word, so the two
    // cannot be exchanged.
    const std::string arrow = fmt::format("ri_{}_arrow.png", role->pieceWord);
    const auto paintBar = [&](std::string_view name, const std::string& fill) {
        auto* bar = upPage->find<ui::Slider>(name);
        bar->setProgressPicture(fill);
        bar->setThumbPicture(arrow);
        setPicture(bar, "arrow", arrow);
    };
    paintBar("degree_progress", fmt::format("ri_progress_{}.png", role->word));
    for (const char* name : kRoseBars)
        paintBar(name, fmt::format("ri_progress_s{}.png", role->word));
}

void RoleUpLayer::initHeaderViewData() {
    find<ui::Text>("role_name")->setText(data().getChineseWord(skill->name));
    // Both holders have a child called skill_icon, so the search starts at each holder; a search
    // from the dialog could not tell them apart.
    for (Node* holder : {find("specia_item_bg"), infoPage})
        setPicture(holder, "skill_icon", skill->icon());
}

void RoleUpLayer::initContentViewData() {
    find<ui::Text>("degree_num")->setNumber(degree());
    find<ui::Text>("attack")->setNumber(data().number(skill->powerKey()));
    updateProgressView();
    showCosts();
    updatePetDegreeIconView();
    updateRoleDescInfo();
}

void RoleUpLayer::updateProgressView() {
    // Only this bar shows progress. The rose bars are set to 0, which also hides their arrows.
    fillBar(upPage->find<ui::Slider>("degree_progress"), percentOfDegree(degree()));
    for (const char* name : kRoseBars)
        fillBar(upPage->find<ui::Slider>(name), 0);
}

void RoleUpLayer::showCosts() {
    // The rose numbers are the price of the next degree, the same figures that needDiamond()
    // compares with the player's stock. The zuan number comes from a separate query that works out
    // the player's need.
    const UpgradePrice price = data().queryUpGradeCondition(skillNum, degree());
    upPage->find<ui::Text>("xiancao_num")->setNumber(price.xiancao);
    upPage->find<ui::Text>("xianguo_num")->setNumber(price.xianguo);
    upPage->find<ui::Text>("zuan_num")->setNumber(data().queryUpGradeUserNeed(skillNum, degree()).zuan);

    const bool atMaximum = degree() >= kMaxDegree;
    for (const char* name :
         {"xiancao_icon", "xianguo_icon", "xiancao_num", "xianguo_num", "xiancao_degree", "xianguo_degree", "upgrade"})
        upPage->find(name)->setVisible(!atMaximum);
    // Diamonds appear only when the player is short of at least one kind of rose and there is
    // still a degree to buy.
    for (const char* name : {"zuan_di", "zuan_icon", "zuan_num"})
        upPage->find(name)->setVisible(!atMaximum && needDiamond());
    auto* maxTip = upPage->find<ui::Text>("max_tip");
    maxTip->setText(data().getChineseWord(ChineseKey::DegreeMaxTip));
    maxTip->setVisible(atMaximum);
}

void RoleUpLayer::updatePetDegreeIconView() {
    const int reached = gradeOfDegree(degree());
    // The icons are named by grade, the marks by the degree at which the grade begins. With
    // reached at 3, degree_1, degree_5 and degree_10 get the role's lit picture, while degree_15
    // and degree_20 keep their numbered ones.
    for (int grade = 1; grade <= kMaxGrade; ++grade) {
        const bool lit = grade <= reached;
        const int firstDegree = kGradeDegrees.at(grade - 1);
        setPicture(upPage, fmt::format("role_degree{}_icon", grade),
                   lit ? skill->gradePicture(grade) : skill->lockedPicture(grade));
        setPicture(upPage, fmt::format("degree_{}", firstDegree),
                   lit ? fmt::format("ri_degree_{}_ok.png", skill->role().word)
                       : fmt::format("ri_degree_{}.png", firstDegree));
    }
    // The story page shows the highest grade, whatever has been reached.
    setPicture(infoPage, "role_icon", skill->gradePicture(kMaxGrade));

    find("pet_icon")->setVisible(false);
    // This runs again after each upgrade, so the previous figure must go first or two would stand
    // on the same spot. The test covers the first run, when there is none.
    if (roleAnim)
        roleAnim->removeFromParent();
    // The local reference holds the new figure until cntRoot has it as a child; roleAnim is weak
    // and would not keep it alive.
    const Ref<Armature> hero = PassManager::getRoleAnim(colorType, static_cast<int>(skillNum), reached);
    hero->setName("role_anim");
    hero->setPosition(find("pet_di")->position());
    hero->setScale(kHeroScale);
    find("cntRoot")->addChild(hero);
    roleAnim = hero;
}

void RoleUpLayer::updateRoleDescInfo() {
    infoPage->find<ui::Text>("skill_desc")
        ->setText(CustomsManager::getInstance().queryRoleSkillDesc(colorType, static_cast<int>(skillNum), degree()));
    infoPage->find<ui::Text>("skill_label")->setText(data().getChineseWord(skill->shape().name));
    infoPage->find<ui::Text>("role_desc")->setText(data().getChineseWord(skill->description));
}

// Every page but the first lights the second dot. build() calls this with 0, before a swipe has
// reported a page.
void RoleUpLayer::updateFooterViewData(int page) {
    const auto dot = [](bool current) { return current ? "ri_dot_click.png" : "ri_dot_unclick.png"; };
    setPicture(this, "page_dot1", dot(page == 0));
    setPicture(this, "page_dot2", dot(page != 0));
}

} // namespace vork
