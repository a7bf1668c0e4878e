#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Canvas.h"
#include "engine/render/frame/laying/Warp.h"

#include <cstdint>
#include <vector>

namespace vork {

/// A picture that turns about its own middle, at one size and in one place, frame after frame (rays turning behind a
/// result). The turned warp samples each of its pixels anew every frame; here the picture is resampled once by ring
/// and angle around its middle, and each pixel of the screen beneath it keeps its ring and angle, so that a frame at
/// a new turn is one lookup a pixel. A picture that repeats itself round its middle, as rays or a star do, keeps one
/// repeat, which stays in the processor's caches from one frame to the next, where a whole picture's worth of
/// lookups, scattered over it, would wait on memory more than the warp does. Only an untinted picture laid over,
/// turned and scaled alike both ways and not flipped, is taken, and only one small enough: anything else is the
/// warp's. One picture at a time is kept, and let go of after a frame drawn without it.
class Spin {
public:
    /// Whether `source`, which `toScreen` maps onto `screen`, turns about the middle where the same picture was drawn
    /// at the same size the frame before: then it is resampled, if it is not yet, and `drawOnto` draws it at this turn.
    /// `image` tells pictures apart.
    bool follows(std::uint64_t image, const Bitmap& source, const Transform& toScreen, const Paint& paint,
                 const PixelRect& screen);
    /// Lays `part` of the picture that `follows` took over the screen's pixels at `target`, which stands for the part.
    void drawOnto(const PixelRect& part, std::uint32_t* target, int targetStride) const;
    /// `drawOnto` in the lanes given, which must be no wider than `widestWarpLanes()`: all give the same pixels.
    void drawOnto(const PixelRect& part, std::uint32_t* target, int targetStride, WarpLanes lanes) const;
    /// Once a frame is drawn: lets go of the picture resampled if this frame did not draw it.
    void endFrame();
    /// The bytes that it holds.
    std::size_t bytes() const;
    /// How many times the picture held repeats itself round its middle, one repeat being kept; 0 when none is held.
    std::uint32_t repeatsHeld() const { return holding ? repeats : 0; }

    /// At most so many bytes are held for one picture; a larger one is left to the warp.
    static constexpr std::size_t kMostBytes = std::size_t{1} << 20;

private:
    /// Where and how large a picture is drawn, and which.
    struct Placing {
        std::uint64_t image = 0;
        const Pixel* pixels = nullptr;
        int width = 0;
        int height = 0;
        Vec2 middle;
        float scale = 0;
        PixelRect screen;

        bool sameAs(const Placing& other) const;
    };
    /// A picture drawn so, and its turn, a full turn being 65536.
    struct Seen {
        Placing placing;
        std::uint32_t turn = 0;
    };
    /// A row of the quarter of the screen below and right of the middle: how many of its pixels from the middle on
    /// lie within the picture's reach, and where their rings and angles start.
    struct Row {
        int length = 0;
        std::uint32_t at = 0;
    };

    bool resample(const Bitmap& source);
    /// Lays the pixels [begin, end) of a row of the screen, on one side of the middle and above or below it.
    template <bool kLeft, bool kAbove>
    void layRow(const Row& row, int begin, int end, std::uint32_t* line, WarpLanes lanes) const;
    /// Asks for the samples to be fetched into the processor's caches, in order. Between two frames the game rests,
    /// and whatever else runs meanwhile takes the caches: looked up one by one, scattered, the samples would then each
    /// wait on memory, where fetched in order they come many at once.
    void fetchAhead() const;
    void release();

    /// The pictures that `follows` was asked about last frame, and this frame, up to so many.
    static constexpr std::size_t kMostSeen = 8;
    std::vector<Seen> seenBefore;
    std::vector<Seen> seenNow;
    Placing held;
    bool holding = false;
    /// The last few pictures found too large to resample, for how little they repeat themselves.
    std::vector<Placing> refused;
    bool drawnThisFrame = false;
    /// The turn of this frame.
    std::uint32_t turn = 0;
    /// How many times the picture repeats itself in a turn.
    std::uint32_t repeats = 1;
    /// The samples of a ring within one repeat, 1 << `angleBits` of them.
    int angleBits = 0;
    /// The middle, on a corner or the centre of a pixel each way: the first column and row right of it and below it,
    /// and twice its place less one, which mirrors a column or row across it.
    int right = 0;
    int below = 0;
    int mirrorX = 0;
    int mirrorY = 0;
    /// The quarter's rows; the other three quarters mirror it.
    std::vector<Row> rows;
    /// For each pixel of the quarter within reach, its ring above and its angle in the low 16 bits, a quarter turn
    /// being 16384.
    std::vector<std::uint32_t> places;
    /// Ring after ring, premultiplied: the samples of one repeat, each at the middle of the angles that it stands for.
    std::vector<Pixel> samples;
};

} // namespace vork
