/*
 * Checks what ResManager loads ahead of play, and when. The tests write tiny pictures, frame lists
 * and layouts into the temporary asset folder, run preLoadData with or without a step, and then
 * look at the loading bar, the textures, the animations and the logged problems. The files must be
 * written before the call that loads them.
 */
#include "engine/anim/Animation.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/ui/Bars.h"
#include "host/HostFixture.h"
#include "support/RecordingHost.h"

#include <fmt/core.h>

namespace vork::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Preload : public HostFixture {
protected:
    Preload() { Director::instance().reset(); }
    // The body runs before the members are destroyed, so the director lets go while the bar and
    // the host still exist.
    ~Preload() override { Director::instance().reset(); }

    void writePicture(const std::string& path) {
        std::filesystem::create_directories((assets.path() / path).parent_path());
        Renderer blank(4, 4);
        // A failed assertion leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(blank.savePng(assets.path() / path));
    }

    // The frames share one rectangle of one blank page, as the tests look at names and not at
    // pixels.
    void writeFrameList(const std::string& name, const std::vector<std::string>& frames) {
        std::string list = R"(<frames><page file="page.png">)";
        for (const std::string& frame : frames)
            list += fmt::format(R"(<frame name="{}" x="0" y="0" width="4" height="4"/>)", frame);
        writeFile(assets.path() / "image" / name, list + "</page></frames>");
        writePicture("image/page.png");
    }

    RecordingHost host;
    Ref<ui::LoadingBar> bar = make<ui::LoadingBar>();
};

TEST_F(Preload, StepsMoveTheBarAndTheLastOneLoadsImagesAndDocuments) {
    writePicture("ui/baoxiang_layer/bx_bg.png");
    writePicture("ui/other.png");
    bar->setPercent(0);
    // Step 5 comes after 3 to show that a step without work of its own leaves the bar at 65.
    for (const auto& [step, percent] : {std::pair{0, 0}, {1, 12}, {2, 32}, {3, 65}, {5, 65}}) {
        documents().preLoadData(bar, step);
        EXPECT_EQ(bar->percent(), percent) << "step " << step;
    }
    EXPECT_FALSE(documents().isUserDocumentLoaded());
    documents().preLoadData(bar, 4);
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_TRUE(documents().isUserDocumentLoaded());
    EXPECT_TRUE(documents().getTexture("ui/baoxiang_layer/bx_bg.png"));
    // The picture is in the asset folder, so its absence shows that step 4 does not load whatever
    // it finds there.
    EXPECT_FALSE(documents().getTexture("ui/other.png"));
}

TEST_F(Preload, AnimationsTakeTheirFramesInOrderAndLeaveOutMissingOnes) {
    writeFrameList("Plist.plist", {"10.png", "2.png", "1.png", "11.png"});
    writeFrameList("comma_bullet.plist", {"b_1.png", "b_8.png", "b_9.png"});
    writeFrameList("prop_pic.plist", {"prop.png"});
    documents().preLoadData();

    const auto link = animations::get(kLinkAnimation);
    const auto bomb = animations::get(kBombAnimation);
    ASSERT_TRUE(link && bomb);
    // Frames go by number, neither in the order of the list nor as text, which would put "10.png"
    // before "2.png". The missing 3 to 9 are skipped, and "11.png" lies past the last number used.
    EXPECT_THAT(link->frames, ElementsAre("1.png", "2.png", "10.png"));
    EXPECT_EQ(link->loops, Animation::kForever);
    EXPECT_THAT(bomb->frames, ElementsAre("b_1.png", "b_8.png"));
    EXPECT_EQ(bomb->loops, 1);
    EXPECT_THAT(log::problems(), Contains(HasSubstr("b_7.png")));

    EXPECT_FALSE(pictures::hasFrame("prop.png"));
    documents().preLoadData(bar, 3);
    EXPECT_TRUE(pictures::hasFrame("prop.png"));
}

TEST_F(Preload, ALayoutIsANewTreeEachTimeAndAMissingOneIsReportedByName) {
    writeFile(assets.path() / "ui/box.json", R"({"type":"panel"})");
    const Ref<ui::Widget> first = documents().loadUIJsonNode("ui/box.json");
    ASSERT_TRUE(first);
    // The first tree is still held, so the second cannot have reused its address.
    EXPECT_NE(first.get(), documents().loadUIJsonNode("ui/box.json").get());
    EXPECT_FALSE(documents().loadUIJsonNode("ui/absent.json"));
    EXPECT_THAT(log::problems(), ElementsAre(HasSubstr("ui/absent.json")));
}

} // namespace
} // namespace vork::test
