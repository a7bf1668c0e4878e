/*
 * Plays chains on a staged board and judges the effects by the nodes they leave in the tree:
 * banner, reward, bubbles and step badge. The helpers look those nodes up by type, picture or
 * world position, and comparisons are made in one coordinate space. Several checks hold only at an
 * exact frame, so the clock is moved by counted steps there instead of by waiting.
 */
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "play/StagedLevel.h"
#include "shell/ParticleManager.h"

namespace vork::test {
namespace {

using enum SpriteType;

/// Where the banners and rewards of the board go, and what the step badge does as the steps run out.
class LevelEffects : public StagedLevel {
protected:
    /// What the game layer holds directly of that kind, by a test of its own.
    template <class T>
    static std::vector<T*> onGameLayer(const std::function<bool(const T&)>& test = {}) {
        std::vector<T*> found;
        // Only direct children are visited, in child order, which the bubble test relies on when
        // it pairs bursts with cells by index. An empty test accepts every node of the type.
        for (const Ref<Node>& child : level().gameLayer()->children())
            if (auto* node = dynamic_cast<T*>(child.get()); node && (!test || test(*node)))
                found.push_back(node);
        return found;
    }

    // Pieces and effects need not share a parent, so a world point is brought into the layer's
    // space before it is compared with an effect's position.
    static Vec2 onLayer(Vec2 world) { return level().gameLayer()->worldToLocal(world); }

