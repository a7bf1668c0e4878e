#include "board/SpriteManager.h"
#include "board/pieces/GBaseSprite.h"
#include "board/tutorial/Lessons.h"
#include "drive/Commands.h"
#include "drive/LevelPlay.h"
#include "engine/render/frame/Renderer.h"
#include "engine/scene/Director.h"
#include "level/PassManager.h"
#include "level/popups/TutorialSteps.h"
#include "level/props/PropManager.h"
#include "shell/GameConfig.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <tuple>

namespace vork::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kHandTag = 123;
constexpr int kMaskTag = 786;
constexpr Vec2 kSky{240, 680};
/// The hedge beside the board, which no lesson raises above its mask.
constexpr Vec2 kHedge{20, 400};
/// The stock of each prop, in the order of the bar.
constexpr std::array<const char*, kProps.size()> kCountKeys = {"prop_refresh_num", "prop_clear_num", "prop_change_num",
                                                               "prop_skill_num"};
/// The shuffle that the won screen of level 6 gives.
const StringMap kWinOfLevel6{{"prop_refresh_num", "1"}};

/// How far a prop tip has gone when a prop is tapped.
enum class Stage {
    /// The first tip, before it asks for its prop: the board tutorial of level 6, the bomb of level 14.
    Early,
    /// The tip asks for its prop.
    Asks,
    /// Its prop has been chosen and waits for its piece.
    Armed,
    /// Its prop has been used; the chain of the tip is to come.
    Chain,
};

class TutorialTest : public GameTest {
protected:
    static SpriteManager& board() { return SpriteManager::getInstance(); }
    static int steps() { return PassManager::getInstance().state().stepsLeft; }

    void enter(int level, const StringMap& saved = {}, std::uint32_t seed = 1) {
        start(saved, seed);
        drive::startLevel(*game, level);
    }

    /// Waits for the tip, and then for as long as it takes to let a touch through.
    void read(int tip) {
        ASSERT_TRUE(game->waitUntil([&] {
            return board().takesTouches() && game->isOpen(LayerType::NewAlert) &&
                   GameConfig::getInstance().guideState == tip;
        })) << "tip "
            << tip;
        game->wait(1.7);
        EXPECT_NE(board().gameLayer()->childByTag(kMaskTag), nullptr);
        maskedHedge = hedgeLight();
    }

    /// How bright the hedge is drawn, summed over its channels.
    static int hedgeLight() {
        Renderer renderer(480, 800);
        renderer.drawFrame();
        const Color color = renderer.colorAt(kHedge);
        return color.r + color.g + color.b;
    }

    void refuses(const Cells& chain) {
        const int before = steps();
        game->chain(chain);
        EXPECT_EQ(steps(), before);
    }

    void clears(const Cells& chain) {
        const int before = steps();
        game->hold(chain);
        EXPECT_TRUE(board().chainCells() == chain);
        for (const Cell cell : chain)
            EXPECT_GT(board().getSPByIndex(cell)->globalZ(), 0) << "under the mask: " << cell.x << ',' << cell.y;
        // The mask hides the other colours already; only an area piece dims them as well.
        if (std::ranges::none_of(chain, [](Cell cell) { return isAround(board().getSPByIndex(cell)->type); })) {
            for (const Cell cell : kAllCells)
                EXPECT_EQ(board().getSPByIndex(cell)->opacity(), 255);
        }
        game->release();
        EXPECT_EQ(steps(), before - 1);
    }

