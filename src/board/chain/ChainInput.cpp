/*
 * Carries one drag from touch to release. onTouchBegan uses the touch for an armed prop or starts
 * a chain in `drawn`, onTouchMoved lengthens that chain or takes its last piece off, and
 * onTouchEnded clears it or undoes it. The skill and area previews hold references to `drawn`, so
 * it must already contain a joining piece, and no longer contain a leaving one, when they are
 * called. While appliedProp is set, moves are ignored and the release is settled by reSet.
 */
#include "board/chain/ChainInput.h"

#include "board/Board.h"
#include "board/LineManager.h"
#include "board/chain/Clearing.h"
#include "board/pieces/PieceKinds.h"
#include "board/rules/AttackValue.h"
#include "board/rules/ChainSearch.h"
#include "shell/AudioPlayer.h"
#include "shell/ResourceNames.h"

#include <utility>

namespace vork {
namespace {

constexpr int kDimOpacity = 156;
constexpr int kPropPieceZ = 3;
constexpr int kTopNote = 8;

/// The notes climb with the chain. The top one is also the sound of a step back, so long chains stay just below it.
void playVoice(int note) {
    // Lengths 1 to 8 play their own number, and from 9 on the note is 7.
    AudioPlayer::getInstance().playClickSound(note > kTopNote ? kTopNote - 1 : note);
}

} // namespace

bool ChainInput::onTouchBegan(Vec2 point) {
    if (!board.takesTouches() || !drawn.pieces.empty())
        return false;
    GBaseSprite* piece = board.grid.getTouchSprite(point);
    if (!piece || !piece->isClick() || piece->isCover() || !board.tutorial.allowsTouch(piece->cell))
        return false;
    if (const auto prop = board.run.armedProp())
        return applyProp(*prop, *piece);
    if (!piece->canStartChain() || board.tutorial.touchNewHelp(piece->cell))
        return false;
    startChain(*piece, point);
    return true;
}

/// Remove one makes a chain of a single piece; the other two swap the piece for a new one and start nothing.
bool ChainInput::applyProp(BoardProp prop, GBaseSprite& piece) {
    if (piece.hooked || (prop == BoardProp::Skill && !isPlain(piece.type)))
        return false;
    // Stays set even where this returns false, so that onTouchMoved ignores the drag and reSet
    // still settles the prop at the release.
    appliedProp = prop;
    board.flags.applyTip = false;
    playPropParticle(piece);
    if (prop == BoardProp::RemoveOne) {
        // This bypasses addId, so neither the skill nor the area preview reacts. The prop is spent
        // in reSet at the release; reHideSet drops the touch without spending it.
        drawn = {{&piece}, piece.type};
        piece.setSelect(true);
        dealAttackValue();
        return true;
    }
    const Ref<GBaseSprite> replacement =
        createSP(prop == BoardProp::Bullet ? SpriteType::CommanBullet : board.run.getTypeByProp(piece.type));
    replacement->setLocalZ(kPropPieceZ);
    board.grid.place(*replacement, piece.cell);
    board.run.spendProp(prop);
    return false;
}

/// The burst of a prop stands above its piece: 6 points for each row that the piece lies above the lowest one that
/// refills.
void ChainInput::playPropParticle(const GBaseSprite& piece) {
    constexpr int kLowestFillRow = kRealRows - 1;
    constexpr float kRisePerRow = 6;
    // A smaller y lies higher: a piece three rows above that row gets 3 * 6 = 18 points, one in
    // the row itself gets none.
    const float rise = static_cast<float>(kLowestFillRow - piece.cell.y) * kRisePerRow;
    board.stage.playParticle(res::particle::kPropUse, piece.position() + Vec2{0, rise});
}

void ChainInput::startChain(GBaseSprite& piece, Vec2 point) {
    drawn.type = piece.type;
    // dealShade compares types, so the colourless bullets need the chain's colour before it runs.
    setColorlessType(colorOf(drawn.type));
    if (board.tutorial.allowsShading())
        dealShade(true);
    board.resolutions.dealBegin();
    board.reshuffle.allowNotice();
    board.run.showMianyi(drawn.type, point);
    addId(piece);
}

void ChainInput::onTouchMoved(Vec2 point) {
    if (board.paused || board.flags.levelOver || drawn.pieces.empty() || appliedProp)
        return;
    GBaseSprite* piece = board.grid.getTouchSprite(point);
    if (!piece)
        return;
    // Joining is judged from the chain's last piece; the check for an empty chain above is what
    // makes back() valid.
    const bool joins = !piece->isSelect() && joinsChain(board.walls(), drawn.pieces.back()->cell, drawn.type, *piece);
    if (joins || piece->isSelect())
        board.run.showMianyi(drawn.type, point);
    // With A, B and C drawn, index 3 - 2 is B: touching it again takes C off, while touching A
    // does nothing.
    if (joins)
        extend(*piece);
    else if (drawn.length() >= 2 && piece == drawn.pieces[drawn.length() - 2])
        stepBack();
}

void ChainInput::extend(GBaseSprite& piece) {
    board.tutorial.onJoining(piece);
    LineManager::getInstance().addLine(drawn.pieces.back()->position(), piece.position(), drawn.length(),
                                       board.flags.isTipShowing());
    addId(piece);
}

void ChainInput::addId(GBaseSprite& piece) {
    piece.setSelect(true);
    piece.wobble();
    drawn.pieces.emplace_back(&piece);
    playVoice(drawn.length());
    // The order matters: areas change types first, the skill is handed on before dealSkill places
    // the marks, and dealAttackValue counts by those marks.
    if (areas.dealBSpriteAround(piece))
        dealShade(true);
    skills.dealBSpriteHengShu(piece);
    skills.dealSkill();
    dealAttackValue();
}

void ChainInput::stepBack() {
    playVoice(kTopNote);
    if (removeId())
        dealShade(true);
    dealAttackValue();
}

/// Takes the last piece off, with all that it did when it joined. Tells whether that has changed other pieces' colours.
bool ChainInput::removeId() {
    // Copied before pop_back, which destroys the list's own element.
    const Ref<GBaseSprite> end = drawn.pieces.back();
    drawn.pieces.pop_back();
    end->setSelect(false);
    end->wobble();
    LineManager::getInstance().removeLine(drawn.length());
    // The skill goes back before the area does, the reverse of addId. dealSkill then works out the
    // marks anew for the shorter chain.
    skills.reBackBSpriteHengShu();
    const bool wasArea = areas.reBackBSpriteAround(*end);
    skills.dealSkill();
    return wasArea;
}

// undo has to find the same pieces again after their type has changed, so isCommanBullet must hold
// whatever colour they carry.
void ChainInput::setColorlessType(SpriteType type) {
    for (GBaseSprite* piece : board.grid.pieces())
        if (piece->isCommanBullet())
            piece->type = type;
}

void ChainInput::dealShade(bool dim) {
    // Blocks keep their opacity. This runs again when an area piece joins or leaves, as the types
    // compared here have changed.
    for (GBaseSprite* piece : board.grid.pieces())
        if (!piece->isBlock())
            piece->setOpacity(dim && !piece->isSameType(drawn.type) ? kDimOpacity : 255);
}

void ChainInput::dealAttackValue() {
    const std::vector<HeroStanding> heroes = board.run.standing().heroes;
    std::vector<Piece> counted;
    float power = 0;
    for (const GBaseSprite* piece : board.grid.pieces()) {
        // A skill that reaches a covered bullet only wipes its cover off when the chain clears, so
        // such a bullet does not count unless it is selected or bombed.
        if (!piece->isBullet() || !(piece->isSelect() || piece->bombed || (piece->reached && !piece->isCover())))
            continue;
        counted.push_back(*piece);
        // Hooked pieces and types for which isMianyi holds add no power, but they stay in
        // `counted` for hitsOf.
        if (!piece->hooked && !board.run.isMianyi(piece->type))
            power += dealPower(piece->type, heroes);
    }
    const AttackLevel level = attackLevelOf(drawn.length());
    if (level == AttackLevel::None)
        board.run.hideAttackBei();
    else
        board.run.showAttackBei(drawn.type, level);
    board.run.setAlert(power * multiplierOf(level), drawn.type, hitsOf(counted), level);
}

void ChainInput::onTouchEnded() {
    // What the touch has begun is finished even if a reshuffle has been announced since.
    const bool hasBegun = !drawn.pieces.empty() || appliedProp;
    if (board.paused || board.flags.levelOver || !(hasBegun || board.takesTouches()))
        return;
    board.run.hideMianYi();
    if (!board.tutorial.prescribesChain())
        dealShade(false);
    reSet();
}

void ChainInput::reSet() {
    board.run.hideProAlert();
    // Taken out first, so the field is empty whichever branch follows. RemoveOne then clears its
    // single piece without the length test.
    const auto prop = std::exchange(appliedProp, std::nullopt);
    if (prop == BoardProp::RemoveOne) {
        board.run.spendProp(*prop);
        clear();
    } else if (drawn.length() >= kShortestChain && !board.tutorial.istHelpReBack(drawn.length())) {
        clear();
    } else {
        undo();
        if (prop) {
            board.tutorial.removeNewAlert(TipCue::ChainEnd);
            // The new piece may have taken the place of one that the last chain had to start on.
            board.hints.checkChains();
        }
    }
}

void ChainInput::undo() {
    board.run.reBack();
    while (!drawn.pieces.empty())
        removeId();
    // Comes last because each removeId runs dealSkill, which can give the colourless bullets the
    // chain's colour again.
    setColorlessType(SpriteType::CommanBullet);
}

void ChainInput::clear() {
    LineManager::getInstance().clearLine();
    board.flags.chainTip = false;
    board.tutorial.removeNewAlert(TipCue::ChainEnd);
    // clearChain sweeps by the reached and bombed marks, and Delivery reads them too, so
    // clearHengShu, which wipes them, has to follow. The exchange leaves `drawn` empty before the
    // clearing starts.
    clearChain(board, std::exchange(drawn, {}), skills.isBombZha());
    skills.clearHengShu();
    areas.clearAllAround();
}

void ChainInput::reHideSet() {
    board.run.hideProAlert();
    board.flags.touchActive = false;
    appliedProp.reset();
    dealShade(false);
    undo();
}

} // namespace vork
