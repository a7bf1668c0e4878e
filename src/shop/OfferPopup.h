#pragma once

#include "screens/common/Popup.h"
#include "shop/PayManager.h"

#include <optional>

namespace vork {

/// A popup that offers one bag of goods. Its layout has the panel "root_bg", the button "close" and the button
/// "assure_btn", which takes the goods once. The grant then closes the popup, unless a subclass has an effect to play.
class OfferPopup : public Popup, public OfferTaker {
public:
    void closeView() override { close(); }

protected:
    OfferPopup(std::string layoutFile, std::optional<Goods> goods) : Popup(std::move(layoutFile)), goods(goods) {}

    /// Fills the content, before the panel pops in.
    virtual void initViews() {}
    /// The close button.
    virtual void closeDialog() { close(); }

    Node* panel() { return find("root_bg"); }
    ui::Widget* confirmButton() { return find<ui::Widget>("assure_btn"); }

    /// What the confirm button still has to give; nothing once it has been taken.
    std::optional<Goods> goods;

private:
    void build() final;
    void take();
};

} // namespace vork
