#pragma once

#include "board/LevelRun.h"
#include "engine/ui/Bars.h"
#include "level/rules/Enemy.h"

namespace vork {

/// What floats around the monster: its life bar and immunity icon, and the damage and multiplier of the chain being
/// drawn. The bar has two fills: the back one keeps the life before that chain and the front one shows the life after.
class LifePanel {
public:
    explicit LifePanel(Node& layout);

    /// Sets everything that far below the top of the screen.
    void setNodePostion(float top);
    /// Shows the monster's bar, at its life now, and its immunity.
    void show(const Enemy& monster);
    void hide();

    /// Previews the damage on the front fill and as a figure.
    void updateInfo(const Enemy& monster, float damage, AttackLevel level);
    void hideAlert() { attackPanel.setVisible(false); }
    /// Sets both fills to the monster's life.
    void showProPersent(const Enemy& monster);
    void pulseMianyi();

    void showAttackBei(AttackLevel level);
    void hideAttackBei();

private:
    struct Bar {
        ui::Widget* frame;
        ui::Slider* front;
        ui::Slider* back;
    };

    const Bar& barOf(const Enemy& monster) const;
    void showMianyi(std::string_view colorWord);
    void hideMianyi() { immunityIcon.setVisible(false); }

    Bar smallBar;
    Bar bigBar;
    ui::Widget& attackPanel;
    ui::ImageView& immunityIcon;
    ui::ImageView& multiplier;
};

} // namespace vork
