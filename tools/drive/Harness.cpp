/*
 * Runs the game one frame at a time and turns requests into input. An operation resolves a path to
 * a node and its centre to a point, hands that point to the input as a touch, then calls `step`,
 * where frames are counted, drawn, timed and watched. Host calls and sounds come back the other
 * way, through observers into one list. The finger's last place and whether it is down are shared
 * by `press`, `moveTo`, `release` and `hold`, so a drag can span several calls.
 */
#include "drive/Harness.h"

#include "board/SpriteManager.h"
#include "data/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/frame/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "platform/desktop/Toast.h"
#include "shell/LayerManager.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>

namespace vork::drive {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSwipeFrames = 12;
/// A long run that never asks for its calls keeps only about this many of the latest.
constexpr std::size_t kMostCalls = 20'000;

Input& input() {
    return Director::instance().input();
}

// Rounds to the nearest frame: 0.25 seconds are 15 frames, and less than half a frame is none at
// all.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// Takes one name per turn: "a/b" looks up "a", drops two characters and goes on with "b". The
// `min` matters for the last name, which has no slash after it to drop. An empty path gives the
// node itself, and a missing name ends the walk with null.
Node* findBelow(Node* node, std::string_view path) {
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        node = node->tryFind(name);
        path.remove_prefix(std::min(name.size() + 1, path.size()));
    }
    return node;
}

// Asks with `isWithin` rather than for the same object, as `isCovered` does, so a plain node can
// pass through a widget inside it.
bool takesTouchAtCenter(const Node& node) {
    const ui::Widget* taker = input().widgetAt(node.worldBox().center());
    return taker && taker->isWithin(&node);
}

// An invisible node hides its whole subtree, but a widget that is disabled or off the screen is
// only left out itself: its children are still visited.
void gatherTouchable(Node& node, std::vector<ui::Widget*>& widgets) {
    if (!node.isVisible())
        return;
    auto* widget = dynamic_cast<ui::Widget*>(&node);
    if (widget && widget->isTouchEnabled() && Director::instance().visibleRect().contains(widget->worldBox().center()))
        widgets.push_back(widget);
    for (const Ref<Node>& child : node.children())
        gatherTouchable(*child, widgets);
}

std::vector<ui::Widget*> touchableWidgets() {
    std::vector<ui::Widget*> widgets;
    if (Scene* running = Director::instance().runningScene())
        gatherTouchable(*running, widgets);
    return widgets;
}

// Compares the exact widget, so one whose own child takes the touch at its centre counts as
// covered too.
bool isCovered(const ui::Widget* widget) {
    return input().widgetAt(widget->worldBox().center()) != widget;
}

// Goes from the innermost view outwards and asks again before each, so views stay where they are
// once a touch reaches the node.
void scrollIntoView(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent())
        if (auto* view = dynamic_cast<ui::ScrollView*>(above); view && !takesTouchAtCenter(node))
            view->scrollTo(node);
}

std::unique_ptr<Renderer> makeRenderer(float zoom) {
    const Size size = Director::instance().frameSize() * zoom;
    return std::make_unique<Renderer>(static_cast<int>(size.width), static_cast<int>(size.height));
}

void photograph(Renderer& camera, const std::filesystem::path& file) {
    camera.drawFrame();
    if (!camera.savePng(file))
        throw DriveError("cannot write " + file.string());
}

} // namespace

Harness::Harness(const Options& options) : clockStart(options.now), playerDice(options.seed) {
    const auto observe = [this](std::string_view name, const HostArguments& arguments) {
        Call call{std::string(name)};
        for (const HostArgument& argument : arguments)
            call.push_back(toText(argument));
        record(std::move(call));
    };
    // Made here and not in the initializer list, so that every member its callbacks use through
    // `this` already exists when the game starts calling them.
    session.emplace(DesktopHost::Options{.saveFolder = options.saveFolder,
                                         .clock = [this] { return now(); },
                                         .toast = showToast,
                                         .quit = [this] { quit = true; },
                                         .observer = observe},
                    options.seed);
    audio::setObserver([this](std::string_view operation, const std::string& path) {
        record(path.empty() ? Call{std::string(operation)} : Call{std::string(operation), path});
    });
    step();
}

