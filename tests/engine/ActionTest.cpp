/*
 * Pins down when actions and timers run, counted in frames of a sixtieth of a second. Callbacks
 * leave notes, step() advances the frames, and takeNotes() hands over what was noted since it was
 * last asked, so each check covers only the steps before it. Both suites share one fixture and
 * differ in name alone.
 */
#include "engine/EngineTest.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace vork::test {
namespace {

using Actions = EngineTest;
using Timers = EngineTest;

TEST_F(Actions, CallbacksFireOnceOnALaterFrameInStartOrder) {
    Node* first = scene->add<Node>();
    Node* hidden = scene->add<Node>();
    hidden->setVisible(false);
    hidden->runAfter(0, note("a"));
    // Started while a frame's actions are running, "d" has to wait for the next frame. The order
    // "a b c" follows the starting of the actions, not the adding of the nodes.
    first->runAction(act::call([&] {
        note("b")();
        first->runAction(act::call(note("d")));
    }));
    hidden->runAction(act::spawn({act::delay(1), act::call(note("c"))}));
    EXPECT_EQ(takeNotes(), "");
    step();
    EXPECT_EQ(takeNotes(), "a b c");
    step(100);
    EXPECT_EQ(takeNotes(), "d");
    EXPECT_EQ(hidden->actionCount(), 0);
}

TEST_F(Actions, SequencesEndOnTheFrameOfTheirTotalTime) {
    Node* node = scene->add<Node>();
    // Each part lasts one and a half frames, so time left over must pass to the next part. Ten
    // hops take 0.5 s and the delay at double speed another 0.5 s: 60 frames in all.
    const Action hop = act::sequence({act::moveBy(0.025f, {1, 0}), act::delay(0.025f)});
    node->runAction(act::sequence({act::repeat(hop, 10), act::speed(act::delay(1), 2), act::call(note("done"))}));
    step(59);
    EXPECT_EQ(takeNotes(), "");
    step();
    EXPECT_EQ(takeNotes(), "done");
    EXPECT_FLOAT_EQ(node->position().x, 10);
}

TEST_F(Actions, ChangesStartFromTheValueAtTheirOwnStart) {
    Node* node = scene->add<Node>();
    node->runAction(act::sequence({act::scaleTo(0.5f, 0, 2), act::scaleTo(0.5f, 1), act::jumpTo(1, {60, 0}, 50, 0)}));
    // At 0.75 s the second scaling is halfway from (0, 2) to (1, 1). Had it taken its start when
    // it was built, both scales would stay at 1.
    step(45);
    EXPECT_NEAR(node->scaleX(), 0.5f, 1e-4);
    EXPECT_NEAR(node->scaleY(), 1.5f, 1e-4);
    step(45);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->position().y, 0) << "no jumps is a straight line";
}

TEST_F(Actions, ReversedActionsUndoAndMovesAddUp) {
    Node* node = scene->add<Node>();
    const Action out = act::spawn({act::scaleBy(0.2f, 2), act::rotateBy(0.2f, 90), act::moveBy(0.2f, {5, 5}),
                                   act::bezierBy(0.2f, {9, 9}, {-9, 9}, {10, 0})})
                           .eased(ease::backOut());
    node->runAction(act::forever(act::sequence({out, out.reversed()})));
    step(12);
    // The move and the curve each add their own share: (5, 5) + (10, 0) = (15, 5).
    EXPECT_NEAR((node->position() - Vec2{15, 5}).length(), 0, 1e-2);
    // Together with the first 12 frames this makes 240, ten full trips out and back.
    step(12 + 24 * 9);
    EXPECT_NEAR(node->position().length(), 0, 1e-2);
    EXPECT_NEAR(node->scaleX(), 1, 1e-3);
    EXPECT_NEAR(node->rotation(), 0, 1e-2);
}

TEST_F(Actions, AnimationsShowEachFrameAndCanRestoreThePicture) {
    auto* sprite = scene->add<Sprite>("disc.png");
    animations::add("blink", {{"red.png", "green.png"}, 0.1f, 2, true});
    sprite->runAction(act::animate(animations::get("blink")));
    for (const char* expected : {"red.png", "green.png", "red.png", "green.png", "disc.png"}) {
        // Pictures last six frames each, so this looks at the middle of each one, clear of the
        // changes; the fifth look comes after both rounds have ended.
        step(3);
        EXPECT_EQ(sprite->picture(), expected);
        step(3);
    }
    EXPECT_EQ(sprite->size(), (Size{100, 100}));
}

TEST_F(Actions, ANodeThatRemovesItsScreenLivesToTheFramesEndAndNothingMoreRuns) {
    Node* screen = scene->add<Node>();
    Node* child = screen->add<Node>();
    const Weak<Node> watched = child;
    const auto close = [&] {
        screen->removeFromParent();
        // Removing a node that is already detached must do no harm.
        screen->removeFromParent();
        note(watched ? "alive" : "gone")();
    };
    child->runAction(act::sequence({act::call(close), act::call(note("rest of the sequence"))}));
    screen->runAfter(0, note("action due this frame"));
    child->scheduleOnce("timer", 0, note("timer due this frame"));
    step();
    EXPECT_EQ(takeNotes(), "alive");
    EXPECT_FALSE(watched);
}

TEST_F(Actions, NothingRunsWhileDetachedOrCovered) {
    const auto node = make<Node>();
    node->runAfter(0.1f, note("action"));
    node->scheduleOnce("timer", 0.1f, note("timer"));
    director.scheduler().schedule(this, "global", {.interval = 1, .repeats = 0}, note("global"));
    // Far longer than 0.1 s, so a clock running while detached would fire both as soon as the node
    // is added.
    step(30);
    scene->addChild(node);
    step(5);
    director.pushScene(make<Scene>());
    EXPECT_EQ(director.runningScene(), scene) << "the push waits for the next frame";
    step(60);
    EXPECT_EQ(takeNotes(), "global");
    director.popScene();
    // Five frames ran before the cover; this sixth one completes the 0.1 s.
    step();
    EXPECT_EQ(takeNotes(), "action timer");
}

TEST_F(Timers, KeepTheirDelayAndIntervalAndAreOneByName) {
    scene->schedule("tick", 0.5f, note("tick"), 0.1f);
    // The name is taken, so this call changes nothing and "twin" is never noted.
    scene->schedule("tick", 0.5f, note("twin"));
    step(6);
    EXPECT_EQ(takeNotes(), "tick");
    step(29);
    EXPECT_EQ(takeNotes(), "");
    // Ticks fall on frames 6, 36 and 66, and this step runs from frame 35 to 66.
    step(31);
    EXPECT_EQ(takeNotes(), "tick tick");

    scene->unschedule("tick");
    // An interval shorter than a frame fires once a frame, without catching up.
    scene->schedule("fast", 0.001f, note("fast"));
    step(2);
    EXPECT_EQ(takeNotes(), "fast fast");
}

TEST_F(Timers, ASingleCallCanScheduleItselfAgain) {
    int calls = 0;
    // Captures itself by reference, so it must outlive its last call. Its name must be free again
    // by the time it runs, or the new request would be lost.
    const Callback again = [&] {
        if (++calls < 3)
            scene->scheduleOnce("again", 0, again);
    };
    scene->scheduleOnce("again", 0, again);
    step();
    EXPECT_EQ(calls, 1);
    step(10);
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace vork::test
