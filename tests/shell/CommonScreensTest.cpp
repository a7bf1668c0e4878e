/*
 * Checks the pieces that screens share: a popup built from a layout file, the currency header and
 * the guide's spotlight. Each test starts in a freshly entered hall and adds its own nodes or
 * popup there. Touches go straight to the director's input, and the spotlight is judged by the
 * colour of drawn pixels rather than by its internal state.
 */
#include "ShellFixture.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/scene/Input.h"
#include "screens/common/CurrencyHeader.h"
#include "screens/common/Guide.h"
#include "screens/common/Popup.h"
#include "shell/ResourceNames.h"
#include "support/TempDir.h"
#include "tables/DataMapConfig.h"

#include <fstream>

namespace vork::test {
namespace {

// The smallest useful popup: its layout must supply a node named "close" to bind and one named
// "panel" to bounce in.
class PlainPopup : public Popup {
public:
    PlainPopup() : Popup("ui/plain.json") {}

private:
    void build() override {
        bind("close", [this] { close(); });
        bounceIn(find("panel"));
    }
};

class CommonScreens : public ShellFixture {
protected:
    // Sends a whole gesture at once. With different points the finger slides before it lifts,
    // which is how a press is abandoned.
    static void touch(Vec2 down, Vec2 up) {
        Input& input = Director::instance().input();
        input.touchBegan(down);
        input.touchMoved(up);
        input.touchEnded(up);
    }

    Scene* scene = enter(SceneType::Hall);
};

TEST_F(CommonScreens, APopupClosesOnReleaseAndCanOpenAgain) {
    const TempDir folder;
    // The folder is still empty, so the layout cannot be found. The popup must not open, and
    // exactly one problem naming the file must be logged.
    files::setAssetRoot(folder.path());
    layers().registerPopup<PlainPopup>(LayerType::Notice);
    layers().replaceLayerByScene(LayerType::Notice);
    EXPECT_THAT(layers().openPopups(), IsEmpty());
    EXPECT_THAT(log::problems(), ElementsAre(testing::HasSubstr("ui/plain.json")));
    // Drops the expected problem, so that it does not linger once the layout exists.
    log::clearProblems();

    std::filesystem::create_directory(folder.path() / "ui");
    std::ofstream(folder.path() / "ui/plain.json") << R"({"type": "panel", "touch": true, "children": [
        {"type": "panel", "name": "panel", "children": [
            {"type": "button", "name": "close", "at": [400, 700], "size": [44, 44]}]}]})";
    // The second visit proves that closing leaves the popup free to open again, and the earlier
    // failed attempt must not block the first.
    for (int visit = 0; visit < 2; ++visit) {
        layers().replaceLayerByScene(LayerType::Notice);
        wait(0.5);
        // Pressed on the button but released far outside its 44 by 44 area, so the popup stays
        // open; the next touch releases on it and closes the popup.
        touch({400, 700}, {100, 100});
        EXPECT_THAT(layers().openPopupTypes(), ElementsAre(LayerType::Notice));
        touch({400, 700}, {400, 700});
        EXPECT_THAT(layers().openPopups(), IsEmpty());
    }
}

TEST_F(CommonScreens, AHeaderShowsTheCountersThatItHas) {
    // The header finds its counters by these names. All are created at size 25, the baseline for
    // the font check below.
    for (const char* name : {"power_num", "diamond_num_0", "xiancao_num", "time_update"})
        scene->add<ui::Text>("", res::font::kText, 25.f)->setName(name);
    data().setChineseMap({{"power_format", "%s/%s"}, {"time_update", "%s:%s"}});
    data().setUserOrginData({{"power", "3"}, {"max_power", "6"}, {"diamond", "40"}, {"xiancao", "100000"}});

    const CurrencyHeader header = CurrencyHeader::under(scene);
    header.refresh();
    header.refreshCountdown();
    EXPECT_EQ(header.energy->text(), "3/6");
    EXPECT_EQ(header.diamonds->text(), "40");
    // Six digits bring the text down from 25 to 20.
    EXPECT_EQ(header.xiancao->style().fontSize, 20);
    EXPECT_TRUE(header.countdown->isVisible());

    // With energy at its maximum of 6 there is nothing to wait for, so refreshing the countdown
    // alone must hide it.
    data().setNumber(UserDataKey::Power, 6);
    header.refreshCountdown();
    EXPECT_FALSE(header.countdown->isVisible());
}

TEST_F(CommonScreens, ASpotlightOpensItsHoleWhenItIsRevealed) {
    constexpr Vec2 kTarget{120, 600};
    constexpr Vec2 kElsewhere{400, 500};
    pictures::addFrameList("image/comm_pic.plist");
    DataMapConfig::getInstance().setChineseDataMap({{"tip", "Tap here"}});
    // A white layer under the guide makes an open hole bright, so shade and hole can be told apart
    // by colour.
    scene->add<ColorLayer>(kWhite);
    auto* guide = scene->add<Spotlight>();
    // The hole is cut now but stays shut until the reveal; the check at 1.4 seconds still finds
    // the target dark.
    guide->cutHole(res::guide::kRoundHole, kTarget);
    guide->addRing(res::guide::kRoundRing, kTarget);
    guide->addHand({300, 700})->bob({0, 30});
    guide->addDialog(res::guide::kDialog1, {240, 200})->say("tip");
    bool revealed = false;
    guide->revealAfter(1.5f, [&] { revealed = true; });

    Renderer renderer(480, 800);
    // Draws a new frame for each question, so the answer reflects the present state. Over white, a
    // red value below 128 counts as shaded.
    const auto isShaded = [&](Vec2 point) {
        renderer.drawFrame();
        return renderer.colorAt(point).r < 128;
    };
    wait(1.4);
    EXPECT_TRUE(isShaded(kTarget));
    EXPECT_FALSE(revealed);
    // 1.4 + 0.2 = 1.6 seconds, just past the reveal at 1.5. The hole opens at the target while the
    // rest stays dark.
    wait(0.2);
    EXPECT_FALSE(isShaded(kTarget));
    EXPECT_TRUE(isShaded(kElsewhere));
    EXPECT_TRUE(revealed);
    EXPECT_EQ(guide->find<ui::Text>("guide_text")->text(), "Tap here");

    // Closing takes effect in the next frame drawn, with no wait in between.
    guide->closeHole();
    EXPECT_TRUE(isShaded(kTarget));
}

} // namespace
} // namespace vork::test
