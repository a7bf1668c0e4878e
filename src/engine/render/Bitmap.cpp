#include "engine/render/Bitmap.h"

#include "engine/base/Parallel.h"
#include "engine/render/PixelMath.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vork {
namespace {

/// Which source pixels make up each pixel of a resized row or column.
class Filter {
public:
    Filter(int from, int to) {
        // Each output pixel averages a window of the source: its own footprint, but never less than one pixel.
        const double ratio = static_cast<double>(from) / to;
        const double window = std::max(ratio, 1.0);
        for (int i = 0; i < to; ++i) {
            const double start = std::clamp((i + 0.5) * ratio - window / 2, 0.0, std::max(from - window, 0.0));
            starts.push_back(taps.size());
            unsigned given = 0;
            for (int source = static_cast<int>(start); given < 256; ++source) {
                const double covered = std::min((source + 1 - start) / window, 1.0);
                const auto total = source >= from - 1 ? 256u : static_cast<unsigned>(std::lround(covered * 256));
                taps.push_back({source, total - given});
                given = total;
            }
        }
        starts.push_back(taps.size());
    }

    template <class Use>
    void forEachTap(int index, Use use) const {
        for (std::size_t tap = starts[index]; tap < starts[index + 1]; ++tap)
            use(taps[tap].source, taps[tap].weight);
    }
    int tapCount(int index) const { return static_cast<int>(starts[index + 1] - starts[index]); }
    /// The source pixel and the weight of a tap of pixel `index`; past its last tap, its last source, weighing nothing.
    std::pair<int, unsigned> tap(int index, int number) const {
        const std::size_t at = starts[index] + static_cast<std::size_t>(number);
        return at < starts[index + 1] ? std::pair{taps[at].source, taps[at].weight}
                                      : std::pair{taps[starts[index + 1] - 1].source, 0u};
    }
    /// The first source pixel that those from `first` up to `end` read, and one past the last.
    std::pair<int, int> sources(int first, int end) const {
        return {taps[starts[first]].source, taps[starts[end] - 1].source + 1};
    }

private:
    struct Tap {
        int source;
        unsigned weight;
    };

    std::vector<Tap> taps;
    std::vector<std::size_t> starts;
};

/// Source and result pixels together, from which resizing is shared among threads.
constexpr std::size_t kPixelsWorthSharing = std::size_t{1} << 18;
/// The bands of rows that a shared resize is cut into: a few more than threads, so that none waits long for another.
constexpr int kBands = 8;
/// How many rows of the result a picture held in another form is made into 32-bit pixels for at a time.
constexpr int kRowsMadeAtOnce = 8;

/// Rows of pixels in memory: the start of the row numbered `from`, the distance from one to the next and how many
/// pixels each has.
struct Rows {
    const Pixel* first;
    int stride;
    int count;
    int from = 0;

    const Pixel* row(int number) const { return first + static_cast<std::ptrdiff_t>(number - from) * stride; }
};

/// One resized row: the source rows that the filter names for it, weighed and summed. The channels of four pixels
/// go side by side, one to each 16-bit lane; each lane sums to at most 255 * 256 + 128, as each channel of
/// `PixelSum` does, so both round alike and give the same pixels.
void mixRows(const Filter& down, int index, const Rows& rows, Pixel* out, bool atOnce) {
    int x = 0;
#if defined(__SSE2__)
    if (atOnce) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(0x80);
        for (; x + 4 <= rows.count; x += 4) {
            __m128i low = half;
            __m128i high = half;
            down.forEachTap(index, [&](int source, unsigned weight) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows.row(source) + x));
                const __m128i share = _mm_set1_epi16(static_cast<short>(weight));
                low = _mm_add_epi16(low, _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), share));
                high = _mm_add_epi16(high, _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), share));
            });
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8)));
        }
    }
#endif
    for (; x < rows.count; ++x) {
        PixelSum sum;
        down.forEachTap(index, [&](int source, unsigned weight) { sum.add(rows.row(source)[x], weight); });
        out[x] = sum.result();
    }
}

