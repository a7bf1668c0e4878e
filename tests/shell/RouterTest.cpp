/*
 * Checks how popups and scenes are opened, placed, covered and destroyed, and what lives or dies
 * with them. The fixture registers a plain Dialog for a range of layer types, so the routing can
 * be tested without the real screens. Scene changes take effect in a later frame: replaceScene
 * updates the current scene at once, while the old one keeps running until time passes. Several
 * tests depend on that gap, so where they wait, or do not, matters.
 */
#include "ShellFixture.h"
#include "engine/files/Documents.h"
#include "engine/render/pictures/Pictures.h"
#include "shell/GlobalTimer.h"
#include "shell/ThreadUtil.h"

namespace vork::test {
namespace {

// Remembers the parent handed to the registration callback, so that a test can see which opener
// the router passed on.
struct Dialog : BaseLayer {
    Node* opener = nullptr;
};

// Refuses to initialise, standing in for a popup that cannot be built.
struct Broken : BaseLayer {
    bool init() override { return false; }
};

class Router : public ShellFixture {
protected:
    Router() {
        // Both ends are included, so types 2001 to 2061 open a Dialog. Registration comes before
        // the hall is entered, and a test may register another class for a type afterwards.
        for (int type = 2001; type <= 2061; ++type)
            layers().registerPopup<Dialog>(LayerType{type},
                                           [](Dialog& dialog, Node* parent) { dialog.opener = parent; });
        enter(SceneType::Hall);
    }