Harness::~Harness() {
    // The session ends while the audio observer is still set, so sounds made on the way out can
    // still be recorded. The observer holds `this` and has to be taken away before the harness is
    // gone.
    session.reset();
    audio::setObserver({});
}

void Harness::record(Call call) {
    // Drops the oldest 20,000 calls in one go when 40,000 are held, so the costly shift comes once
    // in 20,000 calls and not with each one.
    if (calls.size() >= 2 * kMostCalls)
        calls.erase(calls.begin(), calls.begin() + kMostCalls);
    calls.push_back(std::move(call));
}

void Harness::step(int count) {
    for (int i = 0; i < count; ++i) {
        // Counted before the scene steps, so a clock read during the frame already includes it.
        ++frames;
        // Only a benchmark asks for the clock, so the tests' frames do not pay for it.
        const auto start = timing ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
        Director::instance().step();
        if (drawing)
            draw();
        if (timing)
            frameTimes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Called after the time is taken, so the watcher's own work is not part of the frame
        // times.
        if (watcher)
            watcher();
    }
}

void Harness::wait(double seconds) {
    step(framesIn(seconds));
}

bool Harness::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: one second gives up
    // to 60 steps and 61 tests, and zero seconds test once without stepping.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Harness::waitForHall() {
    if (!waitUntil([this] { return scene() == SceneType::Hall; }))
        throw DriveError("the hall did not come");
    step();
}

long long Harness::now() const {
    // Whole seconds only: with a start of 1000, frame 59 still reads 1000 and frame 60 reads 1001.
    // `moveClock` shifts the start and leaves the frame count alone.
    return clockStart + frames / kFramesPerSecond;
}

void Harness::tap(std::string_view path) {
    const Node& target = node(path);
    if (!target.isShown())
        throw DriveError(fmt::format("widget \"{}\" is hidden", path));
    scrollIntoView(target);
    // The box is read only now, because scrolling may have moved the widget. What lies on top at
    // this point gets the touch, and `canTap` tells whether that is the target.
    touch(target.worldBox().center());
}

void Harness::touch(Vec2 point) {
    finger = point;
    // Began and ended fall in the same frame, which `press` followed by `release` would spread
    // over two.
    input().touchBegan(point);
    release();
}

void Harness::swipe(Vec2 from, Vec2 to) {
    press(from);
    // Starts at 1 because `press` has already touched `from`. Over a distance of 120 the finger
    // moves 10 each frame and ends exactly on `to`; with the press and the release the swipe takes
    // 14 frames.
    for (int i = 1; i <= kSwipeFrames; ++i)
        moveTo(from + (to - from) * (static_cast<float>(i) / kSwipeFrames));
    release();
}

void Harness::press(Vec2 point) {
    finger = point;
    fingerDown = true;
    input().touchBegan(point);
    step();
}

void Harness::moveTo(Vec2 point) {
    finger = point;
    input().touchMoved(point);
    step();
}

void Harness::release() {
    fingerDown = false;
    // Ends the touch at the last place given to `touch`, `press` or `moveTo`, even when
    // `fingerDown` was already false.
    input().touchEnded(finger);
    step();
}

void Harness::hold(const Cells& cells) {
    const SpriteManager& board = SpriteManager::getInstance();
    if (!board.gameLayer())
        throw DriveError("no level is running");
    // All cells are checked before the first touch, so a bad one throws without leaving a drag
    // half made.
    for (const Cell cell : cells)
        if (!cell.isOnBoard())
            throw DriveError(fmt::format("there is no cell {},{}", cell.x, cell.y));
    // Only the first cell can be a press, since that sets `fingerDown`. Each cell takes a frame.
    for (const Cell cell : cells)
        fingerDown ? moveTo(board.worldPointOf(cell)) : press(board.worldPointOf(cell));
}

