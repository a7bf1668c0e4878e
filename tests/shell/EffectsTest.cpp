/*
 * Checks sounds, node animations, typed text and particle effects by letting time pass and reading
 * the outcome. Animations run on nodes added to the hall scene, and what matters is where a node
 * ends, at what scale, and when its callback comes. Sounds are caught by an observer and particles
 * are loaded from a temporary asset folder; both are global settings that a test has to arrange
 * before the calls it checks.
 */
#include "ShellFixture.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "shell/AcManager.h"
#include "shell/AudioPlayer.h"
#include "shell/ParticleManager.h"
#include "shell/ResourceNames.h"
#include "support/TempDir.h"

#include <fstream>

namespace vork::test {
namespace {

class Effects : public ShellFixture {
protected:
    static AcManager& actions() { return AcManager::getInstance(); }

    Scene* scene = enter(SceneType::Hall);
};

TEST_F(Effects, SoundsAndMusicObeyTheirSwitches) {
    std::vector<std::string> played;
    // The observer notes the file of each sound, in order, whether it is an effect or music.
    audio::setObserver([&](std::string_view, const std::string& file) { played.push_back(file); });
    AudioPlayer& player = AudioPlayer::getInstance();
    // Four types are asked for but two files are heard: BackToHall and the unnamed value 33 must
    // pass silently.
    for (const SoundType type : {SoundType::Lottery, SoundType::BackToHall, SoundType::RoseAward, SoundType{33}})
        player.playSound(type);
    player.playClickSound(3);
    EXPECT_THAT(played, ElementsAre("sound/lottery.ogg", "sound/game_rose_effect.mp3", "sound/3.mp3"));

    played.clear();
    data().setFlag(UserDataKey::SoundSwitcher, false);
    data().setFlag(UserDataKey::MusicSwitcher, true);
    // Called after both switches are written. With sounds off, the next two calls add nothing, and
    // the entries below come from the music calls.
    player.initState();
    player.playSound(SoundType::ButtonClick);
    player.playClickSound(1);
    player.playBG();
    player.stopBG();
    player.playWarBG();
    EXPECT_THAT(played, ElementsAre("sound/bg1.mp3", ""));
    // The observer refers to a local list and is installed globally, so it must be removed before
    // the test ends.
    audio::setObserver({});

    player.preLoadData(); // Reports any sound that has no file.
}

TEST_F(Effects, EachEndsInItsPlaceAndCallsBackOnceOnTime) {
    constexpr Vec2 kStart{10, 20};
    constexpr Vec2 kTarget{110, 220};
    // One animation with its expected total time and the place and scale at which it must leave
    // the node.
    struct Case {
        std::function<void(Node*, Callback)> start;
        double seconds;
        Vec2 position;
        float scale;
    };
    AcManager& ac = actions();
    // The expected time is the sum of the delays and durations of an effect; the first one takes
    // 0.4 + 0.2 = 0.6 seconds. Effects that stay in place are expected at kStart, and
    // exeUpgradeAction is given an offset, so it receives kTarget - kStart.
    const Case cases[] = {
        {[&](Node* n, Callback done) { ac.exeMove(n, 0.4f, 0.2f, kTarget, done); }, 0.6, kTarget, 1},
        {[&](Node* n, Callback done) { ac.exeMove(n, 0.5f, 1.2f, kTarget, true, done); }, 0.7, kTarget, 1.2f},
        {[&](Node* n, Callback done) {
             ac.exeMove(n, 0.1f, Vec2{50, 0}, kTarget, done);
         },
         0.6, kTarget, 0.25f},
        {[&](Node* n, Callback done) { ac.exeVerMove(n, 0.1f, 0.3f, kTarget, done); }, 0.3, kTarget, 0.3f},
        {[&](Node* n, Callback done) { ac.exeFly(n, 0.5f, {}, kTarget, done); }, 0.5, kTarget, 0.5f},
        {[&](Node* n, Callback done) { ac.exeEaseIn(n, 0.2f, 0.8f, 0.4f, kTarget, done); }, 1.2, kTarget, 0.8f},
        {[&](Node* n, Callback done) { ac.exeEaseOutFuncInOrOut(n, 0.2f, 0.5f, 2, 0.2f, kTarget, {}, done); }, 1.5,
         kTarget, 0.2f},
        {[&](Node* n, Callback done) { ac.exeSnake(n, done); }, 0.9, kStart, 0.5f},
        {[&](Node* n, Callback done) { ac.exeBounceInOutAndAction(n, done); }, 0.35, kStart, 1},
        {[&](Node* n, Callback done) { ac.exeCardFlipX(n, 0.1f, 0.4f, {}, done); }, 0.5, kStart, 0.5f},
        {[&](Node* n, Callback done) { ac.exeRoleJumpAndRotate(n, 0.6f, 360, done); }, 0.6, kStart, 1},
        {[&](Node* n, Callback done) { ac.exeSwingLeftAndRight(n, 0, 0.1f, 2.7f, done); }, 0.4, kStart, 1},
        {[&](Node* n, Callback done) { ac.exeUpgradeAction(n, 0.2f, kTarget - kStart, {}, done); }, 1.2, kTarget, 1},
        {[&](Node* n, Callback done) { ac.exeScaleAndFadeOutAction(n, 0, 1.5f, 0, 1.5f, done); }, 1.5, kStart, 1.5f},
    };
    for (const Case& c : cases) {
        // The reference points into the array, so the subtraction gives the index of the case. A
        // copy of the element would make it meaningless.
        SCOPED_TRACE(&c - cases);
        auto* node = scene->add<Node>();
        node->setPosition(kStart);
        node->setSize({40, 40});
        int calls = 0;
        // With no node the effect must do nothing, not even call back. It shares the counter with
        // the real run, so a stray call would break the 0 or the 1 expected below.
        c.start(nullptr, [&] { ++calls; });
        c.start(node, [&] { ++calls; });
        // Brackets the end by 0.05 seconds on each side: for 0.6 seconds the callback must be
        // missing at 0.55 and have come at 0.65.
        wait(c.seconds - 0.05);
        EXPECT_EQ(calls, 0);
        wait(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR((node->position() - c.position).length(), 0, 0.01);
        EXPECT_NEAR(node->scaleX(), c.scale, 0.001);
        node->removeFromParent();
    }
}

TEST_F(Effects, AOneOffScalingEndsAPulseAndAnUnwantedCallbackStaysSilent) {
    auto* node = scene->add<Node>();
    actions().exeScaleUpAndDown(node, 1.1f, 0.8f);
    wait(2.4);
    EXPECT_NEAR(node->scaleX(), 1.1f, 0.01);
    // The pulse is still running here. If it were not stopped, it would keep changing the scale,
    // and a second later the node would not rest at exactly 0.7.
    actions().exeScaleUpAndDownOnce(node, 2, 0.7f, 0.1f);
    wait(1);
    EXPECT_FLOAT_EQ(node->scaleX(), 0.7f);

    // The false argument declines the callback: the scale must still reach 2, but running the
    // callback fails the test.
    actions().exeScale(node, 0.1f, 2, false, [] { ADD_FAILURE(); });
    wait(1);
    EXPECT_FLOAT_EQ(node->scaleX(), 2);
}

TEST_F(Effects, TypingTakesAStepForEachByteAndShowsWholeCharacters) {
    auto* text = scene->add<ui::Text>("old", res::font::kText, 18.f);
    // In UTF-8 the middle letter takes two bytes, so the text has four steps. The second step
    // completes no character, and "a" is therefore shown twice.
    actions().exeTextAnim(text, 0.5f, 1, "aéz");
    // The first sample is taken before time passes, which shows that the old text is cleared at
    // once.
    std::vector<std::string> shown{text->text()};
    for (int second = 0; second < 4; ++second) {
        wait(1);
        shown.push_back(text->text());
    }
    EXPECT_THAT(shown, ElementsAre("", "a", "a", "aé", "aéz"));
}

TEST_F(Effects, ABurstRemovesItselfAndAPlainEffectStays) {
    const TempDir folder;
    std::ofstream(folder.path() / "puff.plist")
        << R"(<particles picture="image/btn_effect.png" count="4" duration="0.1" life="0.2 0"/>)";
    // Links the real pictures into the folder, since the effect refers to one of them. This has to
    // come before the asset root is switched, because it reads the old root.
    std::filesystem::create_directory_symlink(files::assetRoot() / "image", folder.path() / "image");
    files::setAssetRoot(folder.path());
    auto* parent = scene->add<Node>();
    ParticleManager::getInstance().exeCustomParticleV2(parent, "puff.plist", {100, 200});
    ParticleManager::getInstance().exeCusParticle(parent, "puff.plist", {100, 200});
    // Without a parent the call must do nothing; the count of two below also shows that it added
    // no node.
    ParticleManager::getInstance().exeCustomParticle(nullptr, "puff.plist", {});
    wait(0.9);
    ASSERT_EQ(parent->children().size(), 2u);
    // Both effects were asked for at (100, 200), but this one is placed 35 less in x and 15 more
    // in y.
    EXPECT_EQ(parent->children()[1]->position(), (Vec2{65, 215}));
    wait(0.2);
    // By about 1.1 seconds the burst has removed itself, and the one left is the effect at the
    // point that was asked for.
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(parent->children()[0]->position(), (Vec2{100, 200}));
}

} // namespace
} // namespace vork::test
