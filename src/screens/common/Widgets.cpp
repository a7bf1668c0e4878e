/*
 * Gives screens their shared steps for loading layouts, attaching touch actions, shadowing texts
 * and bringing panels in.
 */
#include "screens/common/Widgets.h"

#include "host/ResManager.h"
#include "shell/AcManager.h"
#include "shell/GameConfig.h"

namespace vork {
namespace {
constexpr float kArrivalScale = 0.5f;
} // namespace

ui::Widget* addLayout(Node& screen, const std::string& path) {
    const Ref<ui::Widget> root = ResManager::getInstance().loadUIJsonNode(path);
    screen.addChild(root);
    GameConfig::getInstance().setNormalScale(root);
    // The local reference ends here. From then on the screen, as parent, keeps the root alive.
    return root;
}

void onRelease(ui::Widget* widget, Callback action) {
    widget->setTouchHandler([action = std::move(action)](ui::Widget&, ui::TouchPhase phase) {
        if (phase == ui::TouchPhase::Ended)
            action();
    });
}

ui::Widget* onRelease(Node* root, std::string_view name, Callback action) {
    // The result is used without a check, so the name has to belong to a widget below the root.
    auto* widget = root->find<ui::Widget>(name);
    onRelease(widget, std::move(action));
    return widget;
}

void addShadow(ui::Text* text, float distance) {
    // The y axis points up, so a distance of 2 becomes (2, -2).
    text->setShadow(kBlack, {distance, -distance});
}

void addShadows(Node* root, std::initializer_list<std::string_view> names, float distance) {
    for (const std::string_view name : names)
        addShadow(root->find<ui::Text>(name), distance);
}

void bounceIn(Node* panel) {
    panel->setScale(kArrivalScale);
    AcManager::getInstance().exeBounceInOut(panel);
}

void popIn(Node* panel) {
    panel->setScale(kArrivalScale);
    // Ends at scale 1, whatever scale the layout gave the panel.
    panel->runAction(act::scaleTo(0.4f, 1).eased(ease::backOut()));
}

} // namespace vork