    /// Nothing of the lesson is left on the screen, the player has the board, and it will not be taught again.
    void expectFinished(int level, const char* code) {
        drive::waitForTurn(*game);
        game->wait(2);
        EXPECT_FALSE(board().flags.isTipShowing());
        EXPECT_TRUE(game->popups().empty());
        EXPECT_EQ(board().gameLayer()->childByTag(kHandTag), nullptr);
        EXPECT_EQ(board().gameLayer()->childByTag(kMaskTag), nullptr);
        EXPECT_GT(2 * hedgeLight(), 3 * maskedHedge) << "the mask did not dim the scenery";
        for (const Cell cell : kAllCells)
            if (const GBaseSprite* piece = board().getSPByIndex(cell)) {
                EXPECT_EQ(piece->globalZ(), 0);
                EXPECT_EQ(piece->opacity(), 255);
            }
        EXPECT_THAT(game->value("game_switch"), HasSubstr(code));
        const int before = steps();
        EXPECT_TRUE(drive::playMove(*game));
        EXPECT_EQ(steps(), before - 1);

        drive::startLevel(*game, level);
        EXPECT_FALSE(board().flags.isTipShowing());
        EXPECT_TRUE(game->isOpen(LayerType::GoalAlert));
    }

    static StringMap stocked(int stock) {
        StringMap saved;
        for (const Prop& prop : kProps)
            saved[kCountKeys[prop.index()]] = std::to_string(stock);
        return saved;
    }

    /// Plays a prop tip up to the stage, with so many of each prop; from the stage at which the tip's own prop has
    /// been chosen, that prop has one more, which the tip takes.
    void reach(int level, Stage stage, int stock, std::uint32_t seed = 1) {
        StringMap saved = stocked(stock);
        if (const Prop* taught = propIntroducedOn(level); taught && stage >= Stage::Armed)
            saved[kCountKeys[taught->index()]] = std::to_string(stock + 1);
        enter(level, saved, seed);
        read(0);
        if (stage == Stage::Early)
            return;
        const bool bomb = level == 14;
        if (bomb) {
            game->touch(kSky);
            read(1);
        }
        if (stage == Stage::Asks)
            return;
        game->tap(PropManager::getInstance().button(propIntroducedOn(level)->type)->name());
        read(bomb ? 2 : 1);
        if (stage == Stage::Armed)
            return;
        game->chain({board().tutorialCells().front()});
        read(bomb ? 3 : 2);
    }

    void dismissLastTip() {
        read(2);
        game->touch(kSky);
    }

    /// The hedge under the last tip's mask.
    int maskedHedge = 0;
};

TEST_F(TutorialTest, Level1TeachesTwoChains) {
    enter(1);
    read(0);
    const Node* hand = board().gameLayer()->childByTag(kHandTag);
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->worldPosition().y, board().worldPointOf({4, 2}).y, 0.1f);
    refuses({{6, 2}, {5, 2}, {4, 2}});
    clears({{4, 2}, {5, 2}, {6, 2}});
    read(1);
    refuses({{3, 3}, {4, 3}, {5, 2}});
    clears({{3, 3}, {4, 3}, {5, 2}, {6, 2}});
    dismissLastTip();
    expectFinished(1, "101");
}

TEST_F(TutorialTest, AQuickPlayerLeavesNoLateTipOrHandBehind) {
    enter(1);
    drive::waitForTurn(*game);
    clears({{4, 2}, {5, 2}, {6, 2}});
    drive::waitForTurn(*game);
    clears({{3, 3}, {4, 3}, {5, 2}, {6, 2}});
    dismissLastTip();
    expectFinished(1, "101");
}

TEST_F(TutorialTest, Level2TeachesObstacles) {
    const Cells zigzag{{3, 2}, {4, 3}, {5, 4}, {6, 3}, {7, 4}};
    enter(2);
    game->wait(0.5);
    refuses(zigzag);
    read(0);
    game->touch(kSky);
    read(1);
    refuses({zigzag.begin(), zigzag.end() - 1});
    clears(zigzag);
    EXPECT_EQ(board().getSPByIndex({5, 5}), nullptr);
    dismissLastTip();
    expectFinished(2, "102");
}

