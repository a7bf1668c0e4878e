/*
 * Captures stderr around a single report to check the exact line printed, then clears the problem
 * so that none is left for other tests.
 */
#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace vork {
namespace {

TEST(Log, WritesEachLineWholeWithItsControlCharactersEscaped) {
    const auto printed = [](const std::string& line) {
        testing::internal::CaptureStderr();
        log::problem(line);
        log::clearProblems();
        return testing::internal::GetCapturedStderr();
    };
    // The octal escape ends after three digits, so the 3 behind it is text and the string has 9
    // characters.
    EXPECT_EQ(printed(std::string("a \"1\0003\" b", 9)), "vork: a \"1\\u00003\" b\n");
    EXPECT_EQ(printed("two\nlines\x1B[2J\x7F"), "vork: two\\u000Alines\\u001B[2J\\u007F\n");
    EXPECT_EQ(printed("caf\xC3\xA9"), "vork: caf\xC3\xA9\n");
}

} // namespace
} // namespace vork
