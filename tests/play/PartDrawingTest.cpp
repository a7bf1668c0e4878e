/*
 * Compares two renderers that draw the same running game, one redrawing parts and the other the
 * whole output. watchAt() hooks compare() into every frame, which counts frames, partial redraws
 * and mismatches while the test drives the hall, popups and levels. The totals run on through the
 * whole test and expectAllAlike() reads them at the end of each stretch, so a mismatch is reported
 * again by the later stretches.
 */
#include "data/GameDataManager.h"
#include "drive/LevelPlay.h"
#include "drive/PreparedSave.h"
#include "engine/render/frame/Renderer.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace vork::test {
namespace {

/// Real play, drawn each frame twice: only where it has changed, as the window does, and whole. The two must agree
/// to the pixel on every frame.
class PartDrawing : public GameTest {
protected:
    // The callback holds this fixture and uses its renderers, so it is taken off before the base
    // class tears down. A test that failed before its game existed has nothing to unhook.
    void TearDown() override {
        if (game)
            game->watchEachFrame({});
        GameTest::TearDown();
    }

    /// From now on both draw into outputs of that size, as after the window was resized.
    void watchAt(int width, int height) {
        // Replacing both renderers makes each start afresh at the new size, with no earlier frame
        // to build on. The counters are kept.
        part.emplace(width, height);
        whole.emplace(width, height);
        whole->drawWholeFrames(true);
        output = {0, 0, width, height};
        game->watchEachFrame([this] { compare(); });
    }

    void compare() {
        const std::vector<PixelRect> drawn = part->drawFrame();
        whole->drawFrame();
        ++frames;
        // A frame counts as partial if something was drawn and it was not just one rectangle equal
        // to the output. At 480 x 800, a lone {0, 0, 480, 800} is not counted, nor is an empty
        // list, while two rectangles are.
        if (!drawn.empty() && (drawn.size() > 1 || drawn.front() != output))
            ++inPart;
        const std::vector<std::uint32_t> drawnInPart = part->pixels();
        const std::vector<std::uint32_t> drawnWhole = whole->pixels();
        if (drawnInPart == drawnWhole)
            return;
        // Only the first differing frame is searched pixel by pixel; later ones just raise the
        // count.
        if (++mismatches == 1) {
            // The bounds start inside out, so the first differing pixel sets all four: (10, 20)
            // gives left and right 10, top and bottom 20.
            int left = output.width, top = output.height, right = -1, bottom = -1;
            for (int y = 0; y < output.height; ++y) {
                for (int x = 0; x < output.width; ++x) {
                    // Pixels lie row by row: at a width of 480, (10, 2) is at 2 * 480 + 10 = 970.
                    const std::size_t at = static_cast<std::size_t>(y) * output.width + x;
                    if (drawnInPart[at] != drawnWhole[at]) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            firstMismatch = fmt::format("frame {} at {} x {}, pixels ({}, {}) to ({}, {})", frames, output.width,
                                        output.height, left, top, right, bottom);
        }
    }

    void expectAllAlike(std::string_view what) {
        EXPECT_EQ(mismatches, 0) << what << ": " << mismatches << " of " << frames << " frames differ, the first "
                                 << firstMismatch;
    }

    std::optional<Renderer> part;
    std::optional<Renderer> whole;
    PixelRect output;
    int frames = 0;
    int inPart = 0;
    int mismatches = 0;
    std::string firstMismatch;
};

TEST_F(PartDrawing, TheHallItsPopupsAndALevelLookAsWhenDrawnWhole) {
    start(drive::playerAt(60));
    watchAt(480, 800);
    game->wait(2); // the first start's offers over the hall
    closeOffers();
    game->wait(2);
    expectAllAlike("the hall at rest");
    // Equal pictures would prove little if the first renderer had also drawn every frame whole.
    EXPECT_GT(inPart, 150) << "a hall at rest is drawn in part";

    game->swipe({240, 250}, {240, 600});
    game->wait(1.5);
    game->swipe({240, 600}, {240, 200});
    game->wait(1.5);
    for (const LayerType popup : {LayerType::Settings, LayerType::SkillSelect, LayerType::RoleHub}) {
        game->open(popup);
        game->wait(1.5);
        game->back();
        game->wait(1);
    }
    expectAllAlike("the hall scrolling and its popups");

    watchAt(1280, 800);
    game->wait(1);
    game->open(LayerType::Settings);
    game->wait(1.5);
    game->back();
    game->wait(1);
    expectAllAlike("the hall between bars");

    watchAt(480, 800);
    drive::skipTutorials(*game);
    drive::startLevel(*game, 60);
    drive::waitForTurn(*game);
    // Stops early when no move could be played, so twelve is a limit and not a demand.
    for (int move = 0; move < 12 && drive::playMove(*game); ++move)
        game->wait(0.3);
    game->wait(2);
    game->open(LayerType::Pause);
    game->wait(1);
    game->back();
    game->wait(1);
    expectAllAlike("a level");
    // This total includes the partial frames counted in the hall.
    EXPECT_GT(inPart, 300);

    // The lost screen hides the level whole, and the level shows again the moment the offer of more steps goes.
    GameDataManager::getInstance().updateLevelNormal(10, 1);
    drive::startLevel(*game, 10);
    ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::OutOfSteps);
    ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(LayerType::GoonBag); }, 3));
    game->wait(1.5);
    game->tap("assure_btn");
    game->wait(1);
    // The steps from the accepted offer are played out too, so that the second offer can be
    // refused and the level lost.
    ASSERT_EQ(drive::autoplay(*game), drive::LevelOutcome::OutOfSteps);
    ASSERT_TRUE(game->waitUntil([&] { return game->isOpen(LayerType::GoonBag); }, 3));
    game->wait(1.5);
    game->tap("close");
    ASSERT_TRUE(game->isOpen(LayerType::GameFail));
    game->wait(3);
    game->tap("back");
    game->wait(2);
    expectAllAlike("a level run out of steps and lost, and the way back to the hall");
}

} // namespace
} // namespace vork::test
