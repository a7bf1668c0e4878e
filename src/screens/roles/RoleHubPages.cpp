/*
 * Moves the hub between its role pages and keeps the tabs, arrows and scenery in step. Tabs and
 * arrows end in scrollToPointPage, while showPointPage jumps without sliding. A swipe has already
 * moved the page view, so it just updates the footer. currentColor records the chosen page, and
 * kPageOrder translates between colours and page indices.
 */
#include "screens/roles/RoleUpGradeLayer.h"

#include <algorithm>
#include <fmt/core.h>

namespace vork {

int RoleUpGradeLayer::pageIndexOf(RoleColorType color) {
    // A colour that is not in kPageOrder would give its size, one past the last page.
    return static_cast<int>(std::ranges::find(kPageOrder, color) - kPageOrder.begin());
}

Node* RoleUpGradeLayer::tabOf(RoleColorType color) {
    return find("footer_root")->find(fmt::format("{}_role", roleOf(color).word));
}

void RoleUpGradeLayer::initFooterView() {
    for (const RoleColorType color : kPageOrder)
        bind(tabOf(color)->name(), [this, color] { changeRolePageEvent(color); });
    bindOutsideGuide("back", [this] { backTohallEvent(); });
    startPulse(bind("luck_bag", [this] { luckChongEvent(); }));
}

void RoleUpGradeLayer::changeRolePageEvent(RoleColorType color) {
    // While a guide holds the input, tabs do nothing.
    if (input == Input::All)
        scrollToPointPage(color);
}

void RoleUpGradeLayer::initPaging() {
    bind("arrow_left", [this] { changeRolePageByArrow(-1); });
    bind("arrow_right", [this] { changeRolePageByArrow(1); });
    rolePageView = find<ui::PageView>("rolePage");
    rolePageView->setEventHandler([this](ui::PageView&, ui::PageEvent event) { scrollPageEvent(event); });
}

void RoleUpGradeLayer::showPointPage(RoleColorType color) {
    rolePageView->showPage(pageIndexOf(color));
    markChosenPage(color);
}

void RoleUpGradeLayer::scrollToPointPage(RoleColorType color) {
    rolePageView->scrollToPage(pageIndexOf(color));
    // The new page is marked at once, not when the sliding ends, so a quick second arrow tap
    // counts from the page being approached: two taps from index 0 lead to 2.
    markChosenPage(color);
}

void RoleUpGradeLayer::markChosenPage(RoleColorType color) {
    find("arrow_left")->setVisible(color != kPageOrder.front());
    find("arrow_right")->setVisible(color != kPageOrder.back());
    updateFooterIndexView(color);
}

void RoleUpGradeLayer::updateFooterIndexView(RoleColorType color) {
    currentColor = color;
    // The "unclick" picture covers the tabs that are not chosen.
    for (const RoleColorType tab : kPageOrder)
        tabOf(tab)->find("unclick")->setVisible(tab != color);

    auto* scenery = find<ui::ImageView>("bg_effect");
    const std::string picture = fmt::format("ui/role_total_layer/rup_bg_{}.png", roleOf(color).word);
    // The picture is swapped while the scenery is faded out, so the change is not seen. It is
    // captured by value because the action outlives this call.
    scenery->runAction(act::sequence(
        {act::fadeOut(0.3f), act::call([scenery, picture] { scenery->setPicture(picture); }), act::fadeIn(0.5f)}));
}

void RoleUpGradeLayer::changeRolePageByArrow(int step) {
    const int index = pageIndexOf(currentColor) + step;
    // The step is checked against both ends, so going left from index 0 gives -1 and is dropped.
    if (input == Input::All && index >= 0 && index < std::ssize(kPageOrder))
        scrollToPointPage(kPageOrder.at(index));
}

void RoleUpGradeLayer::scrollPageEvent(ui::PageEvent event) {
    if (event != ui::PageEvent::Swiped || input != Input::All)
        return;
    AudioPlayer::getInstance().playSound(SoundType::PageClose);
    // The page view's index is read as a place in kPageOrder, so the layout's pages must stand in
    // that same order.
    updateFooterIndexView(kPageOrder.at(rolePageView->currentIndex()));
}

} // namespace vork
