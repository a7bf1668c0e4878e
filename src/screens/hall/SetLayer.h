#pragma once

#include "screens/common/Popup.h"

namespace vork {

/// The settings: the music and sound switches, the story, and who and what is playing. The switches are stored at
/// once and saved with the next commit.
class SetLayer : public Popup {
public:
    SetLayer();

    /// No widget of the layout leads to these two.
    static void openGiftPage();
    static void openFeedbackPage();

private:
    void build() override;
    void initViewData();
};

} // namespace vork
