/*
 * Builds the scripts of the teaching levels and looks them up by level. `Tutorial` plays a script:
 * its step number rises with each turn and each `NextStep`, and it performs the entry that matches
 * both that number and the cue. The actions of an entry run in the order listed, then its cells
 * are raised and its tip opens. `End` and `EndSoon` drop the lesson, so `Remember`, which reads
 * the lesson's code, has to stand before them.
 */
#include "board/tutorial/Lessons.h"

#include <algorithm>

namespace vork {
namespace {

using enum TipAction;
using enum TipCue;

// The level starts at step 0 and the first turn makes it step 1, where the end of the first chain
// closes the tip. The second turn brings step 2 and the bent chain, the third a last tip that goes
// with a touch.
Lesson firstChains() {
    const Cells row{{4, 2}, {5, 2}, {6, 2}};
    const Cells bend{{3, 3}, {4, 3}, {5, 2}, {6, 2}};
    return {.level = 1,
            .code = 101,
            .chains = {{row}, {bend}},
            .steps = {
                {0, TurnStart, {Begin, ShadingOff, TouchOn}, 0, row},
                {1, ChainEnd, {Close}},
                {2, TurnStart, {ShadingOff, TouchOn}, 1, bend},
                {2, ChainEnd, {Close}},
                {3, TurnStart, {TouchOff, Free, Remember}, 2},
                {3, Touch, {EndSoon}},
            }};
}

// The touch at step 1 moves on to step 2 by itself, so the chain's end is awaited there and the
// next turn brings step 3. The hand stays hidden until that touch reveals it.
Lesson obstacles() {
    const Cell obstacle{5, 5};
    const Cells vee{{3, 2}, {4, 3}, {5, 4}, {6, 3}, {7, 4}};
    return {.level = 2,
            .code = 102,
            .chains = {{.path = vee, .before = 0.1f, .hidden = true}},
            .steps = {
                {0, TurnStart, {Begin, ShadingOff, TouchOff}, 0, {obstacle}},
                {1, Touch, {TouchOn, Close, RevealHand, NextStep}, 1, vee},
                {2, ChainEnd, {Close}},
                {3, TurnStart, {Free, TouchOff, Remember}, 2},
                {3, Touch, {EndSoon}},
            }};
}

// The lesson is recorded as finished when the turn of the second chain starts, not when that chain
// is cleared. Clearing it ends the lesson at once, without a last tip.
Lesson monsters() {
    const Cells row{{4, 1}, {5, 1}, {6, 1}};
    const Cells ring{{4, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 5}, {7, 4}, {6, 3}};
    return {.level = 3,
            .code = 103,
            .chains = {{.path = row, .before = 0.1f}, {ring}},
            .steps = {
                {0, TurnStart, {Begin, ShadingOff, TouchOn, LiftMonster}, 0, row},
                {1, ChainEnd, {Close}},
                {2, TurnStart, {ShadingOff, TouchOn, Remember}, 1, ring},
                {2, ChainEnd, {Free, End}},
            }};
}

/// A special piece is shown off, and then chained.
Lesson specialPiece(int level, Cell special, const LessonChain& chain) {
    // Gives 104 for level 4 and 106 for level 6. The prop lessons of levels 12 and 14 do not
    // follow this sum and use 109 and 110.
    return {.level = level,
            .code = 100 + level,
            .chains = {chain},
            .steps = {
                {0, TurnStart, {Begin, ShadingOff, TouchOff}, 0, {special}},
                {1, Touch, {Close, RevealHand, TouchOn, NextStep}, 1, chain.path},
                {2, ChainEnd, {Close}},
                {3, TurnStart, {TouchOff, Free}, 2},
                {3, Touch, {Remember, EndSoon}},
            }};
}

Lesson rowPiece() {
    return specialPiece(4, {5, 2}, {.path = {{5, 0}, {5, 1}, {5, 2}}, .hidden = true});
}

Lesson areaPiece() {
    Lesson lesson =
        specialPiece(6, {5, 3}, {.path = {{5, 4}, {5, 3}}, .after = 0.8f, .hidden = true, .sequel = Cell{5, 2}});
    // Seven of the eight cells around {5, 3}. The eighth, {5, 4}, is on the path and was lifted at
    // step 1.
    lesson.raisedByArea = {{4, 2}, {5, 2}, {6, 2}, {4, 3}, {6, 3}, {4, 4}, {6, 4}};
    lesson.areaPiece = SpriteType::YellowAround;
    return lesson;
}

Lesson refreshProp() {
    return {.level = 7,
            .code = 107,
            .steps =
                {
                    {0, TurnStart, {Begin}, 0},
                    {1, PropBar, {NextStep, Close, Remember, EndSoon}},
                },
            .prop = BoardProp::Refresh};
}

// Arming the prop moves on to step 2, so that its use on {5, 5} is what the `ChainEnd` entry
// answers.
Lesson removeProp() {
    const Cell target{5, 5};
    return {.level = 8,
            .code = 108,
            .steps =
                {
                    {0, TurnStart, {Begin, TouchOn}, 0},
                    {1, PropBar, {NextStep, Close, Remember}, 1, {target}},
                    {2, ChainEnd, {Close, NextStep, EndSoon}},
                },
            .prop = BoardProp::RemoveOne,
            .propCell = target};
}

Lesson bulletProp() {
    const Cell gap{6, 3};
    // Eleven cells, with the gap as the sixth. `LongChain` compares lengths alone: a chain of ten
    // is undone, one of eleven stands.
    const Cells wave{{4, 2}, {4, 3}, {4, 4}, {5, 4}, {6, 4}, gap, {6, 2}, {7, 2}, {8, 2}, {8, 3}, {8, 4}};
    return {.level = 12,
            .code = 109,
            .chains = {{wave}},
            .steps =
                {
                    {0, TurnStart, {Begin, TouchOn}, 0},
                    {1, PropBar, {NextStep, Close}, 1, {gap}},
                    {2, ChainEnd, {NextStep, ShadingOff, StartHand, LongChain, Close}, 2, wave},
                    {3, ChainEnd, {RemoveHand, Close, Remember, EndSoon}},
                },
            .prop = BoardProp::Bullet,
            .propCell = gap};
}

// The prop goes on {4, 3}, which is also the last cell of the row chained afterwards. A prop
// lesson prescribes no chain, so the hand appears only through `StartHand`.
Lesson skillProp() {
    const Cell bomb{5, 3};
    const Cells row{{2, 3}, {3, 3}, {4, 3}};
    return {.level = 14,
            .code = 110,
            .chains = {{row}},
            .steps =
                {
                    {0, TurnStart, {Begin, TouchOff}, 0, {bomb}},
                    {1, Touch, {TouchOn, NextStep, Close}, 1},
                    {2, PropBar, {TouchOn, NextStep, Close}, 2, {row.back()}},
                    {3, ChainEnd, {TouchOn, NextStep, ShadingOff, StartHand, Close}, 3, row},
                    {4, ChainEnd, {RemoveHand, Remember, EndSoon}},
                },
            .prop = BoardProp::Skill,
            .propCell = row.back()};
}

} // namespace

const Lesson* lessonOf(int level) {
    // Built on the first call and kept until the program ends, because the tutorial holds the
    // returned pointer and the hand's callbacks refer to the chains inside. The first match wins,
    // so a level may appear only once; level 5 matches none and gives null.
    static const Lesson kLessons[] = {firstChains(), obstacles(),  monsters(),   rowPiece(), areaPiece(),
                                      refreshProp(), removeProp(), bulletProp(), skillProp()};
    const auto* found = std::ranges::find(kLessons, level, &Lesson::level);
    return found == std::end(kLessons) ? nullptr : found;
}

} // namespace vork