    /// The shown sprites of the tree with a step badge's picture, centred on that world point.
    static int badgesAt(Vec2 world, const Node& node = *level().gameLayer()) {
        int count = 0;
        // The prefix fits the badge of every stage, stepBg2.png as well as stepBg3.png. The bool
        // adds 0 or 1, and children are searched even when the node itself does not match.
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
            count += sprite->isShown() && sprite->picture().starts_with("ui/game/stepBg") &&
                     (sprite->worldPosition() - world).length() < 0.5f;
        for (const Ref<Node>& child : node.children())
            count += badgesAt(world, *child);
        return count;
    }
};

TEST_F(LevelEffects, ALongChainsBannerIsCentredOnItsPathUpTheScreen) {
    stage({.monsters = "1-50000-0-0-0-0-6-6C1G-7,"});
    play(Red, 7);
    const std::vector<Sprite*> banners =
        onGameLayer<Sprite>([](const Sprite& sprite) { return sprite.picture() == "image/alert_12.png"; });
    ASSERT_EQ(banners.size(), 1U);
    const Sprite& banner = *banners.front();
    const Director& director = Director::instance();
    // The path runs from 10 units below the middle of the visible area to seven eighths of its
    // height. With a height of 800 and the origin at zero that is from 390 to 700.
    const Vec2 start = director.visibleOrigin() + director.visibleSize().center() - Vec2{0, 10};
    const Vec2 end = director.visibleOrigin() + director.visibleSize().at({0.5f, 7.0f / 8});

    EXPECT_FLOAT_EQ(banner.anchor().y, 0.5f);
    // Letting go took one frame.
    EXPECT_LT((banner.boundingBox().center() - start).length(), 3);
    // Together with the frame of the release this makes 60, the moment when the banner must be
    // halfway: at 545 for a height of 800.
    game->step(59);
    EXPECT_LT((banner.boundingBox().center() - (start + end) / 2).length(), 0.5f);
    EXPECT_FLOAT_EQ(banner.scaleX(), 1.1f);
}

TEST_F(LevelEffects, ARewardRisesFromItsOwnCellWithItsAmountBesideItInPlainFigures) {
    stage({});
    const GBaseSprite& giver = *board().getSPByIndex({4, 2});
    const Rect drawn = giver.worldBox();
    const Vec2 corner = onLayer({drawn.x, drawn.y});
    // Both corners are converted before subtracting, so the cell's size is in layer units too and
    // not just its corner.
    const Vec2 across = onLayer({drawn.right(), drawn.top()}) - corner;
    const Rect cell{corner.x, corner.y, across.x, across.y};
    const float nextCell = onLayer(board().getSPByIndex({5, 2})->worldPosition()).x;
    board().rewardProp(Xiancao, 3, giver.position());

    const std::vector<GBaseSprite*> icons =
        onGameLayer<GBaseSprite>([](const GBaseSprite& piece) { return piece.type == Xiancao; });
    const std::vector<ui::Text*> amounts =
        onGameLayer<ui::Text>([](const ui::Text& text) { return text.text() == "3"; });
    ASSERT_EQ(icons.size(), 1U);
    ASSERT_EQ(amounts.size(), 1U);
    const Vec2 icon = icons.front()->position();
    const Vec2 amount = amounts.front()->position();
    EXPECT_TRUE(cell.contains(icon)) << "the picture starts on the piece that pays";
    EXPECT_GT(amount.x, icon.x);
    // With the icon at 200 and the next cell's centre at 250, for instance, the amount has to stay
    // left of 225.
    EXPECT_LT(amount.x, (icon.x + nextCell) / 2) << "the amount is nearer its own picture than the next cell's";
    EXPECT_FLOAT_EQ(amount.y, icon.y);
    EXPECT_EQ(amounts.front()->style().outlineWidth, 0);
}

TEST_F(LevelEffects, ClearedPiecesBurstIntoBubblesWhereTheyAre) {
    stage({});
    // The positions are noted before the chain, because afterwards these cells no longer hold the
    // same pieces. The chain has to name the cells in the order paint returned them, or the pairs
    // below would not match.
    std::vector<Vec2> cleared;
    for (const Cell cell : paint(Red, 4))
        cleared.push_back(onLayer(board().getSPByIndex(cell)->worldPosition()));
    game->chain({{1, 1}, {2, 1}, {3, 1}, {4, 1}});

    const std::vector<BaseParticle*> bursts = onGameLayer<BaseParticle>();
    ASSERT_EQ(bursts.size(), cleared.size());
    for (std::size_t i = 0; i < cleared.size(); ++i)
        EXPECT_LT((bursts[i]->position() - cleared[i]).length(), 0.5f) << "burst " << i;
}

TEST_F(LevelEffects, TheQuickPulseOfThreeStepsJoinsTheSlowOneOfFiveWithoutGrowingTheBadgeForEver) {
    // Six steps put the first turn at five left, where one pulse runs, and the two turns after it
    // at three left, where a second one joins.
    stage({.steps = 6});
    const Node& badge = game->node("step_bg");
    playTurn(Red);
    EXPECT_EQ(game->picture("step_bg"), "ui/game/stepBg2.png");
    EXPECT_EQ(badge.actionCount(), 1);
    playTurn(Red);
    playTurn(Red);
    EXPECT_EQ(game->picture("step_bg"), "ui/game/stepBg3.png");
    EXPECT_EQ(badge.actionCount(), 2);

    float smallest = badge.scaleX();
    float largest = smallest;
    // That is 3600 frames, a minute at 60 per second, so that even a small growth per beat would
    // add up past the limit.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game->step();
        smallest = std::min(smallest, badge.scaleX());
        largest = std::max(largest, badge.scaleX());
    }
    EXPECT_GE(smallest, 0.999f);
    // At worst both pulses peak together and multiply: 1.1 times 1.1 is 1.21, with 0.001 for
    // rounding.
    EXPECT_LE(largest, 1.1f * 1.1f + 0.001f);
    EXPECT_GE(largest - smallest, 0.09f) << "it still beats";

    level().addStep(5);
    EXPECT_EQ(badge.actionCount(), 1) << "new steps start over with the slow pulse alone";
}

TEST_F(LevelEffects, StepTokensWaitUnseenSoThatTheBonusBadgeKeepsItsSize) {
    stage({.goals = "3-D", .steps = 5});
    play(Blue);
    ASSERT_TRUE(game->waitUntil([] { return level().isDecided(); }));
    game->wait(1); // the copy of the badge that the winning step sent off is gone
    const Vec2 badge = game->node("step_bg").worldPosition();
    ASSERT_TRUE(game->waitUntil([&] { return badgesAt(badge) > 0; }, 5));
    // Four steps are left, and their tokens leave one every 0.7 s. Halfway between two, only the badge is there.
    for (int beat = 0; beat < 4; ++beat) {
        // At 60 frames per second 0.7 s is 42 frames. The first 21 reach the middle of an
        // interval, and each further 42 land in the middle of the next: frames 21, 63, 105 and
        // 147.
        game->step(beat == 0 ? 21 : 42);
        // A waiting token that was drawn would lie on the badge and raise the count to 2.
        EXPECT_EQ(badgesAt(badge), 1) << "after " << beat << " tokens left";
    }
}

} // namespace
} // namespace vork::test
