#include "engine/render/frame/laying/Spin.h"
#include "engine/Lanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/frame/laying/Warp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vork::test {
namespace {

constexpr PixelRect kScreen{0, 0, 160, 120};
constexpr Vec2 kMiddle{80, 60};
constexpr int kSide = 64;
constexpr Paint kPlain{kWhite};

/// Soft spokes round the middle of a picture with a clear border, fading outwards: `spokes` of them alike, and with
/// `marked` a spot on one that the others lack; `gapped`, clear between them over half of each turn, as rays are.
Bitmap wheel(int spokes, bool marked, bool gapped = false) {
    Bitmap bitmap(kSide, kSide);
    for (int y = 1; y < kSide - 1; ++y)
        for (int x = 1; x < kSide - 1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - kSide / 2.0f;
            const float dy = static_cast<float>(y) + 0.5f - kSide / 2.0f;
            const float distance = std::hypot(dx, dy);
            const float wave = std::cos(static_cast<float>(spokes) * std::atan2(dy, dx));
            const float across = gapped ? std::max(wave, 0.0f) : (1 + wave) / 2;
            const float fade = std::clamp(1 - distance / 30, 0.0f, 1.0f);
            const bool spot = marked && std::hypot(dx - 20, dy) < 4;
            const auto alpha = static_cast<std::uint32_t>(spot ? 255 : 255 * across * fade);
            const auto green = static_cast<std::uint32_t>(spot ? 0 : std::max(255 - 6 * distance, 0.0f));
            bitmap.row(y)[x] = premultiplied(alpha << 24 | 0x40u << 16 | green << 8 | (spot ? 255u : 0u));
        }
    return bitmap;
}

Transform turned(float degrees, float scale = 1.5f, Vec2 middle = kMiddle) {
    return Transform::placing(middle, {kSide / 2.0f, kSide / 2.0f}, {scale, scale}, degrees);
}

/// Opaque screen pixels in a ramp of colours.
std::vector<std::uint32_t> ramp() {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kScreen.height; ++y)
        for (int x = 0; x < kScreen.width; ++x)
            pixels.push_back(0xFF000000 | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(2 * y) << 8 |
                             static_cast<std::uint32_t>((x + y) % 256));
    return pixels;
}

/// The widest gap between two screens' channels, and the mean gap.
struct Gaps {
    int widest = 0;
    double mean = 0;
};

Gaps gapsBetween(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
    Gaps gaps;
    long long sum = 0;
    for (std::size_t at = 0; at < one.size(); ++at)
        for (int shift = 0; shift < 24; shift += 8) {
            const int gap =
                std::abs(static_cast<int>(one[at] >> shift & 0xFF) - static_cast<int>(other[at] >> shift & 0xFF));
            gaps.widest = std::max(gaps.widest, gap);
            sum += gap;
        }
    gaps.mean = static_cast<double>(sum) / static_cast<double>(3 * one.size());
    return gaps;
}

TEST(Spin, TakesOnlyAPictureTurningAboutTheMiddleWhereItWasDrawnUntintedAtTheSameSize) {
    const Bitmap source = wheel(6, false);
    struct Drawing {
        const char* name;
        Transform toScreen;
        Paint paint;
        bool taken;
    };
    const Drawing kNext[] = {
        {"turned on", turned(10), kPlain, true},
        {"at the same turn", turned(0), kPlain, false},
        {"moved", turned(10, 1.5f, {83, 60}), kPlain, false},
        {"grown", turned(10, 1.6f), kPlain, false},
        {"flipped", Transform::placing(kMiddle, {32, 32}, {-1.5f, 1.5f}, 10), kPlain, false},
        {"squeezed", Transform::placing(kMiddle, {32, 32}, {1.5f, 1.4f}, 10), kPlain, false},
        {"tinted", turned(10), Paint{{255, 200, 200, 255}}, false},
        {"faded", turned(10), Paint{{255, 255, 255, 128}}, false},
        {"added", turned(10), Paint{kWhite, Blend::Additive}, false},
    };
    for (const Drawing& next : kNext) {
        Spin spin;
        EXPECT_FALSE(spin.follows(1, source, turned(0), kPlain, kScreen)) << "first seen";
        spin.endFrame();
        EXPECT_EQ(spin.follows(1, source, next.toScreen, next.paint, kScreen), next.taken) << next.name;
        EXPECT_EQ(spin.bytes() > 0, next.taken) << next.name;
    }
    // Another picture in the same place is not the same one turning.
    Spin spin;
    spin.follows(1, source, turned(0), kPlain, kScreen);
    spin.endFrame();
    EXPECT_FALSE(spin.follows(2, source, turned(10), kPlain, kScreen));
}

