/*
 * Packs frames onto pages with stb_rect_pack and writes the result as XML. `packFrames` calls
 * `fillPage` until no frame is left; each call takes some frames out of the list and leaves the
 * others for the next page. The caller has to set `Page::file` before `writeFrameList`, which
 * prints it.
 */
#include "art/Packing.h"

#include <algorithm>
#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace vork::bake {
namespace {

/// Around each frame: its repeated edge, and one clear pixel.
constexpr int kBorder = 2;

// A frame of 100 by 50 in the slot at (0, 0) starts at (2, 2), and the page grows to 104 by 54. A
// page thus ends where its frames end and may be smaller than `side`.
void place(Page& page, Frame frame, int x, int y) {
    frame.area.x = x + kBorder;
    frame.area.y = y + kBorder;
    page.width = std::max(page.width, frame.area.x + frame.area.width + kBorder);
    page.height = std::max(page.height, frame.area.y + frame.area.height + kBorder);
    page.frames.push_back(std::move(frame));
}

/// Moves as many frames as fit, and at least one, to a new page.
Page fillPage(std::vector<Frame>& frames, int side) {
    std::vector<stbrp_rect> rects(frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        rects[i].w = frames[i].area.width + 2 * kBorder;
        rects[i].h = frames[i].area.height + 2 * kBorder;
    }
    stbrp_context context;
    // One node for each pixel of width lets stb pack without rounding widths up.
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&context, side, side, nodes.data(), side);
    stbrp_pack_rects(&context, rects.data(), int(rects.size()));

    Page page;
    std::vector<Frame> leftOver;
    // stb hands the rectangles back in their old order, so `rects[i]` still belongs to
    // `frames[i]`.
    for (size_t i = 0; i < frames.size(); ++i) {
        if (rects[i].was_packed)
            place(page, frames[i], rects[i].x, rects[i].y);
        else
            leftOver.push_back(frames[i]);
    }
    // Nothing fits only when each remaining frame is too large. Taking one regardless is what lets
    // the loop in `packFrames` end.
    if (page.frames.empty()) {
        place(page, leftOver.back(), 0, 0);
        leftOver.pop_back();
    }
    frames = std::move(leftOver);
    return page;
}

} // namespace

std::vector<Page> packFrames(std::vector<Frame> frames, int side) {
    std::vector<Page> pages;
    while (!frames.empty())
        pages.push_back(fillPage(frames, side));
    return pages;
}

std::string writeFrameList(const std::vector<Page>& pages) {
    std::string xml = "<frames>\n";
    for (const Page& page : pages) {
        xml += fmt::format("  <page file=\"{}\">\n", page.file);
        for (const auto& [name, area, density, origin] : page.frames)
            xml += fmt::format("    <frame name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" density=\"{}\"/>\n",
                               name, area.x, area.y, area.width, area.height, density);
        xml += "  </page>\n";
    }
    return xml + "</frames>\n";
}

} // namespace vork::bake
