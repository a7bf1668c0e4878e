#pragma once

#include "screens/common/Popup.h"

namespace vork {

/// The pause dialog: go on, restart for the level's energy, give up, and the two audio switches. The board runs on
/// beneath it, so the level may be decided meanwhile; restarting and giving up then only close the dialog.
class PauseLayer : public Popup {
public:
    PauseLayer();

    /// Where the lost screen opens.
    void setParentRoot(Node* parent) { parentRoot = parent; }

private:
    void build() override;

    void pressContinueGameButton();
    void pressReBeganButton();
    void pressBackToHallButton();

    Weak<Node> parentRoot;
};

} // namespace vork