/// The taps of two neighbouring pixels of a resized row side by side, for mixing both at once: each names a source
/// pixel for either and the weights of both, four 16-bit lanes each. The shorter list is padded with taps that weigh
/// nothing.
class TapPairs {
public:
    struct Pair {
        int first;
        int second;
        std::array<std::int16_t, 8> weights;
    };

    TapPairs(const Filter& filter, int count) {
        for (int x = 0; x + 1 < count; x += 2) {
            starts.push_back(pairs.size());
            for (int tap = 0; tap < std::max(filter.tapCount(x), filter.tapCount(x + 1)); ++tap) {
                const auto [first, firstWeight] = filter.tap(x, tap);
                const auto [second, secondWeight] = filter.tap(x + 1, tap);
                const auto a = static_cast<std::int16_t>(firstWeight);
                const auto b = static_cast<std::int16_t>(secondWeight);
                pairs.push_back({first, second, {a, a, a, a, b, b, b, b}});
            }
        }
        starts.push_back(pairs.size());
    }

    template <class Use>
    void forEachPair(int index, Use use) const {
        for (std::size_t pair = starts[index]; pair < starts[index + 1]; ++pair)
            use(pairs[pair]);
    }

private:
    std::vector<Pair> pairs;
    std::vector<std::size_t> starts;
};

/// A row resized across: each pixel the sum of the source pixels that the filter names for it, weighed; two at a
/// time where `pairs` are given.
void mixColumns(const Filter& across, const TapPairs* pairs, const Pixel* line, int count, Pixel* out, bool atOnce) {
    int x = 0;
#if defined(__SSE2__)
    if (atOnce) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i half = _mm_set1_epi16(0x80);
        for (; pairs && x + 2 <= count; x += 2) {
            __m128i sum = half;
            pairs->forEachPair(x / 2, [&](const TapPairs::Pair& pair) {
                const __m128i both = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(line[pair.first])),
                                                        _mm_cvtsi32_si128(static_cast<int>(line[pair.second])));
                const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair.weights.data()));
                sum = _mm_add_epi16(sum, _mm_mullo_epi16(_mm_unpacklo_epi8(both, zero), weights));
            });
            const __m128i mixed = _mm_srli_epi16(sum, 8);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(mixed, mixed));
        }
        for (; x < count; ++x) {
            __m128i sum = half;
            across.forEachTap(x, [&](int source, unsigned weight) {
                const __m128i pixel = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(line[source])), zero);
                sum = _mm_add_epi16(sum, _mm_mullo_epi16(pixel, _mm_set1_epi16(static_cast<short>(weight))));
            });
            const __m128i mixed = _mm_srli_epi16(sum, 8);
            out[x] = static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
        }
        return;
    }
#endif
    for (; x < count; ++x) {
        PixelSum sum;
        across.forEachTap(x, [&](int source, unsigned weight) { sum.add(line[source], weight); });
        out[x] = sum.result();
    }
}

/// Where a resize reads the part that it resizes: in memory, or made a few rows at a time.
struct Source {
    PixelRect part;
    const Pixel* corner = nullptr;
    int stride = 0;
    const RowMaker* make = nullptr;
};

/// One resize: its filters, and the rows of the result that it makes from the source, a band at a time.
class Resize {
public:
    Resize(const Source& source, Bitmap& result, bool atOnce) : source(source), result(result), atOnce(atOnce) {
        // A length that stays as it is needs no filter: each of its pixels would be its own source at full weight.
        if (source.part.width != result.width)
            across.emplace(source.part.width, result.width);
        if (source.part.height != result.height)
            down.emplace(source.part.height, result.height);
        if (across && atOnce)
            pairs.emplace(*across, result.width);
    }

