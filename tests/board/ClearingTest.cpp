/*
 * Plays whole turns and checks what a chain, a sweep or a bomb does to the pieces, covers and bars
 * it touches. A chain hits what lies directly beside its cells, while sweeps and bombs act on the
 * cells they mark. The results are read from the board and from what `FakeLevel` has recorded in
 * `destroyed` and `struck`. Boards without a `v` get no new pieces, so the gaps stay visible.
 */
#include "BoardTest.h"

#include "board/CoversManager.h"
#include "board/pieces/PieceKinds.h"

namespace vork::test {
namespace {

using enum SpriteType;
using testing::UnorderedElementsAre;
using ClearingTest = BoardTest;

TEST_F(ClearingTest, EachNeighbourTakesOneHitUnlessABarTakesIt) {
    load({"r r r |s W", "r C r D", "S (b) F #"});
    // The cactus touches three chained pieces but loses one life. The slimed blue is only diagonal
    // to the chain and keeps its cover whole, and the bar takes the hit meant for the stake.
    play({{1, 1}, {1, 0}, {2, 0}, {3, 0}, {3, 1}});
    EXPECT_EQ(at({2, 1})->picture(), "h_xianrenqiu_2.png");
    EXPECT_EQ(at({1, 2})->picture(), "h_xuedui_1.png");
    EXPECT_EQ(at({3, 2})->picture(), "h_mulan_2.png");
    EXPECT_EQ(at({2, 2})->coverLife, 3);
    EXPECT_EQ(count(Stake), 1);
    EXPECT_EQ(static_cast<Sprite*>(bars->children().at(0).get())->picture(), "h_shu_xuetiao_1.png");
    EXPECT_THAT(level.destroyed, ElementsAre(Diamond));
    EXPECT_EQ(session.number(TempDataType::CollectedDiamonds), 1);
}

TEST_F(ClearingTest, ABarIsHitFromBothSidesAndItsEdgeOpensWhenItBreaks) {
    load({"r |s r |i r", "r r r"});
    // The chain goes round the closed edge and clears both sides of the first bar, which breaks it
    // in one turn. The second bar has a chained piece on one side only.
    play({{1, 0}, {1, 1}, {2, 1}, {2, 0}});
    EXPECT_EQ(bars->children().size(), 1u);
    EXPECT_TRUE(board.isCanSelect({1, 0}, {2, 0}));
    EXPECT_FALSE(board.isCanSelect({2, 0}, {3, 0}));
}

TEST_F(ClearingTest, AFencePaysOnceByLevelAndStaysBroken) {
    for (const auto& [number, reward] : {std::pair{20, 15}, {21, 50}, {81, 75}, {82, 0}}) {
        session.updateTempData(TempDataType::CurrentLevel, Value(number));
        session.clearCollectInfo();
        level.destroyed.clear();
        frequencies = {.red = 100};
        load({"v v v", "r r r", "# F #"});
        // One hit leaves picture 2, so three reach picture 0. The fourth turn strikes the broken
        // fence, which must not be reported or paid again.
        for (int turn = 0; turn < 4; ++turn)
            play({{1, 0}, {2, 0}, {3, 0}});
        EXPECT_EQ(at({2, 1})->picture(), "h_mulan_0.png");
        EXPECT_THAT(level.destroyed, ElementsAre(Fence));
        EXPECT_EQ(session.number(TempDataType::CollectedXiancao), reward) << number;
    }
}

TEST_F(ClearingTest, ASweepDestroysOutrightButOnlyWipesSlimeAndFreesHooks) {
    level.reach = 9;
    load({"r r r- (b) |d C [y] g"});
    // A reach of 9 is four cells to each side, so the sweep from column 3 just gets to the green
    // in column 7.
    play({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_THAT(sketch(7, 1), ElementsAre(". . . b . y ."));
    EXPECT_THAT(level.destroyed, ElementsAre(Cactus));
    EXPECT_THAT(bars->children(), IsEmpty());
    EXPECT_EQ(level.struck[Green], 1);
    EXPECT_EQ(std::ranges::count(sounds, "sound/bomb.mp3"), 1);
    EXPECT_TRUE(isSound());
}

TEST_F(ClearingTest, ABombTakesTheWholeBoardAndCountsEverythingOnce) {
    load({"r r r- B # #", "(b) y [p] V |t K B", "- -d", "g g |w g F W #"});
    play({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_THAT(sketch(6, 3), ElementsAre(". . . . # #", ". . . . . .", ". . . F . #"));
    // `EarthBomb` comes with the blast and is reported once, however many bombs go off.
    EXPECT_THAT(level.destroyed, UnorderedElementsAre(Bomb, Bomb, Virus, Key, Fence, Stake, EarthBomb));
    EXPECT_EQ(level.struck, (std::map<SpriteType, int>{{Red, 3}, {Green, 3}, {Blue, 1}, {Yellow, 1}}));
    EXPECT_EQ(bars->children().size(), 1u);
    EXPECT_TRUE(isSound());
}

TEST_F(ClearingTest, ACoveredBombThatABombMarksLosesItsCoverThenFallsToTheChainBesideItAndCountsOnce) {
    load({"r r r- B", "B (g) # #", "# # # B"});
    const Ref<GBaseSprite> beside = at({1, 1});
    const Ref<GBaseSprite> apart = at({4, 2});
    for (GBaseSprite* bomb : {beside.get(), apart.get()}) {
        const Ref<GBaseSprite> slime = createSP(Slime);
        slime->setPosition(bomb->position());
        CoversManager::getInstance().addSpriteArr(*slime, bomb->cell);
        // The bomb has to carry the life of its slime, as the board reads from the piece whether
        // it is covered.
        bomb->coverLife = slime->life;
    }
    play({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(beside->parent(), nullptr);
    EXPECT_EQ(at({4, 2}), apart.get()) << "nothing cleared touches it";
    EXPECT_FALSE(apart->isCover());
    // Three bombs are reported although the one in the corner still stands: being marked has
    // counted it.
    EXPECT_THAT(level.destroyed, UnorderedElementsAre(Bomb, Bomb, Bomb, EarthBomb));
    EXPECT_EQ(level.struck[Green], 1) << "the slimed piece counts for its colour once";
    EXPECT_TRUE(isSound());
}

TEST_F(ClearingTest, SlimeWearsOffHitByHit) {
    frequencies = {.red = 100};
    load({"v v v", "r r r", "# (b) #"});
    for (const char* expected : {"# (b) #", "# (b) #", "# b #"}) {
        play({{1, 0}, {2, 0}, {3, 0}});
        EXPECT_EQ(sketch(3, 2)[1], expected);
        EXPECT_TRUE(isSound());
    }
    EXPECT_THAT(level.destroyed, IsEmpty());
}

TEST_F(ClearingTest, AChainOfHookedPiecesFreesThemAndStillHasItsOutcome) {
    load({"[r] [r] [r]", ". . ."});
    // Nothing is cleared, so no piece arrives to end the turn in `FakeLevel`. The one result must
    // come from the board itself.
    play({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_THAT(sketch(3, 2), ElementsAre(". . .", "r r r"));
    EXPECT_EQ(level.figures.stepsLeft, 19);
    EXPECT_EQ(level.results, 1);
    EXPECT_TRUE(isSound());
}

TEST_F(ClearingTest, PiecesFlyToTheirHeroBeforeTheyStrikeAndOthersStrikeAtOnce) {
    load({"g g g- r"});
    const Ref<GBaseSprite> first = at({1, 0});
    hold({{1, 0}, {2, 0}, {3, 0}});
    release();
    // Only the green hero is active, so the swept red strikes on release while the greens are
    // still flying.
    EXPECT_EQ(level.struck, (std::map<SpriteType, int>{{Red, 1}}));
    EXPECT_FALSE(board.onTouchBegan(board.getPointByIndex({1, 0})));
    wait(0.4);
    EXPECT_EQ(level.struck[Green], 3);
    EXPECT_LT((first->worldPosition() - Vec2{240, 510}).length(), 0.1f);
}

} // namespace
} // namespace vork::test
