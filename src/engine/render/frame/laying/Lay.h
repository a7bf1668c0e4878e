#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"

#include <cstdint>

namespace vork {

/// The pixels of `picture` (premultiplied) inside `from`, upright and as large as they are, laid in the paint's
/// colour, opacity and blend onto the screen's pixels at `target`, which stands for the top left one of `from`. The
/// screen's pixels are 0x??RRGGBB and keep their top byte, unless the picture is `opaque` and drawn as it is: it is
/// then copied whole. Where the picture is clear they are left alone.
void layOnto(const Bitmap& picture, bool opaque, const PixelRect& from, const Paint& paint, std::uint32_t* target,
             int targetStride);
/// A colour laid over `width` x `height` of the screen's pixels at `target`, as a picture of that colour would be.
void fillOnto(Color color, int width, int height, std::uint32_t* target, int targetStride);

} // namespace vork