TEST_F(TutorialTest, Level3TeachesMonsters) {
    const Cells ring{{4, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 5}, {7, 4}, {6, 3}};
    enter(3);
    const Node* monster = PassManager::getInstance().monsterFigure();
    const int maskZ = board().gameLayer()->childByTag(kMaskTag)->localZ();
    read(0);
    EXPECT_GT(monster->localZ(), maskZ);
    clears({{4, 1}, {5, 1}, {6, 1}});
    read(1);
    refuses({ring.begin(), ring.end() - 1});
    clears(ring);
    EXPECT_LT(monster->localZ(), maskZ);
    expectFinished(3, "103");
}

TEST_F(TutorialTest, Level4TeachesTheRowPiece) {
    enter(4);
    read(0);
    game->touch(kSky);
    read(1);
    clears({{5, 0}, {5, 1}, {5, 2}});
    EXPECT_EQ(board().getSPByIndex({3, 2}), nullptr);
    dismissLastTip();
    expectFinished(4, "104");
}

TEST_F(TutorialTest, Level6TeachesTheAreaPiece) {
    enter(6);
    read(0);
    game->touch(kSky);
    read(1);
    refuses({{5, 4}, {5, 3}});
    clears({{5, 4}, {5, 3}, {4, 2}, {5, 2}});
    dismissLastTip();
    expectFinished(6, "106");
}

TEST_F(TutorialTest, Level7TeachesTheRefreshProp) {
    enter(7, kWinOfLevel6);
    read(0);
    refuses({{5, 0}, {5, 1}, {5, 2}});
    game->tap("daoju_1");
    expectFinished(7, "107");
}

/// The chain that level 12's hand draws, from (4,2).
const Cells kWave{{4, 2}, {4, 3}, {4, 4}, {5, 4}, {6, 4}, {6, 3}, {6, 2}, {7, 2}, {8, 2}, {8, 3}, {8, 4}};
const Cells kWaveBack{kWave.rbegin(), kWave.rend()};
/// From the same end, but across from (6,3) to (5,4), leaving out (6,4).
const Cells kShortCut{{8, 4}, {8, 3}, {8, 2}, {7, 2}, {6, 2}, {6, 3}, {5, 4}, {4, 4}, {4, 3}, {4, 2}};

TEST_F(TutorialTest, Level12TeachesTheColourlessBullet) {
    enter(12, {{"prop_change_num", "2"}});
    read(0);
    game->tap("daoju_3");
    read(1);
    game->chain({{5, 3}});
    game->chain({{6, 3}});
    read(2);
    refuses({kWave.begin(), kWave.end() - 1});
    clears(kWave);
    EXPECT_EQ(game->value("prop_change_num"), "1");
    expectFinished(12, "109");
}

/// A chain drawn while level 12's tip shows its long chain, and whether it ends the tip.
struct LongChain {
    const char* name;
    Cells chain;
    bool ends;
};

class LongChainTest : public TutorialTest, public testing::WithParamInterface<LongChain> {};

void PrintTo(const LongChain& row, std::ostream* out) {
    *out << row.name;
}

TEST_P(LongChainTest, Level12TakesItsLongChainByItsLengthFromAnyStart) {
    const LongChain& row = GetParam();
    reach(12, Stage::Chain, 1);
    ASSERT_EQ(board().tutorialCells(), kWave);
    EXPECT_EQ(steps(), 18);
    if (row.ends) {
        clears(row.chain);
    } else {
        game->hold(row.chain);
        EXPECT_TRUE(board().chainCells() == row.chain) << "not drawn whole";
        game->release();
        EXPECT_EQ(steps(), 18);
        drive::waitForTurn(*game);
        EXPECT_NE(board().gameLayer()->childByTag(kHandTag), nullptr);
        clears(kWave);
    }
    expectFinished(12, "109");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Chains, LongChainTest, testing::Values(
    LongChain{"the eleven from the other end", kWaveBack,                                 true },
    LongChain{"ten from the other end",        {kWaveBack.begin(), kWaveBack.end() - 1}, false},
    LongChain{"ten by a short cut",            kShortCut,                                 false}));
