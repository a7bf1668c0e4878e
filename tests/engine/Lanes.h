#pragma once

#include "engine/render/frame/laying/Warp.h"

#include <vector>

namespace vork::test {

/// Every width of lanes that the drawing can take on this processor, the narrowest first.
inline std::vector<WarpLanes> lanesHere() {
    std::vector<WarpLanes> all;
    for (const WarpLanes lanes : {WarpLanes::One, WarpLanes::Sse2, WarpLanes::Avx2})
        if (lanes <= widestWarpLanes())
            all.push_back(lanes);
    return all;
}

} // namespace vork::test
