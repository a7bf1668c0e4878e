/*
 * Plays at random and keeps a tally. Each round performs one action from a weighted table, then
 * looks at which popups and level are showing, and now and then draws a frame or has the game
 * prove that it can be escaped. That look also steers the next action: with the board in front the
 * current temper picks the table's column, and elsewhere the monkey browses. The choices come from
 * the harness's dice, and the report builds up until the run ends.
 */
#include "drive/Monkey.h"

#include "board/SpriteManager.h"
#include "board/pieces/GBaseSprite.h"
#include "board/rules/ChainSearch.h"
#include "drive/ChainPlanner.h"
#include "drive/Escape.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "level/props/PropManager.h"
#include "shell/CustomsManager.h"

#include <algorithm>

namespace vork::drive {
namespace {

constexpr int kActionsPerTemper = 150;
constexpr int kActionsPerDrawnFrame = 300;
constexpr int kActionsPerEscape = 500;
constexpr int kSecondsPerHour = 60 * 60;

/// What the monkey is doing just now. Only while the board is in front of it does its temper matter.
enum class Mood { Browsing, Restless, Careless, Keen, Count };

SpriteManager& board() {
    return SpriteManager::getInstance();
}

class Monkey {
public:
    explicit Monkey(Harness& harness) : game(harness), dice(harness.dice()) {}

    MonkeyReport run(long actions) {
        for (long done = 0; done < actions; ++done) {
            // True for the first action too, so the temper is drawn before anything is done. The
            // same one may come up again.
            if (done % kActionsPerTemper == 0)
                temper = dice.pick(std::array{Mood::Restless, Mood::Careless, Mood::Keen});
            act();
            observe();
            if (dice.oneIn(kActionsPerDrawnFrame)) {
                game.draw();
                ++report.drawnFrames;
            }
            // Counted only when `escape` returns; when it throws, the run ends there with its
            // error.
            if (dice.oneIn(kActionsPerEscape)) {
                escape(game);
                ++report.escapes;
            }
        }
        return report;
    }

private:
    struct Habit {
        void (Monkey::*perform)();
        /// By `Mood`.
        std::array<int, static_cast<std::size_t>(Mood::Count)> weights;
    };

    // The columns follow the order of `Mood`, and each adds up to 100. A change to one weight has
    // to be made up in the same column, or some rolls would do nothing or some habits would lose
    // their share.
    void act() {
        // clang-format off
        static constexpr Habit kHabits[] = {
            {&Monkey::tapWidget,     {44, 10,  1,  1}},
            {&Monkey::tapTwice,      { 8,  3,  0,  0}},
            {&Monkey::tapTwoWidgets, { 6,  3,  0,  0}},
            {&Monkey::tapAnywhere,   { 8, 10,  5,  5}},
            {&Monkey::swipe,         { 6,  3,  1,  1}},
            {&Monkey::holdWidget,    { 3,  2,  0,  0}},
            {&Monkey::turnWheel,     { 1,  0,  0,  0}},
            {&Monkey::pressBack,     { 3,  4,  0,  0}},
            {&Monkey::wait,          {20, 10,  3,  3}},
            {&Monkey::goAway,        { 1,  1,  1,  0}},
            {&Monkey::scribble,      { 0, 12,  4,  2}},
            {&Monkey::useProp,       { 0, 10,  5,  5}},
            {&Monkey::fumbleChain,   { 0, 16,  5,  3}},
            {&Monkey::drawAnyChain,  { 0, 16, 75, 10}},
            {&Monkey::drawBestChain, { 0,  0,  0, 70}},
        };
        // clang-format on
        const auto mood = static_cast<std::size_t>(facesBoard() ? temper : Mood::Browsing);
        // The roll is lowered by each weight until it falls below zero. When browsing, 50 becomes
        // 6 after `tapWidget` and -2 after `tapTwice`, which is performed. A weight of 0 can never
        // be the one that crosses.
        int roll = dice.between(0, 99);
        for (const Habit& habit : kHabits)
            if ((roll -= habit.weights[mood]) < 0)
                return (this->*habit.perform)();
    }

