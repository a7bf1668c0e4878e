/*
 * Checks that the loading screen's pictures are decoded while it is drawn and let go once the hall
 * is up.
 */
#include "engine/render/pictures/Pictures.h"
#include "shell/LoadLayer.h"
#include "support/GameTest.h"

namespace vork::test {
namespace {

using LoadingScreen = GameTest;

TEST_F(LoadingScreen, LetsGoOfItsPicturesOnceTheHallHasComeAsItIsNotShownAgain) {
    game.emplace(drive::Harness::Options{.saveFolder = saves.path()});
    game->drawEachFrame(true);
    game->step(2);
    const std::vector<std::string> shown = LoadLayer::pictures();
    // Without this check the loop below would also pass if no picture had ever been decoded.
    ASSERT_TRUE(pictures::isDecoded(shown.front())) << "drawn, the loading screen decodes its background";

    game->waitForHall();
    game->wait(1);
    for (const std::string& picture : shown)
        EXPECT_FALSE(pictures::isDecoded(picture)) << picture;
}

} // namespace
} // namespace vork::test
