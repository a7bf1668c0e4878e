/*
 * Checks how long a toast stays, what replaces it and whether a long text fits, with the real
 * director. The tests let time pass by stepping frames and look the text up by name in the
 * director's overlay. The director is shared, so the fixture resets it before and after each test,
 * and any problem logged in between fails the test.
 */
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

    // Steps whole frames, so a part of a frame counts as a full one.
    void wait(double seconds) {
        for (int frame = 0; frame < seconds / Director::kFrameSeconds; ++frame)
            director.step();
    }
    // Null when no toast is shown, which is how the tests see its end.
    ui::Text* label() { return director.overlay().tryFind<ui::Text>("toast_text"); }

    Director& director = Director::instance();
};

TEST_F(Toast, ReplacesTheOneBeforeAndOutlastsTheScene) {
    showToast("First");
    wait(1);
    showToast("Second");
    director.replaceScene(make<Scene>());
    // Only 2.8 s after the first toast, which alone would last 3.5 s, so a single child means that
    // it was replaced and did not just run out.
    wait(1.8);
    ASSERT_EQ(director.overlay().children().size(), 1u);
    EXPECT_EQ(label()->text(), "Second");
    EXPECT_EQ(label()->parent()->opacity(), 255);
}

/// Long enough to read: 3.5 s up to 50 characters, 60 ms for each one more, and at most 10 s.
TEST_F(Toast, StaysLongerTheLongerItIs) {
    // 100 characters give 3.5 + 50 * 0.06 = 6.5 s, while 400 would give 24.5 s and are held to 10.
    // The last text has 70 characters in 80 bytes: 4.7 s, where counting bytes would give 5.3.
    const struct {
        std::string text;
        double seconds;
    } cases[] = {
        {"Saved", 3.5},
        {std::string(50, 'a'), 3.5},
        {std::string(100, 'a'), 6.5},
        {std::string(150, 'a'), 9.5},
        {std::string(400, 'a'), 10},
        // Characters, not bytes.
        {std::string(60, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 4.7},
    };
    constexpr double kFadeSeconds = 0.25;
    constexpr double kLeeway = 0.05;
    for (const auto& [text, seconds] : cases) {
        SCOPED_TRACE(text.size());
        showToast(text);
        // For 3.5 s the checks fall at 3.2 s, before the fade, at 3.45 s, near its end, and at
        // 3.55 s, when the toast must be gone.
        wait(seconds - kFadeSeconds - kLeeway);
        ASSERT_NE(label(), nullptr);
        EXPECT_EQ(label()->parent()->opacity(), 255);
        wait(kFadeSeconds);
        EXPECT_NE(label(), nullptr);
        wait(2 * kLeeway);
        EXPECT_EQ(label(), nullptr);
    }
}

TEST_F(Toast, ALongTextWrapsInsideThePillAndTheScreen) {
    showToast("Your progress could not be saved. Check the disk and the save folder, and then try it all once more.");
    const Rect text = label()->worldBox();
    const Rect pill = label()->parent()->worldBox();
    // Two opposite corners are enough, as both boxes are upright rectangles.
    EXPECT_TRUE(pill.contains(text.origin()) && pill.contains({text.right(), text.top()}));
    EXPECT_GE(pill.x, 0);
    EXPECT_LE(pill.right(), 480);
}

} // namespace
} // namespace vork
