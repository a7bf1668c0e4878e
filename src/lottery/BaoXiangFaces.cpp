#include "lottery/BaoXiangLayer.h"
#include "screens/common/PrizeCard.h"
#include "shell/AcManager.h"

namespace vork {
namespace {

/// As long as a key takes to reach its box.
constexpr float kTurnDelay = 0.5f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kDealSeconds = 1;

} // namespace

Vec2 BaoXiangLayer::Box::iconPoint() const {
    const Node* icon = face->find("item_icon");
    return icon->localToWorld(icon->size().center());
}

void BaoXiangLayer::initAwardItemView(Box& box, const LotteryAward& award) {
    box.prize = award;
    showPrizeOnCard(*box.face, award);
    reLayoutRoleItemView(box, award);
}

void BaoXiangLayer::reLayoutRoleItemView(Box& box, const LotteryAward& award) {
    // The stand enlarges the icon, and rests at the face's origin.
    box.face->find("item_stand")->setPosition(prizeOffset(award));
}

void BaoXiangLayer::turnFaceUp(Box& box, Callback edgeOn, Callback shown) {
    const auto uncover = [back = box.back, edgeOn = std::move(edgeOn)] {
        back->setVisible(false);
        if (edgeOn)
            edgeOn();
    };
    box.face->setScale(0, box.face->scaleY());
    AcManager::getInstance().exeCardFlipX(box.back, kTurnDelay, kTurnSeconds, uncover, {});
    AcManager::getInstance().exeCardFlipX(box.face, kTurnDelay, kTurnSeconds, {}, std::move(shown));
}

void BaoXiangLayer::turnFaceDown(Box& box, Callback closed) {
    box.face->find("flag")->setVisible(false);
    box.face->find("gou")->setVisible(false);
    // The icon goes while the box is edge on, since a hero is taller than the back that covers it.
    const auto cover = [&box] {
        box.back->setVisible(true);
        box.face->find("item_icon")->setVisible(false);
    };
    AcManager::getInstance().exeCardFlipX(box.back, 0, kDealSeconds, cover, {});
    AcManager::getInstance().exeCardFlipX(box.face, 0, kDealSeconds, {}, std::move(closed));
}

} // namespace vork