    // A NewAlert on top still counts as the board, because tips are played through it. The popups
    // are those of the last `observe`, not of this moment.
    bool facesBoard() const {
        return game.scene() == SceneType::Game && board().gameLayer() &&
               (seen.empty() || seen.back() == LayerType::NewAlert);
    }

    void observe() {
        std::vector<LayerType> open = game.popups();
        for (const LayerType popup : open)
            if (std::ranges::count(seen, popup) == 0)
                ++report.popups[popup];
        // Replaced after the count, which compares with the last look so that a popup left open is
        // counted once, and before `facesBoard`, which reads it.
        seen = std::move(open);
        if (facesBoard())
            report.levels.insert(CustomsManager::getInstance().currentLevel());
    }

    // Anywhere

    Vec2 anywhere() {
        const Rect view = Director::instance().visibleRect();
        // Thousandths from 0 to 0.999, so the point stays short of the far edge.
        const float x = static_cast<float>(dice.between(0, 999)) / 1000;
        return view.origin() + view.size().at({x, static_cast<float>(dice.between(0, 999)) / 1000});
    }

    Vec2 anyWidget() {
        const ui::Widget* widget = game.anyReachableWidget();
        // With nothing to reach on the screen, the touch goes to a random point instead.
        return widget ? widget->worldBox().center() : anywhere();
    }

    void tapWidget() { game.touch(anyWidget()); }
    void tapAnywhere() { game.touch(anywhere()); }
    void pressBack() { game.back(); }
    void wait() { game.step(dice.between(1, 45)); }
    void turnWheel() { Director::instance().input().wheel(anywhere(), static_cast<float>(dice.between(-9, 9))); }

    void swipe() {
        const Vec2 from = dice.oneIn(2) ? anyWidget() : anywhere();
        game.swipe(from, anywhere());
    }

    /// The second tap comes in the same frame as the first, or a few frames later.
    void tapInTurn(Vec2 first, Vec2 second) {
        Input& input = Director::instance().input();
        // Sent straight to the input, because `Harness::touch` would run a frame before the second
        // tap.
        input.touchBegan(first);
        input.touchEnded(first);
        game.step(dice.oneIn(2) ? 0 : dice.between(1, 12));
        game.touch(second);
    }

    void tapTwice() {
        const Vec2 point = anyWidget();
        tapInTurn(point, point);
    }

    void tapTwoWidgets() {
        const Vec2 first = anyWidget();
        // Both points are chosen before the first tap, so the second may land on something that
        // the first has just opened.
        tapInTurn(first, anyWidget());
    }

    /// Something else happens while the finger is down.
    void interrupt() {
        // The caller still lets go afterwards, so a release can follow a touch that was already
        // cancelled.
        switch (dice.between(0, 3)) {
        case 0: return game.back();
        case 1: return goAway();
        case 2: return Director::instance().input().touchCancelled();
        default: return game.step(dice.between(1, 90));
        }
    }

    void holdWidget() {
        game.press(anyWidget());
        interrupt();
        game.release();
    }

    /// Mostly for a while, sometimes for days, and sometimes the clock has been set back meanwhile.
    void goAway() {
        game.background();
        const int span = dice.oneIn(4) ? 72 * kSecondsPerHour : 2 * kSecondsPerHour;
        // The clock moves between leaving and returning, without a frame played. The range is 2
        // hours, or 72 one time in four; one time in eight it also reaches as far back as forward.
        game.moveClock(dice.between(dice.oneIn(8) ? -span : 0, span));
        game.foreground();
    }

    // On the board

    void scribble() {
        Cell cell = dice.pick(kAllCells);
        game.hold({cell});
        // Adds 2 to 9 neighbouring cells, whatever lies on them. The finger stays down between
        // calls, so each `hold` goes on with the same drag.
        for (int steps = dice.between(2, 9); steps > 0; --steps)
            game.hold({cell = dice.pick(squareAround(cell))});
        game.release();
    }

