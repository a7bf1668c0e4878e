#pragma once

#include "screens/common/Popup.h"
#include "shell/SessionTypes.h"
#include "shop/PayManager.h"

#include <array>

namespace vork {

/// A dialog that lists what is left of the level's goals when play cannot go on. It leads to the lost screen, or back
/// into the level when steps are granted.
class GoalsLeftDialog : public Popup, public OfferTaker {
public:
    void addStep() override;

protected:
    /// The names of one goal's widgets.
    struct Row {
        const char* icon;
        const char* count;
        const char* done;
    };
    using Rows = std::array<Row, 3>;

    using Popup::Popup;

    /// Fills the level's name and the rows, and pops the dialog in. A level's only goal goes into `loneGoalRow`.
    void initView(const Rows& rows, std::size_t loneGoalRow);
    /// Opens the lost screen on the scene.
    void pressCloseEvent(FailReason reason);
    void dismiss();

private:
    void initData(const Rows& rows, std::size_t loneGoalRow);
};

/// The notice that the board has no more chains.
class GameFailStepLayer : public GoalsLeftDialog {
public:
    enum class Kind { OutOfSteps = 0, NoChains = 1 };

    GameFailStepLayer();

    void setLayerType(Kind type);
    void setParentRoot(Node* parent) { parentRoot = parent; }

private:
    void build() override;
    void updateButtonStatue();
    void pressAddStepEvent();

    Kind kind = Kind::OutOfSteps;
    Weak<Node> parentRoot;
};

/// The same list for a level whose steps have run out. The game shows the continue offer in its place.
class FailStepLayer : public GoalsLeftDialog {
public:
    FailStepLayer();

private:
    void build() override;
};

} // namespace vork
