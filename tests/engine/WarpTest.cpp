#include "engine/render/frame/laying/Warp.h"
#include "engine/Lanes.h"
#include "engine/render/frame/laying/Lay.h"
#include "engine/render/frame/laying/WideLaying.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace vork::test {
namespace {

/// A small screen, so that huge pictures still cover all of it without making the test slow.
constexpr PixelRect kScreen{0, 0, 120, 200};

/// A picture with a transparent border, a ramp of colours, holes, translucent parts and opaque blocks: every branch of
/// the sampling and the laying.
Bitmap patterned(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            const bool hole = (x * 37 + y * 11) % 3 == 0;
            const bool opaque = (x / 6 + y / 5) % 3 == 0;
            const auto alpha = static_cast<std::uint32_t>(opaque ? 255 : hole ? 0 : 255 - (x * y) % 200);
            const std::uint32_t straight = alpha << 24 | static_cast<std::uint32_t>(x * 7 % 256) << 16 |
                                           static_cast<std::uint32_t>(y * 13 % 256) << 8 | ((x + y) * 5 % 256);
            bitmap.row(y)[x] = premultiplied(straight);
        }
    return bitmap;
}

struct Placement {
    const char* name;
    Vec2 position;
    Vec2 scale;
    float rotation;
};

constexpr Placement kPlacements[] = {
    {"upright", {60, 100}, {1, 1}, 0},
    {"a quarter turn", {60, 100}, {1, 1}, 90},
    {"half a turn", {60, 100}, {1, 1}, 180},
    {"three quarters", {60, 100}, {1, 1}, 270},
    {"a full turn back", {60, 100}, {1, 1}, -360},
    {"an eighth, grown", {60, 100}, {2.5f, 2.5f}, 45},
    {"an odd angle, stretched", {61.3f, 99.7f}, {1.7f, 0.6f}, 33.3f},
    {"mirrored and turned", {60, 100}, {-1.2f, 0.9f}, -12},
    {"upside down by a mirror", {60, 100}, {1, -1}, 0},
    {"upright, grown unevenly", {60.4f, 99.8f}, {2.3f, 1.6f}, 0},
    {"upright, shrunk unevenly", {59.6f, 100.3f}, {0.45f, 0.7f}, 0},
    {"upright, mirrored across", {60, 100}, {-1.5f, 1.2f}, 0},
    {"upright, stretched only up and down", {60, 100.3f}, {1, 1.04f}, 0},
    {"upright, squeezed only up and down", {60, 99.6f}, {1, 0.97f}, 0},
    {"upright, stretched up and down between columns", {60.3f, 100.3f}, {1, 1.04f}, 0},
    {"tiny", {60.25f, 100.75f}, {0.02f, 0.02f}, 17},
    {"shrunk to a few pixels", {30, 40}, {0.1f, 0.15f}, 71},
    {"huge, past the whole screen", {60, 100}, {40, 40}, 5},
    {"huge and a quarter turn", {60, 100}, {25, 25}, 90},
    {"off the left edge", {-5, 100}, {1.5f, 1.5f}, 30},
    {"off the top left corner", {3, -4}, {2, 2}, 200},
    {"off the right and bottom", {118, 198}, {1, 1}, 120},
    {"only a corner on screen", {-20, -12}, {1, 1}, 45},
    {"wholly off screen", {-300, 100}, {1, 1}, 10},
    {"flattened to a line", {60, 100}, {1, 0}, 30},
    {"a hair past upright", {60.5f, 100.5f}, {1, 1}, 0.01f},
    {"a hair short of a quarter turn", {60, 100}, {1.3f, 1.3f}, 89.99f},
    {"a hair past a quarter turn, grown", {60.2f, 99.9f}, {3, 3}, 90.02f},
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

class Warp : public ::testing::TestWithParam<Placement> {};

TEST_P(Warp, MatchesTheTestOfEachPixelToTheBit) {
    const Bitmap source = patterned(34, 22);
    const Placement& placement = GetParam();
    const Transform toScreen = Transform::placing(placement.position, {17, 11}, placement.scale, placement.rotation);
    const Transform screenToSource = toScreen.inverse();
    const PixelRect box = PixelRect::around(toScreen.apply(Rect{0, 0, 34, 22})).intersection(kScreen);
    // The box that the canvas hands over, and the whole screen, where most rows start and end far from the picture.
    for (const PixelRect& area : {box, kScreen}) {
        if (area.isEmpty())
            continue;
        const auto size = static_cast<std::size_t>(area.width) * area.height;
        // Filled with a colour first, to show that every pixel, the clear ones too, is written.
        std::vector<std::uint32_t> fast(size, 0xDEADBEEF);
        std::vector<std::uint32_t> plain(size, 0xDEADBEEF);
        warp(source, screenToSource, area, fast.data(), area.width);
        warpEachPixel(source, screenToSource, area, plain.data(), area.width);
        ASSERT_TRUE(fast == plain) << placement.name << " in " << area.width << " x " << area.height;
        EXPECT_EQ(std::ranges::count(plain, 0xDEADBEEF), 0) << placement.name;
    }
}

TEST_P(Warp, APartGivesThePixelsOfTheWholeArea) {
    const Bitmap source = patterned(34, 22);
    const Placement& placement = GetParam();
    const Transform screenToSource =
        Transform::placing(placement.position, {17, 11}, placement.scale, placement.rotation).inverse();
    std::vector<std::uint32_t> whole(static_cast<std::size_t>(kScreen.width) * kScreen.height);
    warp(source, screenToSource, kScreen, whole.data(), kScreen.width);
    for (const PixelRect& part : {PixelRect{37, 51, 23, 17}, PixelRect{0, 0, 1, kScreen.height},
                                  PixelRect{kScreen.width - 9, kScreen.height - 1, 9, 1}}) {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(part.width) * part.height, 0xDEADBEEF);
        warpPart(source, screenToSource, kScreen, part, out.data(), part.width);
        for (int y = 0; y < part.height; ++y)
            for (int x = 0; x < part.width; ++x)
                ASSERT_EQ(out[static_cast<std::size_t>(y) * part.width + x],
                          whole[static_cast<std::size_t>(part.y + y) * kScreen.width + part.x + x])
                    << placement.name << " at (" << part.x + x << ", " << part.y + y << ")";
    }
}

