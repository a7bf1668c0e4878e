/*
 * Replays key presses against a clock that the test sets, so nothing waits. QuitOnSecondPress gets
 * its quit action, its notice and its time as callbacks, and press counts what they do.
 */
#include "platform/desktop/QuitOnSecondPress.h"

#include <gmock/gmock.h>

namespace vork::test {
namespace {

using Clock = QuitOnSecondPress::Clock;
using Seconds = std::chrono::duration<double>;

/// What presses at these moments lead to: the notices shown, and whether the game quit.
std::pair<int, bool> press(const std::vector<double>& moments) {
    Clock::time_point now{};
    int notices = 0;
    bool quit = false;
    QuitOnSecondPress back([&] { quit = true; },
                           [&](const std::string& text) {
                               EXPECT_EQ(text, "Press Escape again to quit");
                               ++notices;
                           },
                           [&] { return now; });
    for (const double moment : moments) {
        EXPECT_FALSE(quit) << "pressed after quitting";
        // The callback reads this variable, so the time must be set before the press.
        now = Clock::time_point(std::chrono::duration_cast<Clock::duration>(Seconds(moment)));
        back();
    }
    return {notices, quit};
}

TEST(QuitOnSecondPress, QuitsOnlyWhenTheSecondPressComesWhileItsNoticeShows) {
    // A notice counts for 3.5 seconds: 8.5 after 5 quits, 8.6 does not. A late press shows a new
    // notice and starts the time again, so 10 quits after 8.6.
    const struct {
        std::vector<double> moments;
        int notices;
        bool quit;
    } cases[] = {
        {{5}, 1, false},      {{5, 5.3}, 1, true},     {{5, 8.5}, 1, true},
        {{5, 8.6}, 2, false}, {{5, 8.6, 10}, 2, true}, {{5, 9, 13, 17}, 4, false},
    };
    for (const auto& [moments, notices, quit] : cases) {
        SCOPED_TRACE(testing::PrintToString(moments));
        EXPECT_EQ(press(moments), std::pair(notices, quit));
    }
}

} // namespace
} // namespace vork::test