    void useProp() {
        // A prop that the tutorial asks for goes first. The dice are rolled either way, since the
        // argument of `value_or` is worked out before the call.
        const Prop& prop = propOf(board().tutorialProp().value_or(dice.pick(kProps).type));
        const int stock = prop.stock();
        if (dice.oneIn(2))
            awaitBoard();
        if (const Node* button = PropManager::getInstance().button(prop.type))
            game.touch(button->worldBox().center());
        // An armed prop still needs a cell. One time in four it gets none, so later actions meet
        // the board with a prop in hand.
        if (PropManager::getInstance().armed() && !dice.oneIn(4)) {
            const Cells taught = board().tutorialCells();
            game.touch(board().worldPointOf(taught.empty() ? dice.pick(kInnerCells) : taught.front()));
        }
        // Adds 1 if the stock is lower than before the tap, and otherwise 0.
        report.propsUsed += prop.stock() < stock;
    }

    /// False when the board is still busy after a few seconds, or the level is over.
    bool awaitBoard() {
        // A level that is over or gone also ends the wait early, which is why `takesTouches` is
        // asked again below.
        const auto isSettled = [] { return board().takesTouches() || board().flags.levelOver || !board().gameLayer(); };
        return game.waitUntil(isSettled, 4) && board().takesTouches();
    }

    /// Goes from piece to piece of one colour until none is left to go to.
    Cells walkFrom(Cell start) {
        const Piece* first = board().getSPByIndex(start);
        // Gives the start alone, which `anyChain` sees as too short and tries again elsewhere.
        if (!first || !first->canStartChain())
            return {start};
        for (Cells chain{start};;) {
            Cells next = squareAround(chain.back());
            // Drops cells without a chainable piece of the first one's type, cells already in the
            // chain, and those the board refuses as the next link. As no cell comes twice, the
            // walk must end.
            std::erase_if(next, [&](Cell cell) {
                const Piece* piece = board().getSPByIndex(cell);
                return !piece || !piece->isChainable() || !piece->isSameType(first->type) ||
                       std::ranges::count(chain, cell) > 0 || !board().isCanSelect(chain.back(), cell);
            });
            if (next.empty())
                return chain;
            chain.push_back(dice.pick(next));
        }
    }

    Cells anyChain() {
        Cells chain = board().tutorialCells();
        // Keeps the tutorial's cells if they are long enough, and otherwise tries up to 20 random
        // starts. The last try is returned even when short, but it holds at least its start, which
        // `fumbleChain` relies on.
        for (int tries = 0; tries < 20 && std::ssize(chain) < kShortestChain; ++tries)
            chain = walkFrom(dice.pick(kInnerCells));
        return chain;
    }

    /// Begins whether or not the board is ready, and takes some of it back or is interrupted.
    void fumbleChain() {
        const Cells chain = anyChain();
        game.hold(chain);
        // Taking back means dragging over the chain's end in reverse: for A, B, C and a roll of 2,
        // the finger goes to C and then B. The level may have gone during the drag, and `hold`
        // would throw without one.
        if (dice.oneIn(2))
            interrupt();
        else if (board().gameLayer())
            game.hold({chain.rbegin(), chain.rbegin() + dice.between(1, static_cast<int>(chain.size()))});
        game.release();
    }

    void drawAnyChain() {
        if (awaitBoard())
            game.chain(anyChain());
    }

    void drawBestChain() {
        if (!awaitBoard())
            return;
        // While a tip shows, the planner is passed over, and `anyChain` starts from the cells that
        // the tip teaches.
        const Cells best = board().flags.isTipShowing() ? Cells() : planChain(readPosition());
        game.chain(best.empty() ? anyChain() : best);
    }

    Harness& game;
    // The same dice that `anyReachableWidget` rolls, so both draw from one sequence.
    Dice& dice;
    Mood temper = Mood::Restless;
    // Empty at the start, so popups already open are counted at the first look.
    std::vector<LayerType> seen;
    MonkeyReport report;
};

} // namespace

MonkeyReport monkey(Harness& game, long actions) {
    // Each call starts with a new temper and an empty report, while the dice go on from where they
    // were.
    return Monkey(game).run(actions);
}

} // namespace vork::drive
