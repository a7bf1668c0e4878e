#pragma once

#include "engine/render/frame/Stencil.h"

#include <cstdint>

namespace vork {

/// Knows where a drawing leaves nothing of what lies below it.
class Covers {
public:
    virtual ~Covers() = default;
    /// The parts of the screen that the image drawn upright by `toScreen` covers whole, drawn as it is and unclipped;
    /// empty when none or not known.
    virtual OpaqueCross coverOf(const Image& image, const Transform& toScreen) const = 0;
    /// How far from its middle, in its own units, the image can colour a pixel when it is sampled, whatever its turn;
    /// 0 when not known.
    virtual float reachOf(const Image& image) const = 0;
};

/// A picture that a frame drew as a stand-in, because its size on the screen was still changing: its box, and which
/// of the frame's calls to draw or fill, counted from 0, drew it. The next frame draws it again as it is meant to look.
struct StandIn {
    PixelRect box;
    std::size_t call;
};

/// What one frame draws, as a fingerprint and a box on the screen for each picture and fill, in drawing order. Two
/// sketches tell which parts of the screen can have changed between their frames: every pixel outside those parts
/// is covered by the same drawings, in the same order, with the same clips.
class FrameSketch : public Canvas {
public:
    FrameSketch() = default;
    /// With `covers`, what of a change lies beneath a drawing that covers it, the same in both frames, does not
    /// count.
    FrameSketch(const Transform& worldToScreen, const PixelRect& screen, const Covers* covers = nullptr)
        : worldToScreen(worldToScreen), screen(screen), clipped(screen), covers(covers) {}

    /// Starts over as a sketch just made with these, on the room of the drawings that it held.
    void restart(const Transform& worldToScreen, const PixelRect& screen, const Covers* covers = nullptr);

    void draw(const Image& image, const Transform& toWorld, const Paint& paint) override;
    void fill(const Rect& world, Color color) override;
    void setClips(const std::vector<Clip>& clips) override;

    /// The parts of the screen that can differ from the frame of `before`, as rectangles that do not overlap, with
    /// those of the stand-ins that `before` drew, where they show.
    Region changesSince(const FrameSketch& before, const std::vector<StandIn>& standIns = {}) const;
    std::size_t drawings() const { return marks.size(); }
    /// Whether one of the drawings from the `first` on leaves nothing of the screen showing.
    bool hidesScreenFrom(std::size_t first) const;
    /// How many of the frame's first calls to draw or fill, counted whether they draw or not, drew as those of
    /// `before` did and in the same order: the pixels that they leave are the same in both frames.
    std::size_t steadyCalls(const FrameSketch& before) const;
    /// Whether the frame's first `count` calls drew as the first `count` of `other` did.
    bool startsAs(const FrameSketch& other, std::size_t count) const;

    /// A drawing of the frame that leaves nothing of what lies beneath `box`, and which of the frame's calls to draw
    /// or fill, counted from 0, made it.
    struct Covering {
        PixelRect box;
        std::size_t call;
    };
    /// The frame's coverings, in the order of their calls.
    std::vector<Covering> coverings() const;

private:
    struct Mark {
        std::uint64_t print;
        PixelRect box;
        /// What of the screen it leaves nothing of; it follows from the print and the box.
        OpaqueCross cover;
        /// Which of the frame's calls to draw or fill, counted from 0, made it.
        std::size_t call;
        bool operator==(const Mark& other) const { return print == other.print && box == other.box; }
    };

    void note(std::uint64_t print, const PixelRect& box, const OpaqueCross& cover = {});

    Transform worldToScreen;
    PixelRect screen;
    /// Where the clips in force let drawing through, at most.
    PixelRect clipped;
    std::uint64_t clipPrint = 0;
    /// The calls to draw and fill so far, counted whether they draw or not.
    std::size_t calls = 0;
    /// Whether a clip in force has the shape of a picture.
    bool stencilled = false;
    const Covers* covers;
    std::vector<Mark> marks;
};

/// Adds what of `box` lies outside `cover`, as up to four rectangles that do not overlap: the bands above and below
/// the cover, across the box, and the parts beside it, between them. A panel in the middle of a large change leaves a
/// frame around it.
void addOutside(const PixelRect& box, const PixelRect& cover, std::vector<PixelRect>& into);
/// Leaves in `pieces` what of them lies outside `cover`; `spare` is room to work in, and is left holding anything.
void cutAway(std::vector<PixelRect>& pieces, const PixelRect& cover, std::vector<PixelRect>& spare);
/// Cuts `pieces` away by the box of each of the covers in [first, last) that `cuts` picks, in turn, until none is left
/// or they are more than `most`: beyond that the rest is left uncut, drawn or copied though covered.
template <class Covers, class Cuts>
void cutAwayEach(std::vector<PixelRect>& pieces, Covers first, Covers last, Cuts cuts, std::size_t most,
                 std::vector<PixelRect>& spare) {
    for (; first != last && !pieces.empty() && pieces.size() <= most; ++first)
        if (cuts(*first))
            cutAway(pieces, first->box, spare);
}
/// Rectangles that do not overlap and cover the same pixels as `boxes`, and perhaps a few more: overlapping ones whose
/// box around both takes in no more pixels that neither holds than the smaller holds, and touching ones that the box
/// around both fills, are joined into that box; of two others that overlap, one keeps only what lies outside the other.
Region joined(std::vector<PixelRect> boxes);
/// At most `most` rectangles that do not overlap and cover the pixels of `region`, and a few more: those that waste
/// the fewest pixels are joined into the box around them.
Region fewest(Region region, std::size_t most);
/// How many pixels the rectangles cover, if they do not overlap.
long long areaOf(const Region& region);

} // namespace vork
