/*
 * Drives scenes, layouts, maps, rigs, particles and settings through the engine's own calls and
 * checks the results. The tests named Scenes and Resources share one fixture, which gives them a
 * running scene and fails them if a problem is still logged or a node still lives at the end.
 * Scene changes and animation move on with step(), so checks on them come after it. The Settings
 * test does without the fixture.
 */
#include "engine/EngineTest.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

#include <fstream>

namespace vork::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Scenes = EngineTest;
using Resources = EngineTest;

// Writes down its lifecycle callbacks in the order they come. It keeps only a reference, so the
// string must outlive the last callback.
class Witness : public Node {
public:
    explicit Witness(std::string& record) : record(record) {}

private:
    void onEnter() override { record += "enter "; }
    void onEnterTransitionFinished() override { record += "entered "; }
    void onExit() override { record += "exit "; }
    void onCleanup() override { record += "cleanup "; }

    std::string& record;
};

TEST_F(Scenes, CoveringExitsButOnlyReplacingCleansUp) {
    std::string record;
    scene->add<Witness>(record);
    EXPECT_EQ(std::exchange(record, {}), "enter entered ");
    // Drops what the fixture's own scene may have left set, so that the later answer is about the
    // pushed scene alone.
    director.takeNewPictures();
    director.pushScene(make<Scene>());
    step();
    EXPECT_EQ(std::exchange(record, {}), "exit ");
    EXPECT_TRUE(director.takeNewPictures()) << "a new scene's first frame reads its pictures together";
    step();
    EXPECT_FALSE(director.takeNewPictures());
    director.replaceAllScenes(make<Scene>());
    step();
    // No second "exit": the covered scene had already exited when the other was pushed over it.
    EXPECT_EQ(record, "cleanup ");
    EXPECT_EQ(director.sceneCount(), 1u);
}

TEST_F(Scenes, TheDesignAreaCoversTheFrameAndIsCutEvenly) {
    director.setFrameSize({768, 1024});
    director.setDesignResolution({600, 1000});
    // The larger ratio sets the scale: 768 / 600 = 1.28 against 1024 / 1000 = 1.024. At 1.28 the
    // frame shows 1024 / 1.28 = 800 of the 1000 units of height, so 100 are cut at each end.
    EXPECT_EQ(director.visibleRect(), (Rect{0, 100, 600, 800}));
}

TEST_F(Scenes, GeometryIsRightWhileDetached) {
    const auto root = make<Node>();
    root->setPosition(100, 100);
    root->setScale(2);
    root->setRotation(90);
    auto* sprite = root->add<Sprite>("red.png");
    sprite->setPosition(30, 0);
    // The box is in the parent's space, so the root's scale and turn do not show in it: 40 x 40
    // round (30, 0).
    EXPECT_EQ(sprite->boundingBox(), (Rect{10, -20, 40, 40})) << "art at 2x keeps its design size";
    // (30, 0) doubled is (60, 0), turned clockwise by 90 degrees (0, -60), and from (100, 100)
    // that leads to (100, 40).
    EXPECT_NEAR((sprite->worldPosition() - Vec2{100, 40}).length(), 0, 1e-3) << "rotation is clockwise";
}

TEST_F(Resources, LayoutsAreFoundByNameAndPlacedByMargins) {
    const Ref<ui::Widget> layout = ui::loadLayout("ui/showcase.json");
    EXPECT_EQ(layout->find("press_me")->find<ui::Text>("title")->text(), "Press me");
    auto* icon = layout->find<ui::Widget>("icon");
    auto* count = layout->find<ui::AtlasText>("count");
    EXPECT_EQ(count->boundingBox(), (Rect{66, 25, 60, 20}));

    icon->setMargin({100, 0, 0, 15});
    count->setText("1");
    // Moving the icon carries the count along, from x 66 to 146, and one character in place of the
    // first text narrows it from 60 to 20.
    EXPECT_EQ(count->boundingBox(), (Rect{146, 25, 20, 20}));
    count->setPosition(7, 7);
    count->setText("22");
    EXPECT_EQ(count->position(), (Vec2{7, 7})) << "a position set by code survives";
    // A second load builds widgets of its own, so the icon moved above does not change it.
    EXPECT_NE(ui::loadLayout("ui/showcase.json")->find("icon")->position(), icon->position());
}