TEST(Spin, LaysWhatTheTurnedWarpLaysToTheEye) {
    struct Picture {
        const char* name;
        Bitmap source;
        std::uint32_t repeats;
    };
    // Six spokes alike keep one of them; five with a spot on one keep the whole round.
    const Picture kPictures[] = {{"six spokes", wheel(6, false), 6}, {"five spokes, one marked", wheel(5, true), 1}};
    for (const Picture& picture : kPictures) {
        Spin spin;
        spin.follows(1, picture.source, turned(0), kPlain, kScreen);
        spin.endFrame();
        for (const float degrees : {10.0f, 47.3f, 90.0f, 200.0f, -123.4f}) {
            const Transform toScreen = turned(degrees);
            ASSERT_TRUE(spin.follows(1, picture.source, toScreen, kPlain, kScreen)) << picture.name;
            EXPECT_EQ(spin.repeatsHeld(), picture.repeats) << picture.name;
            std::vector<std::uint32_t> spun = ramp();
            spin.drawOnto(kScreen, spun.data(), kScreen.width);
            std::vector<std::uint32_t> warped = ramp();
            warpOnto(picture.source, toScreen.inverse(), kScreen, kScreen, kPlain, warped.data(), kScreen.width);
            const Gaps gaps = gapsBetween(spun, warped);
            // A hard edge, such as the spot's, may come out a fraction of a pixel off.
            EXPECT_LE(gaps.widest, 64) << picture.name << " at " << degrees;
            EXPECT_LE(gaps.mean, 0.5) << picture.name << " at " << degrees;
            spin.endFrame();
        }
    }
}

TEST(Spin, EveryWidthOfLanesLaysTheSamePixelsToTheBit) {
    struct Picture {
        const char* name;
        Bitmap source;
        Vec2 middle;
    };
    // The middle on a corner of a pixel each way, and on a centre one way or both.
    const Picture kPictures[] = {{"six spokes", wheel(6, false), kMiddle},
                                 {"five spokes, one marked", wheel(5, true), {80.5f, 60}},
                                 {"seven gapped spokes", wheel(7, false, true), {79.5f, 59.5f}},
                                 {"four gapped spokes", wheel(4, false, true), {80, 60.5f}}};
    // The whole screen; parts across the middle both ways, left or right of it, above or below it, their rows of a
    // length that is no multiple of eight, some shorter than four.
    constexpr PixelRect kParts[] = {kScreen,          {37, 21, 61, 43}, {2, 13, 75, 90}, {83, 5, 69, 51},
                                    {71, 63, 19, 47}, {79, 0, 3, 120},  {0, 58, 160, 5}, {45, 30, 9, 60}};
    for (const Picture& picture : kPictures) {
        Spin spin;
        spin.follows(1, picture.source, turned(0, 1.5f, picture.middle), kPlain, kScreen);
        spin.endFrame();
        for (const float degrees : {3.0f, 47.3f, 90.0f, 181.7f, -123.4f}) {
            ASSERT_TRUE(spin.follows(1, picture.source, turned(degrees, 1.5f, picture.middle), kPlain, kScreen));
            for (const PixelRect& part : kParts) {
                const auto drawn = [&](WarpLanes lanes) {
                    std::vector<std::uint32_t> screen = ramp();
                    spin.drawOnto(part, &screen[static_cast<std::size_t>(part.y * kScreen.width + part.x)],
                                  kScreen.width, lanes);
                    return screen;
                };
                const std::vector<std::uint32_t> onePixel = drawn(WarpLanes::One);
                ASSERT_NE(onePixel, ramp()) << picture.name;
                for (const WarpLanes lanes : lanesHere())
                    EXPECT_TRUE(drawn(lanes) == onePixel)
                        << picture.name << " at " << degrees << ", part at (" << part.x << ", " << part.y << ") "
                        << part.width << " x " << part.height << ", lanes " << static_cast<int>(lanes);
            }
            spin.endFrame();
        }
    }
}

TEST(Spin, HoldsLittleAndLetsGoOfThePictureAfterAFrameDrawnWithoutIt) {
    const Bitmap source = wheel(5, true);
    Spin spin;
    spin.follows(1, source, turned(0), kPlain, kScreen);
    spin.endFrame();
    ASSERT_TRUE(spin.follows(1, source, turned(5), kPlain, kScreen));
    EXPECT_LE(spin.bytes(), Spin::kMostBytes);
    spin.endFrame();
    EXPECT_GT(spin.bytes(), 0U) << "kept while it turns";
    spin.endFrame();
    EXPECT_EQ(spin.bytes(), 0U) << "let go of after a frame without it";

    // Too large to resample within the bound: left to the warp, and not tried again while it turns so.
    const Bitmap large = wheel(5, true);
    spin.follows(1, large, turned(0, 12), kPlain, kScreen);
    spin.endFrame();
    EXPECT_FALSE(spin.follows(1, large, turned(5, 12), kPlain, kScreen));
    EXPECT_EQ(spin.bytes(), 0U);
}

} // namespace
} // namespace vork::test