    static Node* sceneLayer() { return scenes().getCurScene()->childByTag(SceneManager::kMapLayerTag); }
};

TEST_F(Router, PlacesEachPopupByItsOpener) {
    struct Case {
        LayerType type;
        bool onScene;
        int tag, z;
    };
    // The same type can be placed differently by each route: Pause opened on the scene gets tag
    // 2011 at depth 0, but opened on a layer it has no tag and depth 200.
    const Case cases[] = {{LayerType::Pause, true, 2011, 0},           {LayerType::Pause, false, Node::kNoTag, 200},
                          {LayerType::LimitSaleBag, true, 2045, 0},    {LayerType::LimitSaleBag, false, 2045, 122},
                          {LayerType::GameFailStep, false, 2011, 200}, {LayerType::DayLogin, true, 2042, 122}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Node* parent = c.onScene ? scenes().getCurScene() : sceneLayer();
        // Clears what entering the hall left behind, so that a true result below is due to the
        // popup.
        Director::instance().takeNewPictures();
        c.onScene ? layers().replaceLayerByScene(c.type) : layers().replaceLayer(parent, c.type);
        ASSERT_THAT(layers().openPopupTypes(), ElementsAre(c.type));
        EXPECT_TRUE(Director::instance().takeNewPictures()) << "its first frame reads its pictures together";
        const auto* dialog = static_cast<Dialog*>(layers().openPopups()[0]);
        EXPECT_EQ(dialog->parent(), parent);
        // On the scene route the popup is a child of the scene, yet its callback is told of no
        // opener.
        EXPECT_EQ(dialog->opener, c.onScene ? nullptr : parent);
        EXPECT_EQ(dialog->tag(), c.tag);
        EXPECT_EQ(dialog->localZ(), c.z);
        // A new hall takes the popup away, so the next case starts with none open.
        enter(SceneType::Hall);
    }
}

TEST_F(Router, RefusesWhatIsOpenUnknownOrNotForThatOpener) {
    using enum LayerType;
    // A second GoonBag is refused, but Tip may open twice. Of three RoleHub requests, two made on
    // the scene and one on the layer, two succeed.
    for (const LayerType type : {GoonBag, GameFailStep, GoonBag, LockLevel, LegacyDialog, RoleHub, RoleHub, Tip, Tip})
        layers().replaceLayerByScene(type);
    for (const LayerType type : {Story, PropShop, RoleHub})
        layers().replaceLayer(sceneLayer(), type);
    // A null opener is refused, and Settings does not appear in the list.
    layers().replaceLayerByScene(nullptr, Settings);
    EXPECT_THAT(layers().openPopupTypes(), ElementsAre(RoleHub, PropShop, GoonBag, RoleHub, Tip, Tip));
}

TEST_F(Router, DeletingAPopupLeavesItsFlagToTheCaller) {
    layers().replaceLayer(sceneLayer(), LayerType::PowerShop);
    layers().deleteLayerByScene(sceneLayer(), LayerType::PowerShop);
    EXPECT_THAT(layers().openPopupTypes(), IsEmpty());
    // The popup is gone but its flag still stands, so whoever deletes a popup this way must lower
    // the flag as well.
    EXPECT_TRUE(session().flag(TempDataType::PowerShopOpen));
}

TEST_F(Router, AFlagFallsWhenItsPopupGoesWithTheSceneButNotWhenItIsCovered) {
    layers().replaceLayerByScene(LayerType::NewPlayerBag);
    // The level is laid over the hall without destroying it, so the covered popup is still alive
    // and keeps its flag.
    enter(SceneType::Game);
    layers().replaceLayer(sceneLayer(), LayerType::RoleList);
    EXPECT_TRUE(session().flag(TempDataType::NewPlayerBagOpen));

    // Entering a new hall destroys both the old hall and the level, and each popup's flag falls
    // with it.
    enter(SceneType::Hall);
    EXPECT_FALSE(session().flag(TempDataType::NewPlayerBagOpen));
    EXPECT_FALSE(session().flag(TempDataType::RoleListOpen));
}

TEST_F(Router, AnOldPopupLeavesItsSuccessorsFlagAlone) {
    layers().replaceLayerByScene(LayerType::SkillSelect);
    // The flag is lowered by hand while the first popup still exists. The successor then raises it
    // again, and the later end of the first popup must not lower it.
    session().updateTempData(TempDataType::SkillSelectOpen, false);
    scenes().replaceScene(SceneType::Hall);
    layers().replaceLayerByScene(LayerType::SkillSelect);
    // Lets the old scene go; the flag raised by the new popup must survive that.
    wait(0.1);
    EXPECT_TRUE(session().flag(TempDataType::SkillSelectOpen));
}

TEST_F(Router, APopupThatFailsToBuildIsNotAddedAndCanBeTriedAgain) {
    // Takes the place of the Dialog registered by the fixture for this type.
    layers().registerPopup<Broken>(LayerType::Settings);
    Director::instance().takeNewPictures();
    layers().replaceLayerByScene(LayerType::Settings);
    EXPECT_THAT(layers().openPopupTypes(), IsEmpty());
    EXPECT_FALSE(Director::instance().takeNewPictures());
    // The flag stays down, so a failed attempt does not count as an open popup.
    EXPECT_FALSE(session().flag(TempDataType::SettingsOpen));
}

TEST_F(Router, TheHallHoldsTheHeroesPagesAndTheBoxesWhileItIsUpAndALevelLetsThemGo) {
    std::vector<std::string> files = {"ui/baoxiang_layer/caward_bg.png"};
    pugi::xml_document document;
    for (const auto& page : files::readXml("image/role_pic.plist", "frames", document).children("page"))
        files.push_back(std::string("image/") + page.attribute("file").value());
    // Guards the counts below, which would prove little if the list of pages came back nearly
    // empty.
    ASSERT_GT(files.size(), 20u) << "the heroes' pages";
    // Counts afresh on each call, so the result follows the pictures as they are loaded and
    // released.
    const auto heldCount = [&] { return std::ranges::count_if(files, pictures::isHeld); };

    wait(1);
    EXPECT_EQ(heldCount(), std::ssize(files)) << "in the hall";
    enter(SceneType::Game);
    EXPECT_EQ(heldCount(), 0) << "in a level";
    enter(SceneType::Hall);
    // Checked right after entering, before any wait: the pages are read over the following frames
    // and not all in the first one.
    EXPECT_LT(heldCount(), 3) << "the hall's first frame does not wait for them all";
    wait(1);
    EXPECT_EQ(heldCount(), std::ssize(files)) << "back in the hall, a frame or so each";
}

TEST_F(Router, ALevelCoversTheHallAndANewHallReplacesBoth) {
    // A weak reference does not keep the hall alive, so it can show below that the hall was really
    // destroyed.
    const Weak<Scene> oldHall = scenes().getCurScene();
    session().setCurrSceneLayerType(SceneLayerType::Lost);
    scenes().replaceScene(SceneType::Game);
    EXPECT_EQ(scenes().getCurSceneType(), SceneType::Game);
    // The session already names the level as current, but the director still runs the old hall
    // until a frame has passed. The layer type set to Lost has been reset to Playing.
    EXPECT_EQ(Director::instance().runningScene(), oldHall.get());
    EXPECT_EQ(session().getCurrScenenLayerType(), SceneLayerType::Playing);
    wait(0.1);
    // Hall and level exist together; the new hall below then brings the count down to one.
    EXPECT_EQ(Director::instance().sceneCount(), 2u);

    enter(SceneType::Hall);
    wait(0.1);
    EXPECT_EQ(Director::instance().sceneCount(), 1u);
    EXPECT_FALSE(oldHall);
    EXPECT_EQ(session().getTempLayer(), sceneLayer());
}

TEST_F(Router, ADeferredCallRunsLaterOrDiesWithItsScene) {
    std::vector<int> ran;
    // Even a delay of 0 does not run inside the call, as the empty list below shows.
    ThreadUtil::getInstance().execDelayMethod(0, [&] { ran.push_back(1); });
    ThreadUtil::getInstance().execDelayMethod(0.5f, [&] { ran.push_back(2); });
    EXPECT_THAT(ran, IsEmpty());
    wait(0.1);
    // The second call is due at 0.5 seconds, but its scene is replaced after 0.1 and it never
    // runs. The third is made after the change and belongs to the new scene.
    scenes().replaceScene(SceneType::Hall);
    ThreadUtil::getInstance().execDelayMethod(0.5f, [&] { ran.push_back(3); });
    wait(1);
    EXPECT_THAT(ran, ElementsAre(1, 3));
    // The finished call leaves no node behind on the scene.
    EXPECT_EQ(scenes().getCurScene()->children().size(), 1u);
}

TEST_F(Router, AGlobalTimerOutlivesScenesButNotItself) {
    int calls = 0;
    {
        CGlobalTimer timer;
        timer.Open([&] { ++calls; }, {.interval = 1});
        // The first call comes at 1 second and the next at 2, after the hall has been replaced. By
        // 2.5 seconds there are two.
        wait(1.5);
        enter(SceneType::Hall);
        wait(1);
        timer.Pause();
        wait(3);
        // The timer is resumed and then destroyed at the end of this block. Neither the pause nor
        // the three seconds afterwards may add to the two calls.
        timer.Resume();
    }
    wait(3);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace vork::test
