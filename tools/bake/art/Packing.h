#pragma once

#include "art/Bitmap.h"

namespace vork::bake {

struct Frame {
    std::string name;
    Area area;
    double density = 1;
    size_t origin = 0; ///< for the caller, to find the frame's pixels again
};

struct Page {
    std::string file;
    int width = 0, height = 0;
    std::vector<Frame> frames;
};

/// Places the frames, whose areas give their sizes, on pages of at most `side` pixels square. A frame that is too
/// large for that gets a page of its own.
std::vector<Page> packFrames(std::vector<Frame> frames, int side);

std::string writeFrameList(const std::vector<Page>& pages);

} // namespace vork::bake
