#include "engine/render/FrameSketch.h"

#include "engine/base/Hash.h"

#include <algorithm>

namespace vork {
namespace {

/// How far ahead the comparison looks for a drawing that was added or left out, before it gives up on the pair.
constexpr std::size_t kLookAhead = 16;

bool overlapsOrTouches(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// One pixel more on each side: filtering may reach the pixels that a box only grazes.
PixelRect grown(const PixelRect& box) {
    return {box.x - 1, box.y - 1, box.width + 2, box.height + 2};
}

} // namespace

void FrameSketch::note(std::uint64_t print, const PixelRect& box) {
    const PixelRect shown = box.intersection(clipped);
    if (!shown.isEmpty())
        marks.push_back({hashOf(print, clipPrint), shown});
}

void FrameSketch::draw(const Image& image, const Transform& toWorld, const Paint& paint) {
    const Transform map = worldToScreen * toWorld;
    const Rect box = map.apply(Rect{0, 0, image.size().width, image.size().height});
    if (paint.color.a == 0 || !(box.width >= 0.25f && box.height >= 0.25f))
        return;
    const Color tint = paint.color;
    note(hashOf(image.key(), image.size().width, image.size().height, map.a, map.b, map.c, map.d, map.tx, map.ty,
                tint.r, tint.g, tint.b, tint.a, static_cast<int>(paint.blend)),
         grown(PixelRect::around(box)));
}

void FrameSketch::fill(const Rect& world, Color color) {
    const PixelRect box = PixelRect::nearest(worldToScreen.apply(world));
    note(hashOf(box.x, box.y, box.width, box.height, color.r, color.g, color.b, color.a), box);
}

void FrameSketch::setClips(const std::vector<Clip>& clips) {
    clipped = screen;
    clipPrint = 0;
    for (const Clip& clip : clips) {
        if (clip.stencil) {
            clipPrint = hashOf(clipPrint, fingerprintOf(clip), clip.alphaThreshold, clip.inverted);
        } else {
            const PixelRect box = PixelRect::nearest(worldToScreen.apply(clip.box));
            clipped = clipped.intersection(box);
            clipPrint = hashOf(clipPrint, box.x, box.y, box.width, box.height);
        }
    }
}

Region FrameSketch::changesSince(const FrameSketch& before) const {
    // Any pairing that keeps the order of both frames will do: a pixel outside every unpaired drawing's box is
    // covered by paired drawings alone, which are equal and come in the same order.
    std::vector<PixelRect> changed;
    const std::vector<Mark>& old = before.marks;
    const std::vector<Mark>& now = marks;
    std::size_t i = 0;
    std::size_t j = 0;
    const auto lookFor = [](const Mark& mark, const std::vector<Mark>& in, std::size_t from) {
        const std::size_t end = std::min(in.size(), from + kLookAhead);
        for (std::size_t k = from; k < end; ++k)
            if (in[k] == mark)
                return k;
        return in.size();
    };
    while (i < old.size() && j < now.size()) {
        if (old[i] == now[j]) {
            ++i;
            ++j;
        } else if (const std::size_t k = lookFor(old[i], now, j + 1); k < now.size()) {
            for (; j < k; ++j)
                changed.push_back(now[j].box);
        } else if (const std::size_t l = lookFor(now[j], old, i + 1); l < old.size()) {
            for (; i < l; ++i)
                changed.push_back(old[i].box);
        } else {
            changed.push_back(old[i++].box);
            changed.push_back(now[j++].box);
        }
    }
    for (; i < old.size(); ++i)
        changed.push_back(old[i].box);
    for (; j < now.size(); ++j)
        changed.push_back(now[j].box);
    for (PixelRect& box : changed)
        box = box.intersection(screen);
    std::erase_if(changed, [](const PixelRect& box) { return box.isEmpty(); });
    return joined(std::move(changed));
}

Region joined(std::vector<PixelRect> boxes) {
    Region result;
    for (PixelRect box : boxes) {
        // Joining may make the box reach others already kept, so look again until none is near.
        for (auto near =
                 std::ranges::find_if(result, [&](const PixelRect& kept) { return overlapsOrTouches(kept, box); });
             near != result.end();
             near = std::ranges::find_if(result, [&](const PixelRect& kept) { return overlapsOrTouches(kept, box); })) {
            box = box.united(*near);
            result.erase(near);
        }
        result.push_back(box);
    }
    return result;
}

long long areaOf(const Region& region) {
    long long area = 0;
    for (const PixelRect& box : region)
        area += static_cast<long long>(box.width) * box.height;
    return area;
}

} // namespace vork