/// x * y / 255, rounded, one channel at a time.
std::uint32_t share(std::uint32_t x, std::uint32_t y) {
    return (x * y * 2 + 255) / 510;
}

/// What `warpOnto` must make of one screen pixel under one premultiplied sample, written a channel at a time.
std::uint32_t laidOnePixel(std::uint32_t under, std::uint32_t sample, const Paint& paint) {
    const auto channel = [](std::uint32_t pixel, int shift) { return pixel >> shift & 0xFF; };
    const std::uint32_t alpha = share(channel(sample, 24), paint.color.a);
    std::uint32_t out = under & 0xFF000000;
    const std::uint8_t tints[] = {paint.color.r, paint.color.g, paint.color.b};
    for (int index = 0; index < 3; ++index) {
        const int shift = 16 - 8 * index;
        const std::uint32_t over = share(channel(sample, shift), share(tints[index], paint.color.a));
        const std::uint32_t below = channel(under, shift);
        const std::uint32_t mixed = paint.blend == Blend::Additive ? std::min<std::uint32_t>(below + over, 255)
                                                                   : over + share(below, 255 - alpha);
        out |= mixed << shift;
    }
    return sample == 0 ? under : out;
}

/// The paints that the laying tells apart.
const Paint kPaints[] = {{kWhite, Blend::Normal},
                         {{255, 255, 255, 140}, Blend::Normal},
                         {{200, 90, 30, 255}, Blend::Normal},
                         {{120, 250, 60, 77}, Blend::Normal},
                         {{255, 180, 255, 200}, Blend::Additive},
                         {kWhite, Blend::Additive}};

/// A screen of made-up colours, whose top bytes the laying must keep.
std::vector<std::uint32_t> madeUpScreen(std::size_t size) {
    std::vector<std::uint32_t> screen(size);
    for (std::size_t index = 0; index < size; ++index)
        screen[index] = static_cast<std::uint32_t>(index * 2654435761u) | (index % 3 == 0 ? 0 : 0xFF000000);
    return screen;
}

