#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

struct Bitmap;

/// Something that can be drawn: a picture, a stretched frame, a block of text. An image never changes and holds no
/// pixels; the renderer asks for them at the size it needs and keeps them under the image's key.
class Image {
public:
    virtual ~Image() = default;

    /// In design units.
    Size size() const { return designSize; }
    /// Equal for images that look the same.
    std::uint64_t key() const { return identity; }
    virtual Bitmap render(int width, int height) const = 0;
    /// Adds the picture files that `render` reads.
    virtual void listFiles(std::vector<std::string>& /*files*/) const {}

protected:
    Image(Size size, std::uint64_t key) : designSize(size), identity(key) {}

private:
    Size designSize;
    std::uint64_t identity;
};

using ImageRef = std::shared_ptr<const Image>;

enum class Blend { Normal, Additive };

/// The picture stretched to `size` with its four corners left as they are.
ImageRef nineSliced(const ImageRef& picture, const Insets& corners, Size size);
/// The part of the image inside `area`, which counts from its lower left corner.
ImageRef cropped(const ImageRef& image, const Rect& area);
/// The sector of the image from 12 o'clock over `share` (0 to 1) of a turn.
ImageRef sector(const ImageRef& image, float share, bool clockwise);

} // namespace vork
