/*
 * Runs the columns of skill pages: it binds each role's page view, dresses its pages and answers
 * touches and swipes. `bindColumn` has to come first, because it fills the `columns` map that the
 * other methods read. A touch that ends on an active skill shows its tip, while a tap on a locked
 * one leads to the unlock layer. A finished swipe updates the arrows and the tip, and moves a
 * running guide on.
 */
#include "data/GameDataManager.h"
#include "engine/base/Log.h"
#include "screens/skills/RoleSkillSelectedLayer.h"
#include "shell/CusCompManager.h"
#include "shell/CustomsManager.h"
#include "shell/LayerManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vork {
namespace {

/// A touch that moved the pages less than this is a tap.
constexpr int kTapDistance = 5;

// The number in the name is the skill's own, not its place in the column, so skill 2 is found as
// "role_page2" even after page 1 has been removed.
std::string pageName(SkillNo no) {
    return fmt::format("role_page{}", static_cast<int>(no));
}

bool isActive(RoleColorType color, SkillNo no) {
    return GameDataManager::getInstance().haveTheRoleSkillActive(color, no);
}

// The first page moves along when the column is dragged, so its height tells how far the drag has
// gone. The column must hold at least one page.
int firstPageHeight(const ui::PageView& pages) {
    return static_cast<int>(pages.page(0)->worldPosition().y);
}

void dressPage(Node& page, const Skill& skill) {
    const bool active = isActive(skill.color, skill.no);
    page.find<ui::ImageView>("role_icon")
        ->setPicture(active ? RoleSkillSelectedLayer::queryRoleImg(skill.color, static_cast<int>(skill.no))
                            : skill.lockedPicture(1));
    page.find("lock")->setVisible(!active);
    auto* mark = page.find<ui::ImageView>("skill_icon");
    mark->setPicture(skill.icon());
    mark->setVisible(active);
    mark->find<ui::Text>("skill_name")->setText(GameDataManager::getInstance().getChineseWord(skill.shape().name));
}

} // namespace

Node* RoleSkillSelectedLayer::Column::pageOf(SkillNo no) const {
    return pages->childByName(pageName(no));
}

// Goes by the page itself rather than by its index, since removed pages shift the indices of those
// behind them.
SkillNo RoleSkillSelectedLayer::Column::shownSkill() const {
    const Node* shown = pages->page(pages->currentIndex());
    for (const SkillNo no : kSkillNos)
        if (shown && shown == pageOf(no))
            return no;
    return SkillNo::None;
}

void RoleSkillSelectedLayer::bindColumn(const Role& role) {
    const RoleColorType color = role.color;
    const std::string word(role.word);
    auto* pages = find<ui::PageView>(word + "_page");
    pages->setVertical(true);
    pages->setTouchHandler([this, color](ui::Widget&, ui::TouchPhase phase) { touchPageViewEvent(color, phase); });
    pages->setEventHandler([this, color](ui::PageView&, ui::PageEvent event) { scrollPageEvent(color, event); });
    // Replaces the whole entry, so `keepsArrows` starts as true again.
    columns[color] = {.pages = pages, .arrowUp = find(word + "_arrow_up"), .arrowDown = find(word + "_arrow_down")};
}

std::string RoleSkillSelectedLayer::queryRoleImg(RoleColorType color, int skill) {
    return CustomsManager::getInstance().queryRoleImg(color, skill);
}

// Refreshes the portraits of active skills only; a locked page keeps its locked picture, and a
// removed page is passed over.
void RoleSkillSelectedLayer::initPageRoleImg(RoleColorType color) {
    if (!columns.contains(color))
        return;
    for (const SkillNo no : kSkillNos)
        if (Node* page = columns[color].pageOf(no); page && isActive(color, no))
            page->find<ui::ImageView>("role_icon")->setPicture(queryRoleImg(color, static_cast<int>(no)));
}

void RoleSkillSelectedLayer::initNewPageView(RoleColorType color) {
    if (!columns.contains(color))
        return;
    for (const SkillNo no : kSkillNos)
        if (Node* page = columns[color].pageOf(no))
            dressPage(*page, skillOf(color, no));
}

