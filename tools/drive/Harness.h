#pragma once

#include "board/Cell.h"
#include "drive/Dice.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "platform/desktop/Session.h"
#include "shell/LayerType.h"
#include "shell/SceneManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vork {
class Renderer;
} // namespace vork

namespace vork::drive {

/// Something was asked that the game's state does not allow, such as a tap on a hidden widget.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A host call, an analytics report or a sound: its name, then its arguments.
using Call = std::vector<std::string>;

/// Plays the real game, with the baked assets and real save files, without a window or sound and as fast as it can.
/// Time passes only inside its operations, and the host's clock follows it. Only one can exist at a time; its end
/// quits the game as closing the window does.
class Harness {
public:
    /// 2026-01-05, 10:00 UTC.
    static constexpr long long kDefaultNow = 1'767'607'200;

    struct Options {
        std::filesystem::path saveFolder;
        std::uint32_t seed = 1;
        /// Unix seconds.
        long long now = kDefaultNow;
    };

    /// The game starts on its loading screen. Throws `SaveFolderError`.
    explicit Harness(const Options& options);
    ~Harness();

    // Time

    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until the condition holds; false when the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Steps until the hall is showing. Throws when it does not come.
    void waitForHall();
    long long now() const;
    /// Moves the host's clock alone, either way.
    void moveClock(long long seconds) { clockStart += seconds; }

    // The finger and the keys. Each ends with one frame.

    /// A touch at the widget's centre, after scrolling it into view. Throws when it is absent or hidden.
    void tap(std::string_view path);
    void touch(Vec2 point);
    void swipe(Vec2 from, Vec2 to);
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    /// Drags over board cells where they are drawn, and keeps the finger down. A second call goes on with the drag.
    /// Throws when no level is running or a cell is off the board.
    void hold(const Cells& cells);
    /// The same, and then lets go.
    void chain(const Cells& cells);
    void pressKey(KeyCode key);
    void back() { pressKey(KeyCode::Back); }
    void menu() { pressKey(KeyCode::Menu); }
    void type(std::string_view text);
    void background() { session->enterBackground(); }
    void foreground() { session->enterForeground(); }
    /// For whoever plays at random; seeded as the game is.
    Dice& dice() { return playerDice; }

    // What is on the screen

    SceneType scene() const;
    /// Bottom to top.
    std::vector<LayerType> popups() const;
    bool isOpen(LayerType popup) const;
    /// Opens a popup on the current scene through the router.
    void open(LayerType popup);

    /// A path is names joined by '/', each looked up below the one before; the first in the topmost popup, then
    /// downwards. `find` gives null, and `node` throws, when there is none.
    Node* find(std::string_view path) const;
    Node& node(std::string_view path) const;
    bool isShown(std::string_view path) const;
    /// Whether a touch at the widget's centre would reach it.
    bool canTap(std::string_view path) const;
    /// The touchable widgets on the screen that no other covers at their centres: all, or one by the dice (or null).
    std::vector<ui::Widget*> reachableWidgets() const;
    ui::Widget* anyReachableWidget();
    std::string text(std::string_view path) const;
    std::string picture(std::string_view path) const;

    /// Draws the frame; the first call sets up the software renderer.
    void draw();
    /// From now on, draws each frame after its step, as a window does.
    void drawEachFrame(bool on) { drawing = on; }
    /// From now on, calls `watch` after each frame's step (and drawing); an empty one stops.
    void watchEachFrame(std::function<void()> watch) { watcher = std::move(watch); }
    /// From now on, keeps how long each frame took to step (and draw), for a benchmark.
    void timeFrames(bool on) { timing = on; }
    /// Those times since last asked, in milliseconds.
    std::vector<double> takeFrameTimes() { return std::exchange(frameTimes, {}); }
    /// Draws the frame to a PNG file, `zoom` times the game's size. Throws when it cannot be written.
    void shot(const std::filesystem::path& file, float zoom = 1);
    /// The same as a window of that many pixels shows it, with the game centred between bars.
    void shot(const std::filesystem::path& file, int width, int height);

    // The host

    /// The text held in memory under a storage key.
    std::string value(const std::string& storageKey) const;
    /// The calls, reports and sounds since last asked.
    std::vector<Call> takeCalls() { return std::exchange(calls, {}); }
    /// Whether the game has asked its host to quit. The harness plays on.
    bool hasQuit() const { return quit; }

private:
    void record(Call call);

    long long clockStart;
    long long frames = 0;
    std::vector<Call> calls;
    Dice playerDice;
    Vec2 finger;
    bool fingerDown = false;
    bool quit = false;
    bool drawing = false;
    bool timing = false;
    std::vector<double> frameTimes;
    std::function<void()> watcher;
    std::unique_ptr<Renderer> renderer;
    std::optional<Session> session;
};

} // namespace vork::drive
