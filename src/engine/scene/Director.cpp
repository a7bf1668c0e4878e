/*
 * Drives the game one fixed frame at a time and works out which part of the design area the frame
 * shows. Pushing and popping only edit the stack and note what was dropped; switchScene, run first
 * in a step, compares the top with the running scene and makes the exit, clean-up and enter calls.
 * Drawing reads the running scene and the overlay without moving time. Nodes removed during a step
 * are kept alive until its end.
 */
#include "engine/scene/Director.h"

#include "engine/action/ActionRunner.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace vork {
namespace {

constexpr Size kDefaultFrame{480, 800};

} // namespace

Director& Director::instance() {
    static Director director;
    return director;
}

Director::Director()
    : runner(std::make_unique<ActionRunner>()), timers(std::make_unique<Scheduler>()),
      inputRouter(std::make_unique<Input>()) {
    setFrameSize(kDefaultFrame);
}

Director::~Director() {
    // Nodes that outlive the director must not look for their actions and timers in it.
    runner->clear();
    timers->clear();
}

void Director::setFrameSize(Size pixels) {
    frame = pixels;
    // Undoes an earlier design resolution, so a design must be set after the frame size.
    setDesignResolution(pixels);
}

void Director::setDesignResolution(Size design) {
    window = design;
    // The larger ratio makes the design cover the frame. A 320x480 design on a 480x800 frame gives
    // max(1.5, 1.67), so 288x480 units show, from x 16, y 0. Both design sides must be above zero,
    // as they divide.
    const float scale = std::max(frame.width / design.width, frame.height / design.height);
    const Size shown{frame.width / scale, frame.height / scale};
    const Vec2 origin = design.center() - shown.center();
    visible = {origin.x, origin.y, shown.width, shown.height};
}

void Director::replaceScene(Scene* scene) {
    popScene();
    pushScene(scene);
}

void Director::replaceAllScenes(Scene* scene) {
    while (!stack.empty())
        popScene();
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene)
        return;
    // A scene popped and pushed again before the next step goes on living, so it must not be
    // cleaned up there.
    std::erase(dropped, scene);
    stack.emplace_back(scene);
}

void Director::popScene() {
    if (stack.empty())
        return;
    dropped.push_back(stack.back());
    stack.pop_back();
}

Node& Director::overlay() {
    if (!overlayNode) {
        overlayNode = make<Node>();
        overlayNode->enter();
        overlayNode->finishEntering();
    }
    return *overlayNode;
}

void Director::switchScene() {
    const Ref<Scene> next = stack.empty() ? nullptr : stack.back();
    // Taken before the hooks run: a scene they pop lands in the emptied list and waits for the
    // next step.
    const std::vector<Ref<Scene>> ended = std::exchange(dropped, {});
    if (running && running != next) {
        // Must come before the exit, since layers that no longer run are not told of the cancelled
        // touch.
        inputRouter->touchCancelled();
        running->exit();
    }
    for (const Ref<Scene>& scene : ended)
        scene->cleanUp();
    if (next && next != running)
        newPictures = true;
    running = next;
    if (next) {
        // Both calls return at once for a scene that already runs, so steps without a change fire
        // no hooks.
        next->enter();
        next->finishEntering();
    }
}

void Director::step() {
    if (!animating)
        return;
    switchScene();
    timers->beginFrame();
    runner->advance(kFrameSeconds);
    timers->advance(kFrameSeconds);
    ++frames;
    releaseRemoved();
}

void Director::releaseRemoved() {
    // A dying node may remove others.
    while (!removed.empty())
        std::exchange(removed, {});
}

void Director::draw(Canvas& canvas) {
    std::vector<DrawList> lists;
    gather(lists);
    for (DrawList& list : lists)
        list.drawOn(canvas);
}

void Director::gather(std::vector<DrawList>& lists) const {
    std::size_t used = 0;
    for (const Node* root : {static_cast<const Node*>(running), static_cast<const Node*>(overlayNode.get())}) {
        if (!root)
            continue;
        if (used == lists.size())
            lists.emplace_back();
        lists[used++].gather(*root, visible);
    }
    lists.resize(used);
}

void Director::reset() {
    replaceAllScenes(nullptr);
    switchScene();
    overlayNode = nullptr;
    runner->clear();
    timers->clear();
    releaseRemoved();
    inputRouter = std::make_unique<Input>();
    setFrameSize(kDefaultFrame);
    frames = 0;
    animating = true;

    pictures::reset();
    animations::reset();
    Armature::forgetAll();
    ParticleSystem::forgetAll();
}

} // namespace vork