/// `patterned` with a long opaque run and a long clear one across the middle of each row, so that the laying meets
/// whole stretches of each, however many pixels it takes at once.
Bitmap withRuns(int width, int height) {
    Bitmap bitmap = patterned(width, height);
    for (int y = 1; y < height - 1; ++y)
        for (int x = width / 4; x < width / 2; ++x)
            bitmap.row(y)[x] = x < width * 3 / 8 ? 0xFF000000 | static_cast<std::uint32_t>(x * 40503u + y * 977u) : 0;
    return bitmap;
}

/// A part off the corner, parts narrower than four pixels and the whole screen, so that where a part starts and ends
/// counts.
const std::vector<PixelRect> kParts{{37, 51, 23, 17}, {58, 30, 3, 140}, {1, 0, 1, 200}, kScreen};

/// Checks that `warpOnto` lays each pixel of `source` placed so onto the screen as the test of each pixel does, in
/// each of the parts, in each width of lanes that the processor has.
void expectLaidAsEachPixel(const Bitmap& source, const Placement& placement,
                           const std::vector<PixelRect>& parts = kParts) {
    const Transform screenToSource = Transform::placing(placement.position, {source.width / 2.0f, source.height / 2.0f},
                                                        placement.scale, placement.rotation)
                                         .inverse();
    const auto size = static_cast<std::size_t>(kScreen.width) * kScreen.height;
    std::vector<std::uint32_t> samples(size);
    warpEachPixel(source, screenToSource, kScreen, samples.data(), kScreen.width, true);
    const std::vector<std::uint32_t> screen = madeUpScreen(size);
    for (const PixelRect& part : parts)
        for (const WarpLanes lanes : lanesHere())
            for (const Paint& paint : kPaints) {
                std::vector<std::uint32_t> laid = screen;
                warpOnto(source, screenToSource, kScreen, part, paint,
                         &laid[std::size_t(part.y) * kScreen.width + part.x], kScreen.width, lanes);
                for (int y = 0; y < kScreen.height; ++y)
                    for (int x = 0; x < kScreen.width; ++x) {
                        const std::size_t at = static_cast<std::size_t>(y) * kScreen.width + x;
                        const bool inPart =
                            x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
                        ASSERT_EQ(laid[at], inPart ? laidOnePixel(screen[at], samples[at], paint) : screen[at])
                            << placement.name << " at (" << x << ", " << y << "), paint " << int(paint.color.r) << " "
                            << int(paint.color.a) << ", lanes " << static_cast<int>(lanes);
                    }
            }
}

TEST_P(Warp, LaidOntoTheScreenItMixesEachPixelAsTheTestOfEachPixelDoes) {
    expectLaidAsEachPixel(patterned(34, 22), GetParam());
}

/// Has the drawing use the narrower lanes while it lives, where the processor has wider ones.
struct NarrowLanes {
    NarrowLanes() { wide::use(false); }
    ~NarrowLanes() { wide::use(true); }
    NarrowLanes(const NarrowLanes&) = delete;
    NarrowLanes& operator=(const NarrowLanes&) = delete;
};

TEST_P(Warp, InTheLanesOfEveryWidthItLaysLongOpaqueAndClearRunsAsTheTestOfEachPixelDoes) {
    const Bitmap source = withRuns(71, 22);
    expectLaidAsEachPixel(source, GetParam());
    const NarrowLanes narrow;
    expectLaidAsEachPixel(source, GetParam());
}

TEST(WarpLanes, RowsOfEveryLengthCutAtBothEndsAreLaidAsTheTestOfEachPixelDoes) {
    // Parts of every width up to past sixteen, which cut each row of a turned picture at both ends, so that the
    // pixels taken eight at a time stop short of it by every count and the rest is taken four, two and one at a time;
    // at a turn that makes the picture's rows start at every place, and a grown one whose rows are long.
    std::vector<PixelRect> parts;
    for (int width = 1; width <= 19; ++width)
        parts.push_back({52 - width / 3, 78, width, 44});
    const Bitmap source = withRuns(71, 22);
    for (const Placement& placement :
         {Placement{"turned", {60.3f, 99.6f}, {1.2f, 1.4f}, 21}, Placement{"grown", {59.8f, 100.2f}, {3.1f, 2.2f}, -8}})
        expectLaidAsEachPixel(source, placement, parts);
}

