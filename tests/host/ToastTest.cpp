#include "platform/desktop/Toast.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

class Toast : public testing::Test {
protected:
    Toast() {
        files::setAssetRoot(files::assetsOfProgram());
        log::clearProblems();
        director.reset();
        director.setFrameSize({480, 800});
        director.replaceScene(make<Scene>());
    }
    ~Toast() override {
        EXPECT_THAT(log::problems(), testing::IsEmpty());
        director.reset();
    }

    void wait(double seconds) {
        for (int frame = 0; frame < seconds / Director::kFrameSeconds; ++frame)
            director.step();
    }
    ui::Text* label() { return director.overlay().tryFind<ui::Text>("toast_text"); }

    Director& director = Director::instance();
};

TEST_F(Toast, ReplacesTheOneBeforeOutlastsTheSceneAndGoesAfterTwoSeconds) {
    showToast("First");
    wait(1);
    showToast("Second");
    director.replaceScene(make<Scene>());
    wait(1.8);
    ASSERT_EQ(director.overlay().children().size(), 1u);
    EXPECT_EQ(label()->text(), "Second");
    EXPECT_EQ(label()->parent()->opacity(), 255);
    wait(0.5);
    EXPECT_TRUE(director.overlay().children().empty());
}

TEST_F(Toast, ALongTextWrapsInsideThePillAndTheScreen) {
    showToast("Your progress could not be saved. Check the disk and the save folder, and then try it all once more.");
    const Rect text = label()->worldBox();
    const Rect pill = label()->parent()->worldBox();
    EXPECT_TRUE(pill.contains(text.origin()) && pill.contains({text.right(), text.top()}));
    EXPECT_GE(pill.x, 0);
    EXPECT_LE(pill.right(), 480);
}

} // namespace
} // namespace vork
