#pragma once

#include "engine/render/Stencil.h"

#include <cstdint>

namespace vork {

/// What one frame draws, as a fingerprint and a box on the screen for each picture and fill, in drawing order. Two
/// sketches tell which parts of the screen can have changed between their frames: every pixel outside those parts
/// is covered by the same drawings, in the same order, with the same clips.
class FrameSketch : public Canvas {
public:
    FrameSketch() = default;
    FrameSketch(const Transform& worldToScreen, const PixelRect& screen)
        : worldToScreen(worldToScreen), screen(screen), clipped(screen) {}

    void draw(const Image& image, const Transform& toWorld, const Paint& paint) override;
    void fill(const Rect& world, Color color) override;
    void setClips(const std::vector<Clip>& clips) override;

    /// The parts of the screen that can differ from the frame of `before`, as rectangles that do not overlap.
    Region changesSince(const FrameSketch& before) const;
    std::size_t drawings() const { return marks.size(); }

private:
    struct Mark {
        std::uint64_t print;
        PixelRect box;
        bool operator==(const Mark&) const = default;
    };

    void note(std::uint64_t print, const PixelRect& box);

    Transform worldToScreen;
    PixelRect screen;
    /// Where the clips in force let drawing through, at most.
    PixelRect clipped;
    std::uint64_t clipPrint = 0;
    std::vector<Mark> marks;
};

/// Rectangles that do not overlap and cover the same pixels as `boxes`, and perhaps a few more: overlapping or
/// touching ones are joined into the box around them.
Region joined(std::vector<PixelRect> boxes);
/// How many pixels the rectangles cover, if they do not overlap.
long long areaOf(const Region& region);

} // namespace vork