// clang-format on

TEST_F(TutorialTest, Level14TeachesTheSkillPropAndIgnoresAnEarlyTap) {
    enter(14, {{"prop_skill_num", "1"}});
    read(0);
    game->tap("daoju_4");
    game->touch(kSky);
    read(1);
    game->tap("daoju_4");
    read(2);
    game->chain({{4, 3}});
    read(3);
    clears({{2, 3}, {3, 3}, {4, 3}});
    EXPECT_EQ(board().getSPByIndex({5, 3}), nullptr);
    expectFinished(14, "110");
}

TEST_F(TutorialTest, ThePropsCountShowsOverItsLitCopy) {
    // The share of the count's box that its red badge takes; the copy of the icon covers nearly all of it.
    const auto badgeShare = [](const Rect& box) {
        Renderer renderer(480, 800);
        renderer.drawFrame();
        int red = 0;
        int all = 0;
        for (float x = box.x + 0.5f; x < box.right(); ++x)
            for (float y = box.y + 0.5f; y < box.top(); ++y, ++all) {
                const Color color = renderer.colorAt({x, y});
                red += color.r > 150 && color.g < 100 && color.b < 100;
            }
        return static_cast<float>(red) / static_cast<float>(all);
    };
    for (const auto& [level, stock, shown] : {std::tuple{7, 0, "+"}, std::tuple{14, 1, "1"}}) {
        SCOPED_TRACE(level);
        reach(level, Stage::Asks, stock);
        const ui::Text* count = PropManager::getInstance().countText(propIntroducedOn(level)->type);
        EXPECT_EQ(count->text(), shown);
        EXPECT_GT(badgeShare(count->worldBox()), 0.25f);
    }
}

/// A prop lesson played from a save that holds none of its prop.
struct NoStock {
    int level;
    /// The tip that asks for the prop.
    int asks;
    /// What the tips that follow ask for on the board.
    std::vector<Cells> then;
    const char* code;
};

void PrintTo(const NoStock& row, std::ostream* out) {
    *out << "level " << row.level;
}

class NoStockTest : public TutorialTest, public testing::WithParamInterface<NoStock> {
protected:
    static std::vector<SpriteType> pieces() {
        std::vector<SpriteType> types;
        for (const Cell cell : kInnerCells)
            types.push_back(board().getSPByIndex(cell)->type);
        return types;
    }
};

TEST_P(NoStockTest, ThePackPopupLendsNothingAndGivesTheTipBackUntilThePropIsTaken) {
    const NoStock& row = GetParam();
    const Prop& prop = *propIntroducedOn(row.level);
    enter(row.level);
    const std::string button = PropManager::getInstance().button(prop.type)->name();
    read(0);
    if (row.asks > 0) {
        game->touch(kSky);
        read(row.asks);
    }
    const std::vector<SpriteType> dealt = pieces();
    for (const bool takes : {false, true}) {
        SCOPED_TRACE(takes ? "taken" : "closed");
        game->tap(button);
        EXPECT_EQ(game->popups(), std::vector{LayerType::PropBuy});
        EXPECT_EQ(game->picture("flag_img"), fmt::format("flag_{}.png", prop.shopWord));
        EXPECT_EQ(prop.stock(), 0);
        EXPECT_EQ(pieces(), dealt);
        if (takes) {
            game->tap("assure_btn");
        } else {
            game->press(game->node("close").worldBox().center());
            game->release();
        }
        EXPECT_EQ(game->popups(), std::vector{LayerType::NewAlert});
        EXPECT_EQ(GameConfig::getInstance().guideState, row.asks);
        const TutorialStep* tip = findTutorialStep(row.level, row.asks);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->light, TutorialStep::kNewProp) << "the tip back does not point at the prop";
    }
    EXPECT_EQ(prop.stock(), prop.packSize);
    game->tap(button);
    for (std::size_t i = 0; i < row.then.size(); ++i) {
        read(row.asks + 1 + static_cast<int>(i));
        if (row.then[i].size() == 1)
            game->chain(row.then[i]);
        else
            clears(row.then[i]);
    }
    expectFinished(row.level, row.code);
}

