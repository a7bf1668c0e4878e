#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>

namespace vork {

/// Fills `out`, which stands for `area` of the screen, with `source` seen through `screenToSource`, as straight alpha.
/// The source must have a transparent border of one pixel.
void warp(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
          int outStride);
/// The pixels of `part`, which lies within `area`, exactly as `warp` of the whole area gives them; `out` stands for
/// the part.
void warpPart(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              std::uint32_t* out, int outStride);
/// The same picture as `warp`, testing each pixel of the area on its own and mixing a channel at a time: slower, and
/// the measure that `warp` must match to the bit.
void warpEachPixel(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
                   int outStride);

} // namespace vork
