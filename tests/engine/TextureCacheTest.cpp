/*
 * Checks how a TextureCache hands out copies of an image and when it drops them. Square supplies
 * pictures with known pixels, and endFrames plays out runs of frames that do or do not ask for one
 * of them. The first test leaves so much budget that going unasked for long decides; the second
 * sets a tight one, so a few frames are enough.
 */
#include "engine/render/pictures/TextureCache.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace vork::test {
namespace {

/// An opaque square of one colour, `side` units and as many pixels.
class Square : public Image {
public:
    Square(float side, std::uint64_t key) : Image({side, side}, key) {}

    Bitmap render(int width, int height) const override {
        Bitmap bitmap(width, height);
        // The top byte of 255 is what makes the exact copy count as opaque in the first test.
        for (Pixel& pixel : bitmap.pixels)
            pixel = 0xFF336699;
        return bitmap;
    }
};

constexpr std::size_t kRoomy = std::size_t{1} << 30;

/// Ends frames, asking for `image`'s exact copy at its own size in each when `asked`.
void endFrames(TextureCache& cache, const Image& image, int frames, bool asked, std::size_t budget = kRoomy) {
    for (int frame = 0; frame < frames; ++frame) {
        if (asked)
            cache.exact(image, image.size(), {0, 0, 8, 8});
        cache.endFrame(budget);
    }
}

TEST(TextureCache, KeepsWhatIsAskedForAndLetsGoOfTheRestAndOfAnImagesReachWithItsLastCopy) {
    TextureCache cache(nullptr, false);
    const Square square(8, 1);
    const Square other(8, 2);
    EXPECT_FALSE(cache.holds(square));
    EXPECT_EQ(cache.reachOf(square), 0);
    const Rendition* exact = cache.exact(square, square.size(), {0, 0, 8, 8});
    ASSERT_NE(exact, nullptr);
    EXPECT_TRUE(exact->opaque);
    const Rendition& sampled = cache.scalable(square, 1);
    // The 8 pixels of the square plus one on each side give 8 + 2 = 10.
    EXPECT_EQ(sampled.width, 10) << "a border of one pixel";
    EXPECT_GT(cache.reachOf(square), 0);
    cache.exact(other, other.size(), {0, 0, 8, 8});
    EXPECT_EQ(cache.exact(square, square.size(), {0, 0, 8, 8}), exact) << "the same copy again";

    // The exact copy asked for every frame stays, the other image's and the copy for sampling go.
    endFrames(cache, square, 1300, true);
    EXPECT_TRUE(cache.holds(square));
    EXPECT_FALSE(cache.holds(other));
    EXPECT_GT(cache.reachOf(square), 0) << "kept with the image";
    EXPECT_EQ(cache.exact(square, square.size(), {0, 0, 8, 8}), exact);

    endFrames(cache, square, 1300, false);
    EXPECT_FALSE(cache.holds(square));
    EXPECT_EQ(cache.reachOf(square), 0) << "gone with its last copy";
}

TEST(TextureCache, OverItsBudgetLetsGoOfWhatTheLastFewFramesDidNotAskFor) {
    TextureCache cache(nullptr, false);
    const Square square(8, 1);
    const Square big(64, 2);
    cache.exact(big, big.size(), {0, 0, 64, 64});
    // The budget of 1000 lies between the two pictures: the big one has 64 * 64 = 4096 pixels, the
    // square 8 * 8 = 64.
    endFrames(cache, square, 2, true, 1000);
    EXPECT_TRUE(cache.holds(big)) << "asked for two frames ago";
    // After these, four frames have ended since the big picture was last asked for.
    endFrames(cache, square, 2, true, 1000);
    EXPECT_FALSE(cache.holds(big));
    EXPECT_TRUE(cache.holds(square)) << "within the budget once the other is gone";
}

} // namespace
} // namespace vork::test