    /// The rows of the result from `firstRow` up to `endRow`; the bands of one resize may be made side by side.
    void band(int firstRow, int endRow) const {
        const int width = source.part.width;
        // Rows that stay as they are across are made where they go.
        if (source.make && !down && !across) {
            (*source.make)(firstRow, endRow - firstRow, result.row(firstRow));
            return;
        }
        // The source rows are made for a few rows of the result at a time, into one small buffer, which stays in
        // the cache and among the memory in use; it is written whole before it is read, so it is not cleared first.
        const int step = source.make ? kRowsMadeAtOnce : std::max(endRow - firstRow, 1);
        std::unique_ptr<Pixel[]> made;
        if (source.make) {
            int most = 0;
            for (int y = firstRow; y < endRow; y += step) {
                const auto [from, end] = sourcesOf(y, std::min(y + step, endRow));
                most = std::max(most, end - from);
            }
            made = std::make_unique_for_overwrite<Pixel[]>(static_cast<std::size_t>(most) * width);
        }
        std::vector<Pixel> line(across && down ? width : 0);
        for (int y = firstRow; y < endRow; y += step) {
            const int endY = std::min(y + step, endRow);
            Rows rows{source.corner, source.stride, width};
            if (source.make) {
                const auto [from, end] = sourcesOf(y, endY);
                (*source.make)(from, end - from, made.get());
                rows = {made.get(), width, width, from};
            }
            mix(rows, y, endY, line);
        }
    }

private:
    /// The rows of the result from `firstRow` up to `endRow`, from the source rows that `rows` holds.
    void mix(const Rows& rows, int firstRow, int endRow, std::vector<Pixel>& line) const {
        for (int y = firstRow; y < endRow; ++y) {
            Pixel* const to = result.row(y);
            const Pixel* mixed = down ? nullptr : rows.row(y);
            if (down) {
                Pixel* const into = across ? line.data() : to;
                mixRows(*down, y, rows, into, atOnce);
                mixed = into;
            }
            if (across)
                mixColumns(*across, pairs ? &*pairs : nullptr, mixed, result.width, to, atOnce);
            else if (mixed != to)
                std::copy_n(mixed, result.width, to);
        }
    }

    /// The source rows that the rows of the result from `firstRow` up to `endRow` read.
    std::pair<int, int> sourcesOf(int firstRow, int endRow) const {
        return down ? down->sources(firstRow, endRow) : std::pair{firstRow, endRow};
    }

    const Source& source;
    Bitmap& result;
    bool atOnce;
    std::optional<Filter> across;
    std::optional<Filter> down;
    std::optional<TapPairs> pairs;
};

Bitmap resized(const Source& source, int newWidth, int newHeight, bool atOnce) {
    Bitmap result(newWidth, newHeight);
    const PixelRect& part = source.part;
    if (part.isEmpty() || result.pixels.empty())
        return result;
    const Resize resize(source, result, atOnce);
    // A large picture is resized a band of rows to each of a few threads; each row depends on the source alone.
    const std::size_t pixels = static_cast<std::size_t>(part.width) * part.height + result.pixels.size();
    const int bands = atOnce && pixels >= kPixelsWorthSharing ? kBands : 1;
    const int rowsPerBand = (newHeight + bands - 1) / bands;
    inParallel(static_cast<std::size_t>(bands), [&](std::size_t band) {
        const int first = static_cast<int>(band) * rowsPerBand;
        resize.band(first, std::min(first + rowsPerBand, newHeight));
    });
    return result;
}

Bitmap resized(const Bitmap& bitmap, const PixelRect& wanted, int newWidth, int newHeight, bool atOnce) {
    const PixelRect part = wanted.intersection(bitmap.area());
    const Pixel* corner = part.isEmpty() ? nullptr : bitmap.row(part.y) + part.x;
    return resized(Source{part, corner, bitmap.width}, newWidth, newHeight, atOnce);
}

