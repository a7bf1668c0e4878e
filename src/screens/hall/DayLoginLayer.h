#pragma once

#include "screens/common/Popup.h"

namespace vork {

/// The daily login award: seven cards of diamonds. Either button ticks off today's card, credits it and closes.
class DayLoginLayer : public Popup {
public:
    DayLoginLayer();

private:
    void build() override;
    Node* markOf(int day);
    /// `button` names the button in the report of the player's first award.
    void callEffect(std::string button);
    void credit(const std::string& button);

    int today = 1;
};

} // namespace vork
