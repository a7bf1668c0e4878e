/*
 * Checks that refusalText makes a reason into a sentence, with a capital, a full stop and line
 * breaks at spaces.
 */
#include "platform/desktop/Refusal.h"

#include <gtest/gtest.h>

namespace vork {
namespace {

TEST(Refusal, IsASentenceInLinesThatASmallScreenShowsWhole) {
    EXPECT_EQ(refusalText("another game is using the saves in /home/ann/.local/share/morvane/vork; close it first"),
              "Another game is using the saves in\n/home/ann/.local/share/morvane/vork; close it first.");
    EXPECT_EQ(refusalText("short"), "Short.");
    EXPECT_EQ(refusalText(""), "");
    // The path has no space to break at, so it gets a line of its own, uncut.
    const std::string longPath = "/" + std::string(80, 'p');
    EXPECT_EQ(refusalText("cannot read " + longPath + " at all"), "Cannot read\n" + longPath + "\nat all.");
}

} // namespace
} // namespace vork
