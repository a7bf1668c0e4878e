/*
 * Makes images out of other images: a frame with a stretched middle, a rectangular part, a sector
 * of a turn. Each keeps a reference to its source and the few numbers of its recipe, and makes
 * pixels only in `render`, which has the source rendered first and then cuts or fades the result.
 * As a source may itself be derived, such images can be stacked.
 */
#include "engine/render/Image.h"

#include "engine/base/Hash.h"
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace vork {
namespace {

int pixelsOf(float length) {
    return static_cast<int>(std::lround(length));
}

/// An image made from another, which it needs at its own scale.
class Derived : public Image {
protected:
    // The base is initialised before the member, so the key is read before `source` is moved from.
    // Whatever changes the look must go into the size or the recipe, or different images would
    // share a key; the leading character keeps the kinds apart.
    Derived(ImageRef source, Size size, std::uint64_t recipe)
        : Image(size, hashOf(source->key(), size.width, size.height, recipe)), source(std::move(source)) {}

    Vec2 scaleFor(int width, int height) const {
        return {static_cast<float>(width) / size().width, static_cast<float>(height) / size().height};
    }
    void listFiles(std::vector<std::string>& files) const override { source->listFiles(files); }

    Bitmap renderSource(Vec2 scale) const {
        const Vec2 extent = source->size().at(scale);
        // At least one pixel each way, however thin the source becomes at this scale.
        return source->render(std::max(pixelsOf(extent.x), 1), std::max(pixelsOf(extent.y), 1));
    }

    ImageRef source;
};

class NineSlice : public Derived {
public:
    NineSlice(const ImageRef& picture, const Insets& corners, Size size)
        : Derived(picture, size, hashOf('9', corners.left, corners.top, corners.right, corners.bottom)),
          corners(corners) {}

    Bitmap render(int width, int height) const override {
        const Vec2 scale = scaleFor(width, height);
        const Bitmap whole = renderSource(scale);
        const int left = pixelsOf(corners.left * scale.x), right = pixelsOf(corners.right * scale.x);
        const int top = pixelsOf(corners.top * scale.y), bottom = pixelsOf(corners.bottom * scale.y);
        // The source keeps at least one pixel between its corners to stretch.
        const Cuts fromX = cuts(whole.width, left, right, 1), toX = cuts(width, left, right, 0);
        const Cuts fromY = cuts(whole.height, top, bottom, 1), toY = cuts(height, top, bottom, 0);

        Bitmap result(width, height);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const PixelRect from = cell(fromX, fromY, column, row), to = cell(toX, toY, column, row);
                result.paste(whole.resampled(from, to.width, to.height), to.x, to.y);
            }
        }
        return result;
    }

private:
    using Cuts = std::array<int, 4>;

    /// The edges of the three bands of a length; the outer two shrink together when they do not fit.
    static Cuts cuts(int length, int first, int last, int leastMiddle) {
        // `last` takes what the rounding of `first` leaves, so the two fill the room exactly.
        // Corners of 8 and 8 in a length of 10 that keeps 1 for the middle become 4 and 5, with
        // edges at 0, 4, 5 and 10; without that pixel they become 5 and 5.
        const int room = length - leastMiddle;
        if (first + last > room) {
            first = room * first / (first + last);
            last = room - first;
        }
        return {0, first, length - last, length};
    }
    static PixelRect cell(const Cuts& x, const Cuts& y, std::size_t column, std::size_t row) {
        return {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
    }

    Insets corners;
};

class Crop : public Derived {
public:
    Crop(const ImageRef& image, const Rect& area)
        : Derived(image, area.size(), hashOf('c', area.x, area.y)), area(area) {}

    Bitmap render(int width, int height) const override {
        // A sliver is rounded to very few pixels, which says little about its scale; its longer side says more.
        const Vec2 scale = scaleFor(width, height);
        // A part of 100 by 0.6 units drawn at 150 by 1 pixels has scales of 1.5 and about 1.67;
        // 1.5 is used for both axes, and `resampled` makes up the difference.
        const float even = width > height ? scale.x : scale.y;
        const Bitmap whole = renderSource({even, even});
        // The area counts upwards from the bottom, but bitmap rows run downwards from the top.
        const float fromTop = source->size().height - area.top();
        return whole.resampled(
            PixelRect::nearest({area.x * even, fromTop * even, area.width * even, area.height * even}), width, height);
    }

private:
    Rect area;
};

class Sector : public Derived {
public:
    Sector(const ImageRef& image, float share, bool clockwise)
        : Derived(image, image->size(), hashOf('s', share, clockwise)), share(share), clockwise(clockwise) {}

    Bitmap render(int width, int height) const override {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        Bitmap result = source->render(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // From the middle of the image to the pixel's centre, with y up. In a width of 4,
                // column 0 lies at -1.5.
                const Vec2 spoke =
                    Vec2{static_cast<float>(2 * x + 1 - width), static_cast<float>(height - 2 * y - 1)} / 2;
                // With x before y, the angle is 0 at 12 o'clock and grows clockwise; negating x
                // turns it the other way.
                const float angle = std::atan2(clockwise ? spoke.x : -spoke.x, spoke.y);
                // The distance along the arc to the closing edge, in pixels, which softens that
                // edge over about one pixel. A pixel centred right on it has 0 here, so a coverage
                // of 0.5 and a factor of 128.
                const float pixelsInside = (share * kTurn - (angle < 0 ? angle + kTurn : angle)) * spoke.length();
                const float coverage = std::clamp(pixelsInside + 0.5f, 0.0f, 1.0f);
                // Scales alpha along with the colours, so the pixel stays premultiplied; a factor
                // of 256 leaves it unchanged.
                result.row(y)[x] = scaled(result.row(y)[x], static_cast<unsigned>(coverage * 256));
            }
        }
        return result;
    }

private:
    float share;
    bool clockwise;
};

} // namespace

ImageRef nineSliced(const ImageRef& picture, const Insets& corners, Size size) {
    return std::make_shared<NineSlice>(picture, corners, size);
}

ImageRef cropped(const ImageRef& image, const Rect& area) {
    return std::make_shared<Crop>(image, area);
}

ImageRef sector(const ImageRef& image, float share, bool clockwise) {
    // From a full turn on, the image itself is returned and keeps its own key.
    return share >= 1 ? image : std::make_shared<Sector>(image, share, clockwise);
}

} // namespace vork
