/*
 * Sends cleared pieces off by colour and sets off their strikes. deliver stores them in `pieces`,
 * counts the flights, launches the colours that have an active hero and lets the others strike at
 * once; the last call of onArrival then releases the heroes' strikes. The callbacks capture
 * `this`, so the Delivery must outlive the flights.
 */
#include "board/chain/Delivery.h"

#include "board/Board.h"
#include "board/rules/AttackValue.h"
#include "board/rules/ChainSearch.h"
#include "board/rules/Draw.h"
#include "shell/AcManager.h"
#include "shell/ResourceNames.h"

#include <utility>

namespace vork {
namespace {

constexpr int kFlyingZ = 100;

const char* bannerOf(AttackLevel level) {
    switch (level) {
    case AttackLevel::Times12: return "image/alert_12.png";
    case AttackLevel::Times15: return "image/alert_15.png";
    default: return drawIndex(2) == 0 ? "image/alert_20.png" : "image/alert_21.png";
    }
}

} // namespace

void Delivery::deliver(PerColor<PieceList> cleared, const std::vector<SpriteType>& destroyed, const Chain& chain) {
    pieces = std::move(cleared);
    // Counted before a flight starts, since onArrival counts down from it. With 4 red pieces that
    // have a hero and 3 blue ones without, inFlight is 4, heroless is 3 and arrivals is 7, and
    // endNewHelp gets 4.
    inFlight = countWhere(true);
    const int heroless = countWhere(false);
    const int arrivals = inFlight + heroless;

    board.tutorial.endNewHelp(std::max(inFlight, heroless));
    attackMutpleAlert(chain.length());
    board.run.changeGoal(destroyed, arrivals);
    for (const SpriteType color : kClearingOrder)
        dealSendBullet(color, chain.type);
    attackWhere(false, chain.type);

    // A chain of hooked pieces only frees them, but it has cost a step, which may have been the last.
    if (arrivals == 0)
        board.stage.after(0.3f, [this] {
            // No flight and no strike follows in this case, so the turn is carried on from here.
            board.run.reBack();
            board.run.dealResult();
            board.motion.startMove();
        });
}

int Delivery::countWhere(bool heroActive) const {
    int count = 0;
    for (const SpriteType color : kColors)
        if (board.run.isHeroActive(color) == heroActive)
            count += static_cast<int>(pieces[colorIndex(color)].size());
    return count;
}

void Delivery::attackMutpleAlert(int chainLength) {
    const AttackLevel level = attackLevelOf(chainLength);
    if (level != AttackLevel::None && board.run.standing().monsterShown)
        board.stage.moveSpAction(bannerOf(level));
}

void Delivery::dealSendBullet(SpriteType color, SpriteType chainType) {
    const PieceList& list = pieces[colorIndex(color)];
    const bool heroActive = board.run.isHeroActive(color);
    if (!heroActive && !list.empty())
        board.run.showPauseBg();

    float delay = 0;
    for (GBaseSprite* piece : list) {
        board.hints.forget(piece);
        piece->stopAllActions();
        piece->setLocalZ(kFlyingZ);
        if (!piece->isMarked())
            board.stage.playParticle(res::particle::kBubbles, piece->position());
        else if (heroActive || piece->isSameType(chainType)) // The level blasts the others as they strike.
            playBombAnim(board.grid.layer(), piece->position());
        // Pieces without a hero are not in inFlight, so they must not reach exeMove, whose
        // callback counts it down.
        if (!heroActive)
            continue;
        const Vec2 hero = board.stage.toBoard(board.run.getHeroPointByColor(color) + Vec2{0, 10});
        // The delay adds up along the list: five pieces get 0.05 to 0.25, six get 0.03 to 0.18.
        delay += list.size() <= 5 ? 0.05f : 0.03f;
        AcManager::getInstance().exeMove(piece, delay, 0.45f, hero, true, [this] { onArrival(); });
    }
}

void Delivery::onArrival() {
    if (--inFlight > 0)
        return;
    board.run.showPauseBg();
    attackWhere(true, SpriteType::None);
}

void Delivery::attackWhere(bool heroActive, SpriteType chainType) {
    // The exchange empties the list as it is handed over, so its pieces strike once. The call from
    // deliver leaves the heroes' colours in place for onArrival.
    for (const SpriteType color : kSearchOrder)
        if (PieceList& list = pieces[colorIndex(color)]; !list.empty() && board.run.isHeroActive(color) == heroActive)
            board.run.attack(color, std::exchange(list, {}), chainType);
}

} // namespace vork
