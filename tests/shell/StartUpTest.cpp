/*
 * Starts the game the way a process does and follows it through loading into the hall, then
 * through trips to the background and restarts. The host outlives each simulated process, so its
 * documents carry the player from one start to the next. Tests that care about loading use launch
 * and step the frames themselves; the others use restart, which continues until the hall is open.
 */
#include "ShellFixture.h"
#include "engine/ui/Bars.h"
#include "shell/AudioPlayer.h"
#include "shell/CommanUtil.h"

namespace vork::test {
namespace {

class StartUp : public ShellFixture {
protected:
    void launch(std::optional<std::uint32_t> seed = std::nullopt) {
        game::start(host, seed);
        // Has to happen before the first frame after the start, so that loading ends in the empty
        // hall.
        useEmptyScenes();
    }

    /// Ends the process without a save, and starts a new one that runs as far as the hall.
    void restart(std::optional<std::uint32_t> seed = std::nullopt) {
        game::shutDown();
        host.forgetCalls();
        launch(seed);
        wait(0.7);
        // A failed ASSERT leaves only this helper, and the calling test continues.
        ASSERT_EQ(scenes().getCurSceneType(), SceneType::Hall);
    }

    // Hands out the host's own document, so a change made here is what the next start loads.
    StringMap& save() { return host.documents["userinfo4_6"]; }
};

TEST_F(StartUp, FitsTheDesignAreaToTheScreen) {
    // Columns are frame, layout scale and visible size. The layout grows by the larger ratio of
    // visible to design size: 853.33 / 800 = 1.0667 for the tall screen and 600 / 480 = 1.25 for
    // the wide one.
    const std::tuple<Size, float, Size> cases[] = {
        {{480, 800}, 1, {480, 800}}, {{1080, 1920}, 1.0667f, {480, 853.33f}}, {{768, 1024}, 1.25f, {600, 800}}};
    for (const auto& [frame, factor, visible] : cases) {
        game::shutDown();
        // The size is changed while no game runs, so that launch works with the new one.
        Director::instance().setFrameSize(frame);
        launch();
        const Ref<Node> layout = make<Node>();
        GameConfig::getInstance().setNormalScale(layout);
        EXPECT_NEAR(layout->scaleX(), factor, 0.001);
        EXPECT_NEAR(layout->position().length(), 0, 0.01);
        EXPECT_NEAR(Director::instance().visibleSize().width, visible.width, 0.01);
        EXPECT_NEAR(Director::instance().visibleSize().height, visible.height, 0.01);
    }
}

TEST_F(StartUp, FillsTheBarFrameByFrameAndOpensTheHall) {
    launch();
    // The Ref keeps the bar alive after the hall has replaced the loading scene, because its
    // percent is read once more after that step.
    const Ref<ui::LoadingBar> bar = scenes().getCurScene()->find<ui::LoadingBar>("load_bar");
    std::vector<float> shown{bar->percent()};
    // The limit of 60 frames ends the test if loading never finishes. Repeated values are skipped,
    // so the list holds the steps of progress and not the frames.
    for (int frame = 0; frame < 60 && scenes().getCurSceneType() == SceneType::Loading; ++frame) {
        Director::instance().step();
        if (bar->percent() != shown.back())
            shown.push_back(bar->percent());
    }
    EXPECT_THAT(shown, ElementsAre(0, 12, 32, 65, 100));
    EXPECT_EQ(scenes().getCurSceneType(), SceneType::Hall);
    EXPECT_GT(data().queryPayGoodsNum(1020).asInt(), 0);
}

TEST_F(StartUp, RegistersANewPlayerAndLogsAKnownOneIn) {
    restart();
    EXPECT_EQ(host.callsTo("register").size(), 1u);
    EXPECT_THAT(host.callsTo("login"), IsEmpty());
    EXPECT_THAT(host.analytics, ElementsAre(Call{"event", "First_Load"}));
    // Going to the background stores the player first; the id written next lands in that save and
    // is what the restart finds.
    game::enterBackground();

    save()["id"] = "77";
    restart();
    EXPECT_EQ(host.callsTo("login").size(), 1u);
    EXPECT_THAT(host.callsTo("register"), IsEmpty());
    EXPECT_THAT(host.analytics, IsEmpty());
}

TEST_F(StartUp, TheHostsSoundModeOverridesTheStoredSwitches) {
    restart();
    save()["sound_switcher"] = "0";
    save()["music_switcher"] = "1";
    // Unset follows the stored switches, here sound off and music on. The other two modes decide
    // both, whatever is stored.
    const std::tuple<SoundMode, bool, bool> cases[] = {
        {SoundMode::Unset, false, true}, {SoundMode::Off, false, false}, {SoundMode::On, true, true}};
    for (const auto& [mode, sound, music] : cases) {
        game::shutDown();
        launch();
        // Set between launch and the first frame, because the mode has to be there when loading
        // applies the switches.
        session().updateTempData(TempDataType::SoundMode, mode);
        wait(0.7);
        EXPECT_EQ(AudioPlayer::getInstance().isSoundOn, sound);
        EXPECT_EQ(AudioPlayer::getInstance().isBgMusicOn, music);
        EXPECT_EQ(data().flag(UserDataKey::SoundSwitcher), sound);
    }
}

TEST_F(StartUp, LeavingDuringLoadingSavesNothingAndLoadingGoesOn) {
    launch();
    wait(0.1);
    // At 0.1 seconds loading is still under way, and a save now could replace the stored player
    // with unfinished data. Five seconds in the background must not finish the loading either.
    game::enterBackground();
    wait(5);
    EXPECT_THAT(host.saves(), IsEmpty());
    EXPECT_EQ(scenes().getCurSceneType(), SceneType::Loading);
    game::enterForeground();
    wait(1);
    EXPECT_EQ(scenes().getCurSceneType(), SceneType::Hall);
}

TEST_F(StartUp, EnergyCountsOnAcrossATripToTheBackgroundAndARestart) {
    restart();
    data().setNumber(UserDataKey::Power, 1);
    data().setFlag(UserDataKey::SysTimePowerCheck, true);
    wait(10);
    host.answers[HostMethod::GetSystemTimeConnFlag] = 0;
    game::enterBackground();
    EXPECT_EQ(host.callsTo("getCurrentTimestamp").back(), (Call{"getCurrentTimestamp", "1"}));
    EXPECT_EQ(save()["time_miao"], "50");

    // A point of energy takes 1800 seconds: this absence brings 1 to 2, and the later 3600 seconds
    // bring 2 to 4.
    host.now += 1800;
    game::enterForeground();
    wait(3);
    EXPECT_EQ(data().number(UserDataKey::Power), 2);

    game::enterBackground();
    host.now += 3600;
    restart();
    wait(3);
    EXPECT_EQ(data().number(UserDataKey::Power), 4);
}

TEST_F(StartUp, AGivenSeedSurvivesLoading) {
    const auto firstDraw = [this](std::optional<std::uint32_t> seed) {
        // Moving the clock on makes two unseeded starts differ, and shows that equal draws under
        // seed 7 do not come from equal times.
        host.now += 1;
        restart(seed);
        return CommanUtil::getRandom(0, 1'000'000);
    };
    EXPECT_EQ(firstDraw(7), firstDraw(7));
    EXPECT_NE(firstDraw({}), firstDraw({}));
}

} // namespace
} // namespace vork::test
