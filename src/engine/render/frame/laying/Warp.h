#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"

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
/// The pixels of `part` that `warpPart` gives, in the paint's colour and opacity, laid over (or, with additive paint,
/// added to) the screen's pixels at `target`, which stands for the part. Those pixels are 0x??RRGGBB, their top byte
/// kept as it is; where the picture is clear they are left alone.
void warpOnto(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              const Paint& paint, std::uint32_t* target, int targetStride);
/// How many pixels `warpOnto` mixes at once: one at a time on any processor, or in the 128-bit lanes of SSE2 or the
/// 256-bit lanes of AVX2. All give the same pixels.
enum class WarpLanes { One, Sse2, Avx2 };
/// The widest lanes that this processor has, which `warpOnto` takes.
WarpLanes widestWarpLanes();
/// The lanes that the drawing takes: the widest, unless a test has asked the wide laying for the narrower ones.
WarpLanes lanesInUse();
/// `warpOnto` in the lanes given, which must be no wider than `widestWarpLanes()`.
void warpOnto(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, const PixelRect& part,
              const Paint& paint, std::uint32_t* target, int targetStride, WarpLanes lanes);
/// The same picture as `warp`, testing each pixel of the area on its own and mixing a channel at a time: slower, and
/// the measure that `warp` must match to the bit. With `premultiplied`, the samples are given as they are mixed.
void warpEachPixel(const Bitmap& source, const Transform& screenToSource, const PixelRect& area, std::uint32_t* out,
                   int outStride, bool premultiplied = false);

} // namespace vork
