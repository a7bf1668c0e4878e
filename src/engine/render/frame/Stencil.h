#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"

#include <unordered_map>

namespace vork {

/// Rectangles of the screen that do not overlap.
using Region = std::vector<PixelRect>;

Region intersection(const Region& a, const Region& b);

/// Sums up what the clip's stencil draws: equal while its shape stays the same.
std::uint64_t fingerprintOf(const Clip& clip);

/// Turns stencils into regions. Clipping by rectangles works on every renderer, with no blend mode of its own.
class StencilRegions {
public:
    /// Where drawing shows under a clip that has a stencil.
    const Region& of(const Clip& clip, const Transform& worldToScreen, const PixelRect& screen);

private:
    std::unordered_map<std::uint64_t, Region> recent;
};

} // namespace vork