INSTANTIATE_TEST_SUITE_P(Lessons, NoStockTest,
                         testing::Values(NoStock{7, 0, {}, "107"}, NoStock{8, 0, {{{5, 5}}}, "108"},
                                         NoStock{12, 0, {{{6, 3}}, kWave}, "109"},
                                         NoStock{14, 1, {{{4, 3}}, {{2, 3}, {3, 3}, {4, 3}}}, "110"}));

/// The flags that hold the board for a lesson's prop come with the prop's unlocking, and so does the lesson.
struct BarFlags {
    int level;
    bool apply;
    bool chain;
};

class BarFlagsTest : public TutorialTest, public testing::WithParamInterface<BarFlags> {};

TEST_P(BarFlagsTest, TheLessonAndTheBarsHoldOnTheBoardComeOnlyWithTheUnlocking) {
    const BarFlags& row = GetParam();
    const Prop& prop = *propIntroducedOn(row.level);
    enter(row.level);
    read(0);
    EXPECT_TRUE(board().flags.firstTapTip);
    EXPECT_EQ(board().flags.applyTip, row.apply);
    EXPECT_EQ(board().flags.chainTip, row.chain);

    // Unlocked in an earlier play that was left before its lesson ended: no tip, and nothing holds the board.
    enter(row.level, {{"game_switch", fmt::format(",{}", prop.unlockCode)}, {kCountKeys[prop.index()], "0"}});
    game->wait(1);
    EXPECT_FALSE(board().flags.isTipShowing());
    EXPECT_FALSE(board().flags.firstTapTip);
    EXPECT_FALSE(board().flags.applyTip);
    EXPECT_FALSE(board().flags.chainTip);
    EXPECT_EQ(game->popups(), std::vector{LayerType::GoalAlert});
    drive::waitForTurn(*game);
    const int before = steps();
    EXPECT_TRUE(drive::playMove(*game));
    EXPECT_EQ(steps(), before - 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, BarFlagsTest,
                         testing::Values(BarFlags{7, false, false}, BarFlags{8, true, false}, BarFlags{12, true, true},
                                         BarFlags{14, true, true}));

/// Whatever is drawn above the popup's own layer, outside the popup.
std::vector<Node*> drawnOver(const Node& node, const Node* popup) {
    std::vector<Node*> found;
    for (const Ref<Node>& child : node.children()) {
        if (child.get() == popup || !child->isVisible())
            continue;
        if (child->globalZ() > 0)
            found.push_back(child.get());
        const std::vector<Node*> below = drawnOver(*child, popup);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// The pack popup opens only where the tip asks for its prop; on level 14 the bomb of the first tip is still lifted.
TEST_F(TutorialTest, APackPopupAtATipIsDrawnOverTheLessonWhichComesBackAfterIt) {
    const Cell bomb{5, 3};
    reach(14, Stage::Asks, 0);
    ASSERT_GT(board().getSPByIndex(bomb)->globalZ(), 0);
    game->tap("daoju_4");
    const Node* popup = board().gameLayer()->childByTag(static_cast<int>(LayerType::PropBuy));
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(drawnOver(*board().gameLayer(), popup), testing::IsEmpty());

    game->tap("assure_btn");
    EXPECT_EQ(game->popups(), std::vector{LayerType::NewAlert});
    EXPECT_EQ(GameConfig::getInstance().guideState, 1);
    EXPECT_GT(board().getSPByIndex(bomb)->globalZ(), 0);
    game->tap("daoju_4");
    read(2);
    game->chain({{4, 3}});
    read(3);
    const Cells row = board().tutorialCells();
    const Node* hand = board().gameLayer()->childByTag(kHandTag);
    ASSERT_NE(hand, nullptr);
    EXPECT_GT(hand->globalZ(), 0);
    clears(row);
    expectFinished(14, "110");
}

/// A prop tapped at level 14's last tip, on a board dealt by the seed.
struct LastTipTap {
    PropType tapped;
    std::uint32_t seed;
};

void PrintTo(const LastTipTap& row, std::ostream* out) {
    *out << propOf(row.tapped).fileWord << ", seed " << row.seed;
}

class LastTipTest : public TutorialTest, public testing::WithParamInterface<LastTipTap> {};

TEST_P(LastTipTest, WhateverIsTappedTheHandStillLinksTheSkillPieceThatTheTipSpeaksOf) {
    const LastTipTap& row = GetParam();
    reach(14, Stage::Chain, 1, row.seed);
    GBaseSprite* made = board().getSPByIndex({4, 3});
    ASSERT_FALSE(isPlain(made->type));
    const Weak<Node> skillPiece = made;
    const auto isSkillPiece = [&](Cell cell) { return skillPiece && board().getSPByIndex(cell) == skillPiece.get(); };
    game->tap(PropManager::getInstance().button(row.tapped)->name());
    game->wait(3);

    ASSERT_NE(board().gameLayer()->childByTag(kHandTag), nullptr);
    const int before = steps();
    game->hold(board().tutorialCells());
    EXPECT_TRUE(std::ranges::any_of(board().chainCells(), isSkillPiece))
        << "the hand's chain leaves out the skill piece";
    game->release();
    EXPECT_EQ(steps(), before - 1);
    expectFinished(14, "110");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Props, LastTipTest, testing::Values(
    LastTipTap{PropType::Refresh,   1}, LastTipTap{PropType::Refresh,   2}, LastTipTap{PropType::Refresh, 3},
    LastTipTap{PropType::Refresh,   4}, LastTipTap{PropType::Refresh,   5},
    LastTipTap{PropType::RemoveOne, 1}, LastTipTap{PropType::RemoveOne, 2},
    LastTipTap{PropType::Bullet,    1}, LastTipTap{PropType::Bullet,    2},
    LastTipTap{PropType::Skill,     1}, LastTipTap{PropType::Skill,     2}));
// clang-format on

/// Every lesson played through by the hand, with a shuffle tapped at each of its tips, as a curious player would.
class LiftedTest : public TutorialTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    /// What is lifted out of the mask and drawn over the box of the tip that shows, watched for as long as the
    /// lesson's longest hand takes to trace its chain.
    void watchTipBox(int level) {
        constexpr double kLongestHand = 5;
        constexpr double kFrame = 0.25;
        for (double waited = 0; waited < kLongestHand; waited += kFrame) {
            for (const std::string& found : overTipBox())
                ADD_FAILURE() << "level " << level << ", tip " << GameConfig::getInstance().guideState << ": " << found
                              << " is drawn over the tip's box";
            game->wait(kFrame);
        }
    }

    std::vector<std::string> overTipBox() {
        Node* tip = board().gameLayer()->childByTag(static_cast<int>(LayerType::NewAlert));
        if (!tip)
            return {};
        std::vector<std::string> found;
        for (const char* name : {"new_alert", "new_alert_1"}) {
            Node* box = tip->tryFind(name);
            if (!box || !box->isVisible())
                continue;
            std::vector<Node*> near = drawnOver(*Director::instance().runningScene(), tip);
            std::erase_if(near, [&](const Node* node) { return !box->worldBox().intersects(node->worldBox()); });
            if (!near.empty() && cover(near, *box))
                for (Node* node : near)
                    if (cover({node}, *box))
                        found.push_back(describe(*node));
        }
        return found;
    }

    std::vector<std::uint32_t> frame() {
        if (!camera) {
            camera.emplace(480, 800);
            camera->drawWholeFrames(true);
        }
        camera->drawFrame();
        return camera->pixels();
    }

    /// Whether the nodes are drawn over the box somewhere: where the box shows without them, they change the frame.
    bool cover(const std::vector<Node*>& nodes, Node& box) {
        const auto showNodes = [&](bool visible) {
            for (Node* node : nodes)
                node->setVisible(visible);
        };
        const std::vector<std::uint32_t> drawn = frame();
        showNodes(false);
        const std::vector<std::uint32_t> withoutNodes = frame();
        box.setVisible(false);
        const std::vector<std::uint32_t> withNeither = frame();
        box.setVisible(true);
        showNodes(true);
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (withoutNodes[i] != withNeither[i] && drawn[i] != withoutNodes[i])
                return true;
        return false;
    }

    static std::string describe(const Node& node) {
        if (const auto* piece = dynamic_cast<const GBaseSprite*>(&node))
            return fmt::format("the piece at ({},{})", piece->cell.x, piece->cell.y);
        return node.tag() == kHandTag ? "the hand" : fmt::format("\"{}\"", node.name());
    }

    /// One for the whole test, which keeps the pictures that it has loaded.
    std::optional<Renderer> camera;
};

TEST_P(LiftedTest, NothingLiftedOutOfALessonsMaskIsDrawnOverItsTip) {
    constexpr int kMostSteps = 8;
    for (const int level : {1, 2, 3, 4, 6, 7, 8, 12, 14}) {
        enter(level, stocked(2), GetParam());
        for (int step = 0; step < kMostSteps && board().flags.isTipShowing(); ++step) {
            game->waitUntil([&] { return game->isOpen(LayerType::NewAlert) || !board().flags.isTipShowing(); }, 3);
            watchTipBox(level);
            game->tap("daoju_1");
            watchTipBox(level);
            if (!drive::playMove(*game))
                break;
        }
        EXPECT_THAT(game->value("game_switch"), HasSubstr(std::to_string(lessonOf(level)->code))) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LiftedTest, testing::Values(1, 2, 3));

struct TipTap {
    int level;
    Stage stage;
    PropType tapped;
    /// Of each prop when the level starts; of the tip's own once the tip has taken one.
    int stock;
    bool chosen;
    const char* toast;
    bool popup;
    bool closesTip;
};

constexpr const char* kNone = "";
constexpr const char* kHammer = "Hammer unlocks at level 8.";
constexpr const char* kRainbow = "Rainbow unlocks at level 12.";
constexpr const char* kSpark = "Spark unlocks at level 14.";

class PropTipTest : public TutorialTest, public testing::WithParamInterface<TipTap> {};

void PrintTo(const TipTap& row, std::ostream* out) {
    constexpr const char* kStages[] = {"early", "asks", "armed", "chain"};
    *out << "level " << row.level << ", " << kStages[static_cast<int>(row.stage)] << ", " << propOf(row.tapped).fileWord
         << " tapped, stock " << row.stock;
}

TEST_P(PropTipTest, APropTappedDuringATipIsChosenOrAnswersByItsLevelAndStage) {
    const TipTap& row = GetParam();
    reach(row.level, row.stage, row.stock);
    const Prop& tapped = propOf(row.tapped);
    const int stock = tapped.stock();
    const auto armed = [] { return PassManager::getInstance().armedProp(); };
    const bool wasArmed = armed() == row.tapped;
    game->takeCalls();
    game->tap(PropManager::getInstance().button(row.tapped)->name());
    EXPECT_EQ((!wasArmed && armed() == row.tapped) || tapped.stock() < stock, row.chosen);
    const std::vector<std::string> toasts = takeCallsTo("showToast");
    EXPECT_EQ(toasts.empty() ? kNone : toasts.front(), std::string(row.toast));
    EXPECT_EQ(game->isOpen(LayerType::PropBuy), row.popup);
    EXPECT_EQ(!game->isOpen(LayerType::NewAlert), row.closesTip);
}

using enum Stage;
using enum PropType;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Taps, PropTipTest, testing::Values(
    //     level stage  tapped     stock chosen toast    popup  closesTip
    TipTap{ 6, Early, Skill,     1, false, kNone,    false, false},
    TipTap{ 7, Asks,  Refresh,   1, true,  kNone,    false, true },
    TipTap{ 7, Asks,  Refresh,   0, false, kNone,    true,  true },
    TipTap{ 7, Asks,  RemoveOne, 1, false, kHammer,  false, false},
    TipTap{ 7, Asks,  Bullet,    1, false, kRainbow, false, false},
    TipTap{ 7, Asks,  Skill,     1, false, kSpark,   false, false},
    TipTap{ 8, Asks,  Refresh,   1, false, kNone,    false, false},
    TipTap{ 8, Asks,  RemoveOne, 0, false, kNone,    true,  true },
    TipTap{ 8, Armed, Refresh,   1, false, kNone,    false, false},
    TipTap{ 8, Armed, RemoveOne, 1, false, kNone,    false, false},
    TipTap{ 8, Armed, Skill,     1, false, kSpark,   false, false},
    TipTap{12, Asks,  RemoveOne, 1, false, kNone,    false, false},
    TipTap{12, Asks,  Bullet,    1, true,  kNone,    false, true },
    TipTap{12, Armed, Bullet,    1, false, kNone,    false, false},
    TipTap{12, Armed, Skill,     1, false, kSpark,   false, false},
    TipTap{12, Chain, Refresh,   2, false, kNone,    false, false},
    TipTap{12, Chain, Bullet,    2, false, kNone,    false, false},
    TipTap{12, Chain, Bullet,    0, false, kNone,    false, false},
    TipTap{12, Chain, Skill,     2, false, kSpark,   false, false},
    TipTap{14, Early, Bullet,    1, false, kNone,    false, false},
    TipTap{14, Early, Skill,     1, false, kNone,    false, false},
    TipTap{14, Asks,  Refresh,   1, false, kNone,    false, false},
    TipTap{14, Asks,  Skill,     1, true,  kNone,    false, true },
    TipTap{14, Chain, Refresh,   1, false, kNone,    false, false},
    TipTap{14, Chain, RemoveOne, 1, false, kNone,    false, false},
    TipTap{14, Chain, Bullet,    1, false, kNone,    false, false},
    TipTap{14, Chain, Skill,     1, false, kNone,    false, false},
    TipTap{14, Chain, Skill,     0, false, kNone,    false, false}));
// clang-format on

TEST_F(TutorialTest, TheDriverReadsTheBoardAndDragsOverIt) {
    const auto run = [this](const char* line) { return drive::runCommand(*game, line); };
    start();
    EXPECT_THAT(run("chain 4,2"), HasSubstr("no level is running"));
    run("level 1");
    run("wait 1");
    EXPECT_THAT(run("board"), HasSubstr("[25,25,4,12,4,4,4,8,4,25,25]"));
    EXPECT_THAT(run("board"), HasSubstr(R"("steps":15,"ready":true)"));
    for (const char* bad : {"hold", "hold 4", "hold 4,2x", "chain 4,2 11,0"})
        EXPECT_THAT(run(bad), HasSubstr(R"("ok":false)")) << bad;

    EXPECT_THAT(run("hold 4,2 5,2"), Not(HasSubstr("error")));
    run("hold 6,2");
    EXPECT_EQ(board().chainCells().size(), 3u);
    run("release");
    EXPECT_THAT(run("board"), HasSubstr(R"("steps":14,"ready":false)"));
    run("wait 4");
    run("chain 3,3 4,3 5,2 6,2");
    EXPECT_EQ(steps(), 13);
}

} // namespace
} // namespace vork::test
