#include "engine/render/frame/FrameSketch.h"

#include "engine/base/Hash.h"

#include <algorithm>
#include <cmath>

namespace vork {
namespace {

/// How far ahead the comparison looks for a drawing that was added or left out, before it gives up on the pair.
constexpr std::size_t kLookAhead = 16;
/// Smaller pictures are not asked whether they cover what lies below: they seldom hide a change whole, and asking
/// each of them every frame costs more than drawing the few changes that they would hide.
constexpr float kSmallestCover = 64;

bool overlapsOrTouches(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// One pixel more on each side: filtering may reach the pixels that a box only grazes.
PixelRect grown(const PixelRect& box) {
    return {box.x - 1, box.y - 1, box.width + 2, box.height + 2};
}

/// A drawing that differs between two frames, and where it comes in the order of its frame.
struct Change {
    PixelRect box;
    std::size_t at;
    bool inBefore;
};

/// A drawing that the two frames share and that leaves nothing of what lies below its box, with where it comes in
/// the order of each frame.
struct Cover {
    PixelRect box;
    std::size_t before;
    std::size_t now;
};

/// Two overlapping changes whose box around both would take in no more than this are joined, however small they are.
constexpr long long kLeastCutWaste = 64 * 64;
/// Cutting changes apart makes more of them: joining them stops cutting after this many steps for each.
constexpr std::size_t kMostCuttingSteps = 16;

/// Cutting a change stops at this many pieces: beyond it the rest is drawn though covered.
constexpr std::size_t kMostPieces = 16;
/// Room made at once for the changes between two frames: a frame at rest has a few, and more only grow it.
constexpr std::size_t kUsualChanges = 16;

long long areaOf(const PixelRect& box) {
    return static_cast<long long>(box.width) * box.height;
}

/// Two numbers in one word, so that a drawing's print mixes half as many words: every drawing of every frame has one.
std::uint64_t bothOf(float first, float second) {
    return bitsOf(first) | bitsOf(second) << 32;
}

} // namespace

void addOutside(const PixelRect& box, const PixelRect& cover, std::vector<PixelRect>& into) {
    const PixelRect under = box.intersection(cover);
    if (under.isEmpty()) {
        into.push_back(box);
        return;
    }
    const int right = box.x + box.width;
    const int bottom = box.y + box.height;
    const int underRight = under.x + under.width;
    const int underBottom = under.y + under.height;
    const auto keep = [&into](const PixelRect& piece) {
        if (!piece.isEmpty())
            into.push_back(piece);
    };
    keep({box.x, box.y, box.width, under.y - box.y});
    keep({box.x, underBottom, box.width, bottom - underBottom});
    keep({box.x, under.y, under.x - box.x, under.height});
    keep({underRight, under.y, right - underRight, under.height});
}

void cutAway(std::vector<PixelRect>& pieces, const PixelRect& cover, std::vector<PixelRect>& spare) {
    spare.clear();
    for (const PixelRect& piece : pieces)
        addOutside(piece, cover, spare);
    std::swap(pieces, spare);
}

namespace {

/// The boxes of the changes that can show on the screen: what of one a later drawing covers, in both frames, shows in
/// neither.
std::vector<PixelRect> shownOf(const std::vector<Change>& changes, const std::vector<Cover>& coverings,
                               const PixelRect& screen) {
    std::vector<PixelRect> shown;
    std::vector<PixelRect> pieces;
    std::vector<PixelRect> cut;
    shown.reserve(changes.size());
    for (const Change& change : changes) {
        const PixelRect box = change.box.intersection(screen);
        pieces.assign(1, box);
        // Every piece lies within the change's box: a cover beside it cuts nothing.
        const auto cuts = [&](const Cover& cover) {
            return (change.inBefore ? cover.before : cover.now) > change.at && !cover.box.intersection(box).isEmpty();
        };
        cutAwayEach(pieces, coverings.begin(), coverings.end(), cuts, kMostPieces, cut);
        for (const PixelRect& piece : pieces)
            if (!piece.isEmpty())
                shown.push_back(piece);
    }
    return shown;
}

/// Whether the box around both holds no pixel that neither does, or they overlap: joining two boxes that only touch
/// would otherwise give back what a cover took from the middle of a change.
bool worthJoining(const PixelRect& a, const PixelRect& b) {
    if (!overlapsOrTouches(a, b))
        return false;
    const PixelRect both = a.intersection(b);
    return !both.isEmpty() || areaOf(a.united(b)) == areaOf(a) + areaOf(b);
}

/// `joined`, or with `cutting` false, overlapping boxes always joined, so that each join leaves one box fewer.
Region joinedOrCut(std::vector<PixelRect> boxes, bool cutting) {
    Region result;
    result.reserve(boxes.size());
    std::size_t steps = kMostCuttingSteps * (boxes.size() + 1);
    while (!boxes.empty()) {
        cutting = cutting && --steps > 0;
        const PixelRect box = boxes.back();
        boxes.pop_back();
        const auto near = std::ranges::find_if(result, [&](const PixelRect& kept) { return worthJoining(kept, box); });
        if (near == result.end()) {
            result.push_back(box);
            continue;
        }
        const PixelRect kept = *near;
        const PixelRect around = kept.united(box);
        const long long waste = areaOf(around) - areaOf(kept) - areaOf(box) + areaOf(kept.intersection(box));
        if (!cutting || waste <= std::max(std::min(areaOf(kept), areaOf(box)), kLeastCutWaste)) {
            // Joining may make the box reach others already kept, so it is looked at again.
            result.erase(near);
            boxes.push_back(around);
        } else {
            // A small change that reaches into a large one, as a figure's edge into turning rays, would make their
            // box take in much that neither holds: only what of it lies outside the other is kept.
            addOutside(box, kept, boxes);
        }
    }
    return result;
}

} // namespace

void FrameSketch::note(std::uint64_t print, const PixelRect& box, const OpaqueCross& cover) {
    const PixelRect shown = box.intersection(clipped);
    if (!shown.isEmpty())
        marks.push_back({hashOf(print, clipPrint), shown,
                         stencilled || cover.isEmpty() ? OpaqueCross{} : cover.movedWithin(0, 0, clipped), calls - 1});
}

/// The box around where a turned image, mapped onto the screen by `map`, can colour a pixel: within its reach of its
/// middle, a circle however it turns, which leaves out the corners of a round picture's box.
PixelRect reached(const Rect& box, const Transform& map, Size size, float reach) {
    const PixelRect whole = PixelRect::around(box);
    if (reach <= 0)
        return whole;
    const Vec2 middle = map.apply(Vec2{size.width / 2, size.height / 2});
    const float across = reach * std::hypot(map.a, map.c);
    const float down = reach * std::hypot(map.b, map.d);
    return whole.intersection(PixelRect::around({middle.x - across, middle.y - down, 2 * across, 2 * down}));
}

void FrameSketch::draw(const Image& image, const Transform& toWorld, const Paint& paint) {
    ++calls;
    const Transform map = worldToScreen * toWorld;
    const Rect box = map.apply(Rect{0, 0, image.size().width, image.size().height});
    if (paint.color.a == 0 || !(box.width >= 0.25f && box.height >= 0.25f))
        return;
    const bool upright = isUpright(map);
    const PixelRect touched =
        grown(upright ? PixelRect::around(box) : reached(box, map, image.size(), covers ? covers->reachOf(image) : 0));
    // Most of a long list or map lies outside its clip.
    if (touched.intersection(clipped).isEmpty())
        return;
    const Color tint = paint.color;
    const std::uint64_t print =
        hashOf(image.key(), bothOf(image.size().width, image.size().height), bothOf(map.a, map.b), bothOf(map.c, map.d),
               bothOf(map.tx, map.ty),
               std::uint64_t{tint.r} | std::uint64_t{tint.g} << 8 | std::uint64_t{tint.b} << 16 |
                   std::uint64_t{tint.a} << 24 | static_cast<std::uint64_t>(paint.blend) << 32);
    // Upright and as it is, a picture's opaque pixels are laid as they are, copied or sampled, as the canvas does it.
    const bool laidAsItIs = upright && tint == kWhite && paint.blend == Blend::Normal;
    note(print, touched,
         laidAsItIs && covers && box.width >= kSmallestCover && box.height >= kSmallestCover
             ? covers->coverOf(image, map)
             : OpaqueCross{});
}

void FrameSketch::fill(const Rect& world, Color color) {
    ++calls;
    const PixelRect box = PixelRect::nearest(worldToScreen.apply(world));
    note(hashOf(box.x, box.y, box.width, box.height, color.r, color.g, color.b, color.a), box,
         {color.a == 255 ? box : PixelRect{}, {}});
}

void FrameSketch::setClips(const std::vector<Clip>& clips) {
    clipped = screen;
    clipPrint = 0;
    stencilled = false;
    for (const Clip& clip : clips) {
        stencilled = stencilled || clip.stencil;
        if (clip.stencil) {
            clipPrint = hashOf(clipPrint, fingerprintOf(clip), clip.alphaThreshold, clip.inverted);
        } else {
            const PixelRect box = PixelRect::nearest(worldToScreen.apply(clip.box));
            clipped = clipped.intersection(box);
            clipPrint = hashOf(clipPrint, box.x, box.y, box.width, box.height);
        }
    }
}

bool FrameSketch::hidesScreenFrom(std::size_t first) const {
    bool hides = false;
    for (std::size_t at = first; at < marks.size(); ++at)
        marks[at].cover.forEachBox([&](const PixelRect& box) { hides = hides || box.intersection(screen) == screen; });
    return hides;
}

void FrameSketch::restart(const Transform& toScreen, const PixelRect& onScreen, const Covers* coveredBy) {
    std::vector<Mark> room = std::move(marks);
    room.clear();
    *this = FrameSketch(toScreen, onScreen, coveredBy);
    marks = std::move(room);
}

std::vector<FrameSketch::Covering> FrameSketch::coverings() const {
    std::vector<Covering> found;
    // Each mark covers with two boxes at most: room made once rather than grown a few times every frame.
    found.reserve(2 * marks.size());
    for (const Mark& mark : marks)
        mark.cover.forEachBox([&](const PixelRect& box) { found.push_back({box, mark.call}); });
    return found;
}

Region FrameSketch::changesSince(const FrameSketch& before, const std::vector<StandIn>& standIns) const {
    // Any pairing that keeps the order of both frames will do: a pixel outside every unpaired drawing's box is
    // covered by paired drawings alone, which are equal and come in the same order.
    std::vector<Change> changes;
    std::vector<Cover> coverings;
    const std::vector<Mark>& old = before.marks;
    const std::vector<Mark>& now = marks;
    // A frame at rest pairs most of its marks: room made once rather than grown a few times every frame.
    coverings.reserve(2 * std::min(old.size(), now.size()));
    changes.reserve(kUsualChanges);
    std::size_t i = 0;
    std::size_t j = 0;
    const auto changedOld = [&](std::size_t at) { changes.push_back({old[at].box, at, true}); };
    const auto changedNow = [&](std::size_t at) { changes.push_back({now[at].box, at, false}); };
    const auto lookFor = [](const Mark& mark, const std::vector<Mark>& in, std::size_t from) {
        const std::size_t end = std::min(in.size(), from + kLookAhead);
        for (std::size_t k = from; k < end; ++k)
            if (in[k] == mark)
                return k;
        return in.size();
    };
    while (i < old.size() && j < now.size()) {
        if (old[i] == now[j]) {
            now[j].cover.forEachBox([&](const PixelRect& box) { coverings.push_back({box, i, j}); });
            ++i;
            ++j;
        } else if (const std::size_t k = lookFor(old[i], now, j + 1); k < now.size()) {
            for (; j < k; ++j)
                changedNow(j);
        } else if (const std::size_t l = lookFor(now[j], old, i + 1); l < old.size()) {
            for (; i < l; ++i)
                changedOld(i);
        } else {
            changedOld(i++);
            changedNow(j++);
        }
    }
    for (; i < old.size(); ++i)
        changedOld(i);
    for (; j < now.size(); ++j)
        changedNow(j);
    // A stand-in is drawn again where the drawings that cover it, the same in both frames, leave it showing. One
    // that the sketch did not note is drawn again whole.
    for (const StandIn& standIn : standIns) {
        const auto drawn = std::ranges::lower_bound(old, standIn.call, {}, &Mark::call);
        const bool noted = drawn != old.end() && drawn->call == standIn.call;
        changes.push_back({standIn.box, noted ? static_cast<std::size_t>(drawn - old.begin()) : old.size(), true});
    }
    return joined(shownOf(changes, coverings, screen));
}

std::size_t FrameSketch::steadyCalls(const FrameSketch& before) const {
    const auto [first, _] = std::ranges::mismatch(marks, before.marks);
    return first == marks.end() ? calls : first->call;
}

bool FrameSketch::startsAs(const FrameSketch& other, std::size_t count) const {
    // A call that left no mark drew nothing.
    const auto before = [count](const Mark& mark) { return mark.call < count; };
    const auto end = std::ranges::find_if_not(marks, before);
    const auto otherEnd = std::ranges::find_if_not(other.marks, before);
    return calls >= count && other.calls >= count && std::equal(marks.begin(), end, other.marks.begin(), otherEnd);
}

Region joined(std::vector<PixelRect> boxes) {
    return joinedOrCut(std::move(boxes), true);
}

long long areaOf(const Region& region) {
    long long area = 0;
    for (const PixelRect& box : region)
        area += areaOf(box);
    return area;
}

Region fewest(Region region, std::size_t most) {
    while (region.size() > most) {
        // The two whose box around both takes in the fewest pixels that neither holds.
        std::size_t first = 0;
        std::size_t second = 1;
        long long leastWaste = -1;
        for (std::size_t i = 0; i < region.size(); ++i)
            for (std::size_t j = i + 1; j < region.size(); ++j)
                if (const long long waste = areaOf(region[i].united(region[j])) - areaOf(region[i]) - areaOf(region[j]);
                    leastWaste < 0 || waste < leastWaste) {
                    leastWaste = waste;
                    first = i;
                    second = j;
                }
        region[first] = region[first].united(region[second]);
        region.erase(region.begin() + static_cast<std::ptrdiff_t>(second));
        region = joinedOrCut(std::move(region), false);
    }
    return region;
}

} // namespace vork
