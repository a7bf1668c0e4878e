#include "platform/desktop/DrawingChoice.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace vork::test {
namespace {

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
}

/// Some display is named, so that there is something to ask; without one the child answers that it draws on the CPU.
class DrawingChoice : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            ::setenv("DISPLAY", ":9999", 1);
    }
};

TEST_F(DrawingChoice, IsAskedOnceForEachKeyAndRememberedInAFileOfItsOwn) {
    const TempDir folder;
    const std::filesystem::path remembered = folder.path() / "renderer.txt";
    const Drawing asked = chooseDrawing(remembered);
    ASSERT_NE(asked, Drawing::Unknown) << "the child process answers";
    const std::string written = contentsOf(remembered);
    const std::string key = written.substr(0, written.find(' '));
    EXPECT_EQ(written, key + (asked == Drawing::Software ? " software\n" : " accelerated\n"));

    // A remembered answer under the same key is taken as it stands, without asking again.
    for (const auto& [answer, drawing] :
         {std::pair{"software", Drawing::Software}, std::pair{"accelerated", Drawing::Accelerated}}) {
        write(remembered, key + " " + answer + "\n");
        EXPECT_EQ(chooseDrawing(remembered), drawing) << answer;
        EXPECT_EQ(contentsOf(remembered), key + " " + answer + "\n");
    }

    // Another key, a broken file or none at all: asked again, and the file rewritten whole.
    for (const std::string& stale :
         {std::string("0123456789abcdef accelerated\n"), key + " maybe\n", std::string("\x01\x02"), std::string()}) {
        write(remembered, stale);
        EXPECT_EQ(chooseDrawing(remembered), asked);
        EXPECT_EQ(contentsOf(remembered), written);
    }
    std::filesystem::remove(remembered);
    EXPECT_EQ(chooseDrawing(remembered), asked);
    EXPECT_EQ(contentsOf(remembered), written);
}

TEST_F(DrawingChoice, WritesNothingWhereThereIsNoFolderYet) {
    const TempDir folder;
    const std::filesystem::path remembered = folder.path() / "not yet" / "renderer.txt";
    EXPECT_NE(chooseDrawing(remembered), Drawing::Unknown);
    EXPECT_FALSE(std::filesystem::exists(remembered.parent_path()));
}

TEST(DrawingChoiceWithoutDisplay, LeavesItToTheWindowToSaySo) {
    const TempDir folder;
    const char* display = std::getenv("DISPLAY");
    const std::string kept = display ? display : "";
    ::unsetenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string keptWayland = wayland ? wayland : "";
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(chooseDrawing(folder.path() / "renderer.txt"), Drawing::Unknown);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "renderer.txt"));
    if (display)
        ::setenv("DISPLAY", kept.c_str(), 1);
    if (wayland)
        ::setenv("WAYLAND_DISPLAY", keptWayland.c_str(), 1);
}

} // namespace
} // namespace vork::test