/// A picture with a palette converts each colour once, not each pixel: most baked files have one.
Bitmap fromPalette(const SDL_Surface& surface) {
    const SDL_Palette& palette = *surface.format->palette;
    std::array<Pixel, 256> colours{};
    for (int index = 0; index < std::min(palette.ncolors, 256); ++index) {
        const SDL_Color& colour = palette.colors[index];
        colours[index] = premultiplied(std::uint32_t{colour.a} << 24 | std::uint32_t{colour.r} << 16 |
                                       std::uint32_t{colour.g} << 8 | colour.b);
    }
    // A keyed colour is left out, as a conversion to a format with alpha would leave it.
    auto& keyed = const_cast<SDL_Surface&>(surface);
    if (Uint32 key = 0; SDL_HasColorKey(&keyed) && SDL_GetColorKey(&keyed, &key) == 0 && key < colours.size())
        colours[key] = 0;
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        std::transform(line, line + bitmap.width, bitmap.row(y), [&](std::uint8_t index) { return colours[index]; });
    }
    return bitmap;
}

/// Most files are read with their channels in the opposite order; swapping two of them is cheaper than converting.
Bitmap fromSwapped(const SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * surface.pitch);
        std::transform(line, line + bitmap.width, bitmap.row(y), premultipliedFromAbgr);
    }
    return bitmap;
}

} // namespace

OpaqueCross OpaqueCross::movedWithin(int x, int y, const PixelRect& box) const {
    const auto moved = [&](const PixelRect& rect) {
        return rect.isEmpty() ? PixelRect{}
                              : PixelRect{rect.x + x, rect.y + y, rect.width, rect.height}.intersection(box);
    };
    return {moved(across), moved(upAndDown)};
}

Pixel premultiplied(std::uint32_t straight) {
    const std::uint32_t alpha = straight >> 24;
    return alpha == 255 ? straight : (scaled(straight, alpha + 1) & ~kAlpha) | alpha << 24;
}

Pixel premultipliedFromAbgr(std::uint32_t pixel) {
    return premultiplied((pixel & ~kEvenChannels) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16);
}

std::uint32_t unpremultiplied(Pixel pixel) {
    return straight(pixel);
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Bitmap Bitmap::from(SDL_Surface& surface) {
    if (SDL_MUSTLOCK(&surface) == 0 && surface.format->format == SDL_PIXELFORMAT_ABGR8888)
        return fromSwapped(surface);
    if (SDL_MUSTLOCK(&surface) == 0 && surface.format->format == SDL_PIXELFORMAT_INDEX8 && surface.format->palette)
        return fromPalette(surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted)
        return {};
    Bitmap bitmap(converted->w, converted->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* line = static_cast<const std::uint32_t*>(converted->pixels) + y * (converted->pitch / 4);
        std::transform(line, line + bitmap.width, bitmap.row(y), premultiplied);
    }
    SDL_FreeSurface(converted);
    return bitmap;
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel >= kAlpha; });
}

Bitmap Bitmap::resampled(const PixelRect& wanted, int newWidth, int newHeight) const {
    return resized(*this, wanted, newWidth, newHeight, true);
}

Bitmap Bitmap::resampledPlainly(const PixelRect& wanted, int newWidth, int newHeight) const {
    return resized(*this, wanted, newWidth, newHeight, false);
}

Bitmap resampledRows(const RowMaker& make, int width, int height, int newWidth, int newHeight) {
    return resized(Source{.part = {0, 0, width, height}, .make = &make}, newWidth, newHeight, true);
}

void Bitmap::paste(const Bitmap& top, int x, int y) {
    const PixelRect shared = area().intersection({x, y, top.width, top.height});
    if (shared.isEmpty())
        return;
    for (int line = shared.y; line < shared.y + shared.height; ++line)
        std::copy_n(top.row(line - y) + (shared.x - x), shared.width, row(line) + shared.x);
}

void Bitmap::overlay(const Bitmap& top, int x, int y) {
    const PixelRect shared = area().intersection({x, y, top.width, top.height});
    if (shared.isEmpty())
        return;
    for (int line = shared.y; line < shared.y + shared.height; ++line) {
        const Pixel* from = top.row(line - y) + (shared.x - x);
        Pixel* to = row(line) + shared.x;
        for (int i = 0; i < shared.width; ++i)
            to[i] = from[i] + scaled(to[i], 256 - (from[i] >> 24));
    }
}

} // namespace vork