// With skills 1 and 3 active and 3 played last, page 2 is removed and the column turns to index 1,
// which is now the page of skill 3.
void RoleSkillSelectedLayer::initPageView(RoleColorType color) {
    if (!columns.contains(color))
        return;
    GameDataManager& data = GameDataManager::getInstance();
    Column& column = columns[color];
    std::vector<SkillNo> kept;
    for (const SkillNo no : kSkillNos)
        if (isActive(color, no))
            kept.push_back(no);

    // Without any active skill the column is hidden, and `updateArrow` then leaves its arrows
    // alone.
    if (kept.size() <= 1) {
        column.keepsArrows = !kept.empty();
        column.pages->setVisible(!kept.empty());
    }
    // When nothing is active the pages stay, so the column is never emptied.
    for (const SkillNo no : kSkillNos)
        if (!kept.empty() && !isActive(color, no))
            column.pages->removePage(dynamic_cast<ui::Widget*>(column.pageOf(no)));

    const SkillNo last = kept.size() == 1 ? kept.front() : data.historySkillChoice().at(color);
    // After the removal, a skill's place in `kept` is also its page's index.
    if (const auto found = std::ranges::find(kept, last); found != kept.end())
        CusCompManager::getInstance().showPointPage(column.pages, static_cast<int>(found - kept.begin()));
    data.setNumber(roleOf(color).historyKey, static_cast<int>(last));
}

// On the first of three pages only the up arrow shows, on the middle one both, on the last only
// the down arrow. With fewer than two pages the arrows stay as they are.
void RoleSkillSelectedLayer::updateArrow(RoleColorType color) {
    const Column& column = columns.at(color);
    const int count = column.pages->pageCount();
    if (!column.keepsArrows || count < 2)
        return;
    column.arrowUp->setVisible(column.pages->currentIndex() < count - 1);
    column.arrowDown->setVisible(column.pages->currentIndex() > 0);
}

// The height is taken on every call, but only the start of a touch stores it, and the end compares
// against that value.
void RoleSkillSelectedLayer::touchPageViewEvent(RoleColorType color, ui::TouchPhase phase) {
    const Column& column = columns.at(color);
    const int height = firstPageHeight(*column.pages);
    if (phase == ui::TouchPhase::Began) {
        touchStartHeight = height;
        log::info(fmt::format("temp point begin {}", height));
    }
    if (phase != ui::TouchPhase::Ended)
        return;

    // A swipe turns the page only after this.
    const SkillNo shown = column.shownSkill();
    if (isActive(color, shown)) {
        showRoleTipView(color);
    } else if (isGuiding()) {
        // The guide must not be left for another layer, so a locked page does not respond while it
        // shows.
        return;
    } else if (std::abs(height - touchStartHeight) < kTapDistance) {
        // A touch that begins at height 400 and ends at 404 gets here; one that ends at 405 counts
        // as a drag.
        handOverSkill(color, shown, RoleUpOpener::SkillSelect, this);
        LayerManager::getInstance().replaceLayerByScene(LayerType::RoleUnlockBag);
    }
    log::info(fmt::format("temp point end {}", height));
}

void RoleSkillSelectedLayer::scrollPageEvent(RoleColorType color, ui::PageEvent event) {
    if (event != ui::PageEvent::Swiped)
        return;
    AudioPlayer::getInstance().playSound(SoundType::SkillPageTurned);
    updateArrow(color);
    showRoleTipView(color);
    // Turning a page is what the guide's first step waits for.
    if (isGuiding())
        showGuideViewTwoStep();
}

void RoleSkillSelectedLayer::touchLockPageEvent(RoleColorType color) {
    if (isGuiding() || !columns.contains(color))
        return;
    handOverSkill(color, SkillNo::One, RoleUpOpener::SkillSelect, this);
    LayerManager::getInstance().replaceLayerByScene(LayerType::LuckRoleBag);
}

} // namespace vork
