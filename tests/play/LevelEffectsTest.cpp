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
        for (const Ref<Node>& child : level().gameLayer()->children())
            if (auto* node = dynamic_cast<T*>(child.get()); node && (!test || test(*node)))
                found.push_back(node);
        return found;
    }

    static Vec2 onLayer(Vec2 world) { return level().gameLayer()->worldToLocal(world); }
};

TEST_F(LevelEffects, ALongChainsBannerIsCentredOnItsPathUpTheScreen) {
    stage({.monsters = "1-50000-0-0-0-0-6-6C1G-7,"});
    play(Red, 7);
    const std::vector<Sprite*> banners =
        onGameLayer<Sprite>([](const Sprite& sprite) { return sprite.picture() == "image/alert_12.png"; });
    ASSERT_EQ(banners.size(), 1U);
    const Sprite& banner = *banners.front();
    const Director& director = Director::instance();
    const Vec2 start = director.visibleOrigin() + director.visibleSize().center() - Vec2{0, 10};
    const Vec2 end = director.visibleOrigin() + director.visibleSize().at({0.5f, 7.0f / 8});

    EXPECT_FLOAT_EQ(banner.anchor().y, 0.5f);
    // Letting go took one frame.
    EXPECT_LT((banner.boundingBox().center() - start).length(), 3);
    game->step(59);
    EXPECT_LT((banner.boundingBox().center() - (start + end) / 2).length(), 0.5f);
    EXPECT_FLOAT_EQ(banner.scaleX(), 1.1f);
}

} // namespace
} // namespace vork::test
