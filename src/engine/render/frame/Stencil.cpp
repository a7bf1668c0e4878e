/*
 * Turns a clip's stencil into the screen rectangles where drawing shows, and sums a stencil up as
 * a hash. For both, the stencil's `DrawList` is replayed on a small canvas that draws nothing: one
 * chains a hash over the drawings, the other marks pixels in a byte mask, which is then read off
 * as rectangles. The hash goes into the key of a small cache, so the mask is rasterized only when
 * no region is kept under that key.
 */
#include "engine/render/frame/Stencil.h"

#include "engine/base/Hash.h"
#include "engine/scene/DrawList.h"

#include <algorithm>

namespace vork {
namespace {

constexpr std::size_t kRecentRegions = 8;

/// Sums up what a stencil draws, to tell whether it has changed.
class Fingerprint : public Canvas {
public:
    // The paint is left out because `Mask` ignores it too: a stencil that changes only its tint
    // keeps its hash and its region.
    void draw(const Image& image, const Transform& to, const Paint&) override {
        hash = hashOf(hash, image.key(), to.a, to.b, to.c, to.d, to.tx, to.ty);
    }
    void fill(const Rect& world, Color) override { hash = hashOf(hash, world.x, world.y, world.width, world.height); }
    void setClips(const std::vector<Clip>&) override {}

    std::uint64_t hash = 0;
};

/// The pixels of the screen that a stencil covers.
class Mask : public Canvas {
public:
    Mask(const Transform& worldToScreen, const PixelRect& screen, float threshold)
        : worldToScreen(worldToScreen), screen(screen), threshold(threshold),
          covered(static_cast<std::size_t>(screen.width) * screen.height) {}

    void draw(const Image& image, const Transform& toWorld, const Paint&) override {
        const Transform toScreen = worldToScreen * toWorld;
        const Rect box = toScreen.apply(Rect{0, 0, image.size().width, image.size().height});
        const PixelRect area = PixelRect::around(box).intersection(screen);
        if (area.isEmpty() || !toScreen.isInvertible())
            return;
        // Rendered at about its size on the screen, up to 1024 pixels a side; a larger picture is
        // sampled more coarsely.
        const PixelRect extent = PixelRect::around({0, 0, box.width, box.height}).intersection({0, 0, 1024, 1024});
        const Bitmap pixels = image.render(extent.width, extent.height);
        const Transform toImage = toScreen.inverse();
        cover(area, [&](int x, int y) {
            // Goes back from the middle of each screen pixel into the picture, so that turning or
            // stretching leaves no holes.
            const Vec2 point = toImage.apply(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float u = point.x / image.size().width * static_cast<float>(pixels.width);
            // Image y runs against the bitmap's rows: in an image 100 high rendered to 200 rows, y
            // = 25 reads row 150.
            const float v = (1 - point.y / image.size().height) * static_cast<float>(pixels.height);
            if (u < 0 || v < 0 || u >= static_cast<float>(pixels.width) || v >= static_cast<float>(pixels.height))
                return false;
            const Pixel pixel = pixels.row(static_cast<int>(v))[static_cast<int>(u)];
            // The alpha must exceed the threshold: at 0.5 the limit is 127.5, so 128 shows and 127
            // does not. From 1 up, the whole picture counts, clear pixels too.
            return threshold >= 1 || static_cast<float>(pixel >> 24) > threshold * 255;
        });
    }

    // Covers the whole rectangle, whatever the colour's alpha or the threshold.
    void fill(const Rect& world, Color) override {
        cover(PixelRect::nearest(worldToScreen.apply(world)).intersection(screen), [](int, int) { return true; });
    }

    void setClips(const std::vector<Clip>&) override {}

    /// The runs of each row that are covered (or are not), with equal rows joined.
    Region region(bool wanted) const {
        Region runs;
        for (int y = 0; y < screen.height;) {
            const auto row = rowAt(y);
            const auto end = row + screen.width;
            int rows = 1;
            while (y + rows < screen.height && std::equal(row, end, rowAt(y + rows)))
                ++rows;
            // `covered` must hold only 0 and 1 for this comparison with a bool to work. With the
            // screen at x = 10, three equal rows of 0 1 1 0 give one rectangle at x = 11, 2 wide
            // and 3 high.
            for (auto start = std::find(row, end, wanted); start != end;) {
                const auto stop = std::find(start, end, !wanted);
                runs.push_back(
                    {screen.x + static_cast<int>(start - row), screen.y + y, static_cast<int>(stop - start), rows});
                start = std::find(stop, end, wanted);
            }
            y += rows;
        }
        return runs;
    }

private:
    const std::uint8_t* rowAt(int y) const { return covered.data() + static_cast<std::size_t>(y) * screen.width; }

    // `area` must lie within `screen`, as the index is not checked. Marks are never taken back, so
    // drawings that overlap add up.
    template <class Test>
    void cover(const PixelRect& area, Test isCovered) {
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (isCovered(x, y))
                    covered[static_cast<std::size_t>(y - screen.y) * screen.width + (x - screen.x)] = 1;
    }

    Transform worldToScreen;
    PixelRect screen;
    float threshold;
    std::vector<std::uint8_t> covered;
};

} // namespace

// The pieces do not overlap as long as those within `a` and within `b` do not; empty when either
// is.
Region intersection(const Region& a, const Region& b) {
    Region shared;
    for (const PixelRect& first : a)
        for (const PixelRect& second : b)
            if (const PixelRect both = first.intersection(second); !both.isEmpty())
                shared.push_back(both);
    return shared;
}

std::uint64_t fingerprintOf(const Clip& clip) {
    DrawList list;
    list.visit(*clip.stencil, clip.stencilParentToWorld);
    Fingerprint print;
    list.drawOn(print);
    return print.hash;
}

const Region& StencilRegions::of(const Clip& clip, const Transform& worldToScreen, const PixelRect& screen) {
    const std::uint64_t key = hashOf(fingerprintOf(clip), clip.alphaThreshold, clip.inverted, screen.x, screen.y,
                                     screen.width, screen.height);
    if (const auto found = recent.find(key); found != recent.end())
        return found->second;

    DrawList list;
    list.visit(*clip.stencil, clip.stencilParentToWorld);

    // Clearing ends the life of every region handed out before, so a caller must not hold the
    // returned reference across a later call.
    if (recent.size() >= kRecentRegions)
        recent.clear();
    Mask mask(worldToScreen, screen, clip.alphaThreshold);
    list.drawOn(mask);
    return recent[key] = mask.region(!clip.inverted);
}

} // namespace vork
