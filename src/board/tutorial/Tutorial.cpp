#include "board/tutorial/Tutorial.h"

#include "board/Board.h"
#include "data/GameDataManager.h"
#include "shell/CommanUtil.h"

namespace vork {
namespace {

bool isFinished(const Lesson& lesson) {
    return CommanUtil::checkStrContain(GameDataManager::getInstance().getUserData(UserDataKey::GameSwitch),
                                       std::to_string(lesson.code));
}

} // namespace

void Tutorial::showNewAlert() {
    if (const Lesson* scripted = lessonOf(board.level); step == 0 && scripted && !isFinished(*scripted))
        lesson = scripted;
    play(stepFor(TipCue::TurnStart));
}

void Tutorial::initFirstHelp() {
    if (prescribesChain())
        display.startHand(lesson->chains.front());
}

void Tutorial::beginTurn() {
    ++step;
    showNewAlert();
}

void Tutorial::removeNewAlert(TipCue cue) {
    const LessonStep* next = stepFor(cue);
    play(next ? next : stepFor(TipCue::Touch));
}

const LessonStep* Tutorial::stepFor(TipCue cue) const {
    if (lesson)
        for (const LessonStep& candidate : lesson->steps)
            if (candidate.step == step && candidate.cue == cue)
                return &candidate;
    return nullptr;
}

void Tutorial::play(const LessonStep* next) {
    if (!next)
        return;
    for (const TipAction action : next->actions)
        perform(action);
    display.setNewHelpSpZ(next->raised);
    if (next->tip)
        display.showNewHelpLayer(*next->tip, step == 0);
}

void Tutorial::perform(TipAction action) {
    switch (action) {
    case TipAction::Begin: return begin();
    case TipAction::TouchOn: board.flags.touchThrough = true; return;
    case TipAction::TouchOff: board.flags.touchThrough = false; return;
    case TipAction::ShadingOff: shading = false; return;
    case TipAction::NextStep: ++step; return;
    case TipAction::Close: return display.closeTip();
    case TipAction::LiftMonster: return display.liftMonster();
    case TipAction::RevealHand: return display.revealHand();
    case TipAction::StartHand: return display.startHand(lesson->chains.front());
    case TipAction::RemoveHand: return display.removeHelp();
    case TipAction::LongChain: longChain = true; return;
    case TipAction::Free: free = true; return;
    case TipAction::Remember: return GameDataManager::getInstance().add(UserDataKey::GameSwitch, lesson->code);
    case TipAction::End: return takeDown();
    case TipAction::EndSoon: lesson = nullptr; return board.stage.after(0.1f, [this] { takeDown(); });
    }
}

void Tutorial::begin() {
    display.addNewHelpMask();
    if (!lesson->prop) {
        board.flags.isShowNewFirstHelp = true;
        return;
    }
    // Only the prop ends this lesson. The bar holds a prop that is used on a piece from the tip's first tap until the
    // board has used it, even when that tap found none in stock, so such a prop must be at hand from the start. The
    // refresh acts at once; without one, the bar's prop popup offers a pack and the next tap goes on.
    if (lesson->propCell)
        board.run.ensurePropInStock(*lesson->prop);
    board.flags.propTip = board.flags.firstTapTip = true;
    board.flags.applyTip = lesson->propCell.has_value();
    board.flags.chainTip = lesson->strictChain;
}

void Tutorial::takeDown() {
    lesson = nullptr;
    board.flags.isShowNewFirstHelp = board.flags.propTip = false;
    display.removeAll();
}

void Tutorial::onJoining(const Piece& piece) {
    if (prescribesChain() && piece.type == lesson->areaPiece)
        display.setNewHelpSpZ(lesson->raisedByArea);
}

void Tutorial::endNewHelp(int delivered) {
    shading = true;
    longChain = false;
    if (!prescribesChain() || delivered < std::ssize(handPath()))
        return;
    display.removeHelp();
    board.input.dealShade(false);
    // Converted pieces that the chain left behind go back under the mask.
    if (!lesson->raisedByArea.empty())
        display.lowerPieces();
    if (chainIndex + 1 < lesson->chains.size())
        display.startHand(lesson->chains[++chainIndex], 1.5f);
    else
        free = true;
}

bool Tutorial::allowsTouch(Cell cell) const {
    if (!lesson || !lesson->prop)
        return true;
    if (board.flags.firstTapTip)
        return false;
    return !board.flags.applyTip || cell == lesson->propCell;
}

bool Tutorial::istHelpReBack(int length) const {
    return (prescribesChain() || (lesson && longChain)) && length < std::ssize(handPath());
}

std::optional<BoardProp> Tutorial::wantedProp() const {
    return stepFor(TipCue::PropBar) ? lesson->prop : std::nullopt;
}

Cells Tutorial::wantedCells() const {
    if (!stepFor(TipCue::ChainEnd))
        return {};
    if (board.flags.applyTip)
        return {*lesson->propCell};
    if (lesson->chains.empty())
        return {};
    Cells cells = handPath();
    if (const auto sequel = lesson->chains[chainIndex].sequel)
        cells.push_back(*sequel);
    return cells;
}

} // namespace vork
