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

/// A prop's lesson goes with its unlocking, which holds the board for the prop: a level that unlocked its prop in an
/// earlier play shows no tip, even when that play left the lesson unfinished.
bool Tutorial::isDue(const Lesson& scripted) const {
    return !isFinished(scripted) && (!scripted.prop || board.run.unlocksProp(*scripted.prop));
}

void Tutorial::showNewAlert() {
    if (const Lesson* scripted = lessonOf(board.level); step == 0 && scripted && isDue(*scripted))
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
    if (next->tip) {
        openTip = next->tip;
        display.showNewHelpLayer(*next->tip, step == 0);
    }
}

void Tutorial::perform(TipAction action) {
    switch (action) {
    case TipAction::Begin: return begin();
    case TipAction::TouchOn: board.flags.touchThrough = true; return;
    case TipAction::TouchOff: board.flags.touchThrough = false; return;
    case TipAction::ShadingOff: shading = false; return;
    case TipAction::NextStep: ++step; return;
    case TipAction::Close: openTip.reset(); return display.closeTip();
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
    // The prop bar raises the flags that hold the board for the prop, when it unlocks the prop.
    board.flags.propTip = true;
}

void Tutorial::takeDown() {
    lesson = nullptr;
    openTip.reset();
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

/// A tip that the popup closed, one that points at the prop without stock, is opened again, so that the player sees
/// what the lesson still asks for.
void Tutorial::afterPopup() {
    display.raiseSunk();
    if (lesson && openTip && !display.isTipOpen())
        display.showNewHelpLayer(*openTip, true);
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