INSTANTIATE_TEST_SUITE_P(Placements, Warp, ::testing::ValuesIn(kPlacements), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST(WarpLanes, PicturesAtTheLimitOfTheirLanesAreLaidAsTheTestOfEachPixelDoes) {
    // The coordinates inside a picture narrower and lower than 32768 pixels fit 16-bit halves; a picture that does
    // not is taken two pixels at a time. Each is seen near its far corner, where the coordinates are largest.
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{32767, 40}, Size{32768, 40}, Size{40, 32767}, Size{40, 32768}}) {
        const Bitmap source = patterned(size.width, size.height);
        const Vec2 corner{static_cast<float>(size.width - 25), static_cast<float>(size.height - 15)};
        const Transform screenToSource = Transform::placing({60, 100}, corner, {1.4f, 1.4f}, 33).inverse();
        const auto pixels = static_cast<std::size_t>(kScreen.width) * kScreen.height;
        std::vector<std::uint32_t> samples(pixels);
        warpEachPixel(source, screenToSource, kScreen, samples.data(), kScreen.width, true);
        ASSERT_GT(std::ranges::count_if(samples, [](std::uint32_t pixel) { return pixel != 0; }), 1000);
        std::vector<std::uint32_t> screen(pixels, 0xFF102030);
        std::vector<std::uint32_t> wanted(pixels);
        std::ranges::transform(screen, samples, wanted.begin(), [](std::uint32_t under, std::uint32_t sample) {
            return laidOnePixel(under, sample, {kWhite});
        });
        for (const WarpLanes lanes : lanesHere()) {
            std::vector<std::uint32_t> laid = screen;
            warpOnto(source, screenToSource, kScreen, kScreen, {kWhite}, laid.data(), kScreen.width, lanes);
            EXPECT_TRUE(laid == wanted) << size.width << " x " << size.height << ", lanes " << static_cast<int>(lanes);
        }
    }
}

TEST(Fill, LaysItsColourOverEachPixelOfTheBoxAsTheTestOfEachPixelDoesAndNothingElse) {
    constexpr int kStride = 21;
    constexpr int kRows = 3;
    std::vector<std::uint32_t> screen(static_cast<std::size_t>(kStride) * (kRows + 1));
    for (std::size_t index = 0; index < screen.size(); ++index)
        screen[index] = static_cast<std::uint32_t>(index * 2654435761u) | (index % 2 == 0 ? 0xFF000000 : 0);
    const Color colors[] = {{0, 0, 0, 160}, {255, 255, 255, 1}, {200, 90, 30, 184}, {12, 250, 60, 254}, {9, 8, 7, 0}};
    for (const Color& color : colors) {
        const std::uint32_t over = premultiplied(std::uint32_t{color.a} << 24 | std::uint32_t{color.r} << 16 |
                                                 std::uint32_t{color.g} << 8 | color.b);
        // Widths on either side of the pixels taken four and eight at a time, in the lanes of every width.
        for (int width = 0; width <= 19; ++width)
            for (const bool narrow : {false, true}) {
                wide::use(!narrow);
                std::vector<std::uint32_t> laid = screen;
                fillOnto(color, width, kRows, laid.data() + 1, kStride);
                for (std::size_t at = 0; at < screen.size(); ++at) {
                    const int x = static_cast<int>(at) % kStride - 1;
                    const bool inBox = x >= 0 && x < width && static_cast<int>(at) / kStride < kRows;
                    ASSERT_EQ(laid[at], inBox && color.a > 0 ? laidOnePixel(screen[at], over, {kWhite}) : screen[at])
                        << "width " << width << ", alpha " << int(color.a) << ", pixel " << at
                        << (narrow ? ", narrow lanes" : "");
                }
            }
    }
    wide::use(true);
}