TEST_F(Resources, TileMapsCountRowsFromTheTopAndObjectsFromTheBottom) {
    const Ref<TileMap> map = TileMap::load("image/map/pass_1.tmx");
    const TileLayer* pieces = map->layer("sprite");
    EXPECT_EQ(pieces->gidAt(2, 0), 7);
    EXPECT_EQ(pieces->gidAt(11, 0), 0);
    // Row 0 lies high up at y 336, since y grows upwards while rows are counted downwards.
    EXPECT_EQ(pieces->positionAt(2, 0), (Vec2{96, 336}));
    ASSERT_EQ(map->objects("block").size(), 1u);
    EXPECT_TRUE(map->objects("block")[0].box.contains({192, 312}));
    EXPECT_EQ(map->objects("block")[0].number("oretation"), 1);
}

TEST_F(Resources, MovementsLoopOrMoveOnAndParticlesCanRemoveThemselves) {
    show(makeShowcase());
    auto* figure = scene->tryFind<Armature>("figure");
    // Held weakly because the system takes itself out of the scene and is destroyed during the
    // test; the handle then reads as null.
    const Weak<ParticleSystem> sparks = scene->tryFind<ParticleSystem>("sparks");
    sparks->setAutoRemove(true);
    figure->play("jump");
    step(20);
    EXPECT_EQ(figure->movement(), "jump");
    EXPECT_EQ(sparks->particleCount(), 20);
    step(100);
    EXPECT_EQ(figure->movement(), "normal");
    EXPECT_EQ(figure->size(), (Size{80, 100}));
    EXPECT_FALSE(sparks);
}

TEST_F(Resources, WhatIsMissingOrMalformedIsReportedOnceByName) {
    const TempDir folder;
    // The raw string ends at the first )" so the file stops in the middle of a text and cannot be
    // parsed.
    std::ofstream(folder.path() / "cut.json") << R"({"type": "pan)";
    std::ofstream(folder.path() / "odd.json") << R"({"type": "panel", "at": "left", "children": [{"type": "dial"}]})";
    files::setAssetRoot(folder.path());
    // The second round repeats each failure, yet the list below has each name once, in the order
    // of the first round.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ui::loadLayout("cut.json"), nullptr);
        // Bad parts do not stop the layout from loading, and find() gives something to call even
        // for a name that is not there.
        ui::loadLayout("odd.json")->find<ui::Text>("caption")->setText("the game goes on");
        scene->add<Sprite>("pink.png");
        scene->add<Armature>("ghost")->play("normal");
        audio::playEffect("sound/none.mp3");
        EXPECT_EQ(TileMap::load("none.tmx"), nullptr);
    }
    EXPECT_THAT(log::problems(),
                ElementsAre(HasSubstr("cut.json"), HasSubstr("\"at\""), HasSubstr("dial"), HasSubstr("caption"),
                            HasSubstr("pink.png"), HasSubstr("ghost"), HasSubstr("none.mp3"), HasSubstr("none.tmx")));
    // The problems were expected here; left in place they would fail the check in TearDown.
    log::clearProblems();
}

TEST(Settings, OutlastTheProcess) {
    const TempDir folder;
    settings::open(folder.path() / "settings.txt");
    // 0 is stored and -1 is the fallback, so a stored zero can be told from a missing value.
    settings::setInt("curPass", 0);
    // Opening without a path drops the values held in memory, so the 0 read later must come from
    // the file.
    settings::open();
    EXPECT_EQ(settings::getInt("curPass", -1), -1);
    settings::open(folder.path() / "settings.txt");
    EXPECT_EQ(settings::getInt("curPass", -1), 0);
    settings::open();
}

} // namespace
} // namespace vork::test