void Harness::chain(const Cells& cells) {
    hold(cells);
    release();
}

void Harness::pressKey(KeyCode key) {
    input().keyReleased(key);
    step();
}

void Harness::type(std::string_view text) {
    input().textTyped(text);
    step();
}

SceneType Harness::scene() const {
    // Before there is a current scene the answer is Loading, so callers that wait for loading to
    // end wait then too.
    return SceneManager::getInstance().getCurSceneType().value_or(SceneType::Loading);
}

std::vector<LayerType> Harness::popups() const {
    return LayerManager::getInstance().openPopupTypes();
}

bool Harness::isOpen(LayerType popup) const {
    return std::ranges::count(popups(), popup) > 0;
}

void Harness::open(LayerType popup) {
    LayerManager::getInstance().replaceLayerByScene(popup);
    step();
}

Node* Harness::find(std::string_view path) const {
    // The whole path must be found under one root. If the topmost popup has the first name but not
    // the rest, the search starts anew in the popup below, then in the scene, and last in the
    // overlay.
    const std::vector<BaseLayer*> open = LayerManager::getInstance().openPopups();
    for (auto popup = open.rbegin(); popup != open.rend(); ++popup)
        if (Node* found = findBelow(*popup, path))
            return found;
    Node* found = findBelow(SceneManager::getInstance().getCurScene(), path);
    return found ? found : findBelow(&Director::instance().overlay(), path);
}

Node& Harness::node(std::string_view path) const {
    // An empty path would otherwise match the first root itself.
    Node* found = path.empty() ? nullptr : find(path);
    if (!found)
        throw DriveError(fmt::format("there is no widget \"{}\"", path));
    return *found;
}

bool Harness::isShown(std::string_view path) const {
    const Node* found = find(path);
    return found && found->isShown();
}

bool Harness::canTap(std::string_view path) const {
    const Node* found = find(path);
    return found && takesTouchAtCenter(*found);
}

std::vector<ui::Widget*> Harness::reachableWidgets() const {
    std::vector<ui::Widget*> widgets = touchableWidgets();
    std::erase_if(widgets, isCovered);
    return widgets;
}

ui::Widget* Harness::anyReachableWidget() {
    // Each hit test walks the whole scene, so only as many are made as it takes.
    for (std::vector<ui::Widget*> widgets = touchableWidgets(); !widgets.empty();) {
        // Draws without putting back, so the list shrinks until a reachable widget turns up or
        // none is left. Covered widgets cost extra rolls, so how far the dice advance depends on
        // the screen.
        ui::Widget* widget = playerDice.pick(widgets);
        if (!isCovered(widget))
            return widget;
        std::erase(widgets, widget);
    }
    return nullptr;
}

std::string Harness::text(std::string_view path) const {
    // A node that is no widget gives an empty text, while an absent one throws.
    const auto* widget = dynamic_cast<const ui::Widget*>(&node(path));
    return widget ? widget->text() : std::string();
}

std::string Harness::picture(std::string_view path) const {
    const Node& found = node(path);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&found))
        return sprite->picture();
    const auto* widget = dynamic_cast<const ui::Widget*>(&found);
    return widget ? widget->picture() : std::string();
}

void Harness::draw() {
    // Kept for later frames at the size the frame had on the first draw. `shot` makes a renderer
    // of its own each time and runs no step, so it does not move the game on.
    if (!renderer)
        renderer = makeRenderer(1);
    renderer->drawFrame();
}

void Harness::shot(const std::filesystem::path& file, float zoom) {
    photograph(*makeRenderer(zoom), file);
}

void Harness::shot(const std::filesystem::path& file, int width, int height) {
    Renderer camera(width, height);
    photograph(camera, file);
}

std::string Harness::value(const std::string& storageKey) const {
    return textOf(GameDataManager::getInstance().getUserOrginData(), storageKey);
}

} // namespace vork::drive