TEST(Lay, InTheLanesOfEveryWidthAPictureAsLargeAsItIsLaysEachPixelAsTheTestOfEachPixelDoesAndNothingElse) {
    const Bitmap picture = withRuns(75, 6);
    // Rows short of a pixel taken at once, and long ones starting anywhere: the last pixels are laid one at a time.
    const PixelRect froms[] = {{1, 1, 3, 4}, {0, 0, 75, 6}, {5, 2, 62, 3}, {19, 1, 9, 2}};
    constexpr int kStride = 80;
    const std::vector<std::uint32_t> screen = madeUpScreen(std::size_t{kStride} * 7);
    for (const bool narrow : {false, true}) {
        wide::use(!narrow);
        for (const PixelRect& from : froms)
            for (const Paint& paint : kPaints) {
                std::vector<std::uint32_t> laid = screen;
                layOnto(picture, false, from, paint, laid.data() + kStride + 2, kStride);
                for (std::size_t at = 0; at < screen.size(); ++at) {
                    const int x = static_cast<int>(at % kStride) - 2;
                    const int y = static_cast<int>(at / kStride) - 1;
                    const bool inside = x >= 0 && x < from.width && y >= 0 && y < from.height;
                    ASSERT_EQ(laid[at], inside ? laidOnePixel(screen[at], picture.row(from.y + y)[from.x + x], paint)
                                               : screen[at])
                        << (narrow ? "narrow" : "widest") << " lanes, " << from.width << " x " << from.height
                        << " from (" << from.x << ", " << from.y << "), paint " << int(paint.color.r) << " "
                        << int(paint.color.a) << ", pixel (" << x << ", " << y << ")";
                }
            }
    }
    wide::use(true);
}

TEST(WarpSpan, ShowsThePictureWhereItLandsAndNothingElse) {
    // An upright copy at (10, 20): inside it the source's own pixels, around it nothing.
    const Bitmap source = patterned(34, 22);
    const Transform screenToSource = Transform::translation({-10, -20});
    std::vector<std::uint32_t> out(static_cast<std::size_t>(kScreen.width) * kScreen.height, 0xDEADBEEF);
    warp(source, screenToSource, kScreen, out.data(), kScreen.width);
    const auto at = [&](int x, int y) { return out[static_cast<std::size_t>(y) * kScreen.width + x]; };
    EXPECT_EQ(at(16, 25), unpremultiplied(source.row(5)[6]));
    EXPECT_EQ(at(10 + 31, 20 + 20), unpremultiplied(source.row(20)[31]));
    EXPECT_EQ(at(9, 25), 0u);
    EXPECT_EQ(at(15, 19), 0u);
    EXPECT_EQ(at(10 + 33, 25), 0u);
    EXPECT_EQ(at(119, 199), 0u);
    EXPECT_GT(std::ranges::count_if(out, [](std::uint32_t pixel) { return pixel != 0; }), 32 * 20 / 2);
}

TEST(WarpSpan, TakesInTheLastPlaceInsideThePictureToTheBit) {
    // Upright and mirrored, each a 65536th of a pixel off whole pixels, so that one column or row of the screen
    // samples the picture exactly at the last place before its last column or row, forwards and backwards.
    constexpr float kLess = 1.0f / 65536;
    const Bitmap source = patterned(34, 22);
    const Transform screenToSource[] = {{1, 0, 0, 1, -10 - kLess, -20},
                                        {-1, 0, 0, 1, 60 - kLess, -20},
                                        {1, 0, 0, 1, -10, -20 - kLess},
                                        {1, 0, 0, -1, -10, 60 - kLess}};
    for (const Transform& transform : screenToSource) {
        const auto size = static_cast<std::size_t>(kScreen.width) * kScreen.height;
        std::vector<std::uint32_t> fast(size, 0xDEADBEEF);
        std::vector<std::uint32_t> plain(size, 0xDEADBEEF);
        warp(source, transform, kScreen, fast.data(), kScreen.width);
        warpEachPixel(source, transform, kScreen, plain.data(), kScreen.width);
        EXPECT_TRUE(fast == plain) << transform.a << " " << transform.d << " " << transform.tx << " " << transform.ty;
    }
}

} // namespace
} // namespace vork::test
