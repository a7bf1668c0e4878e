/*
 * Turns a rig into one job with three outputs: the description, the frame list and the page image.
 * Movements are checked and their frame names resolved while the job is being made, so a faulty
 * track fails before anything is drawn. When the job runs, each part is rendered, cut and
 * described in turn, then the cuts are packed and pasted onto one sheet. Both stages build frame
 * names with the same function, so keys and frame list agree.
 */
#include "art/RigJob.h"

#include "art/Packing.h"
#include "base/Error.h"
#include "base/Files.h"
#include "script/Json.h"

#include <algorithm>
#include <cmath>

namespace vork::bake {
namespace {

std::string shortName(const Rig& rig) {
    return fs::path(rig.name).filename();
}

/// Frames of all armatures share one name space with the game's other frames.
std::string frameName(const Rig& rig, const RigPart& part, const std::string& frame) {
    // For the rig 'npc/cat' and its part 'tail', the frame 'tail' becomes 'cat_tail.png' and the
    // frame 'up' becomes 'cat_tail_up.png'.
    return fmt::format("{}_{}{}.png", shortName(rig), part.name, frame == part.name ? "" : "_" + frame);
}

Value resolveKey(const Rig& rig, const RigPart& part, Table key) {
    key.allowOnly("t x y rotation scaleX scaleY opacity frame linear");
    if (const Value frame = key.get("frame"); !frame.isNull()) {
        // A key names a frame as the part knows it, so it is checked in that short form before the
        // full name replaces it.
        if (std::ranges::none_of(part.frames, [&](const auto& known) { return known.first == frame.text(); }))
            fail("the part has no frame '{}'", frame.text());
        key.set("frame", frameName(rig, part, frame.text()));
    }
    return key;
}

Value resolveTrack(const Rig& rig, const std::string& partName, const List& keys) {
    const auto part = std::ranges::find(rig.parts, partName, &RigPart::name);
    if (part == rig.parts.end())
        fail("the rig has no such part");
    List resolved;
    for (const Value& key : keys)
        resolved.push_back(resolveKey(rig, *part, key.table()));
    // Equal times pass: 0, 5, 5 is in order, while 0, 5, 4 is not.
    if (!std::ranges::is_sorted(resolved, {}, [](const Value& key) { return key.table().at("t").number(); }))
        fail("the keys are not in order of time");
    return resolved;
}

Value resolveMovement(const Rig& rig, Table movement) {
    movement.allowOnly("duration loop next tracks");
    if (movement.at("duration").number() <= 0)
        fail("the duration must be positive");
    if (const Value next = movement.get("next"); !next.isNull() && !rig.movements.table().find(next.text()))
        fail("there is no movement '{}' to go on to", next.text());
    Table tracks;
    for (const auto& [part, keys] : movement.at("tracks").table())
        tracks.set(part, within(part, [&] { return resolveTrack(rig, part, keys.list()); }));
    movement.set("tracks", tracks);
    return movement;
}

/// Draws the parts of a rig, trims them and packs them on one page.
class RigBaker {
public:
    explicit RigBaker(const Rig& rig) : rig(rig), margin(std::ceil(std::max(rig.box.width, rig.box.height) / 2)) {}

    // Every part is drawn before the packing, which needs all the cuts. The results must keep the
    // order of the outputs in rigJob(). An instance serves one call, because bitmaps and frames
    // are not emptied afterwards.
    std::vector<std::string> bake(const Table& movements) {
        List parts;
        for (const RigPart& part : rig.parts)
            parts.push_back(describe(part, within(rig.name + ": " + part.name, [&] { return draw(part); })));
        const Table description{{"name", shortName(rig)},
                                {"size", List{rig.box.width, rig.box.height}},
                                {"parts", parts},
                                {"movements", movements}};
        const Page page = packOnOnePage();
        Bitmap sheet(page.width, page.height);
        for (const Frame& frame : page.frames)
            sheet.paste(bitmaps[frame.origin], frames[frame.origin].area, frame.area.x, frame.area.y);
        return {writeJson(description), writeFrameList({page}), encodePng(sheet, 1)};
    }

private:
    /// All frames of a part are cut alike, so that they share its pivot. Returns the cut.
    Area draw(const RigPart& part) {
        Area cut;
        const size_t first = bitmaps.size();
        for (const auto& [name, svg] : part.frames) {
            bitmaps.push_back(render(rig.drawingOf(svg, margin)));
            cut = cut.unitedWith(bitmaps.back().inkedArea());
        }
        // A part with nothing to show gets no frame. Its bitmap goes too, or the indexes of
        // bitmaps and frames would drift apart.
        if (cut.empty() && part.frames.size() == 1) {
            bitmaps.pop_back();
            return cut;
        }
        // A clear pixel all round keeps the edges smooth when the part turns.
        const int left = std::max(cut.x - 1, 0), top = std::max(cut.y - 1, 0);
        // Ink in columns 10 to 29 gives a left of 9 and a width of 22; in a bitmap 30 wide, the
        // limit makes that 21.
        cut = {left, top, std::min(cut.width + 2, bitmaps[first].width - left),
               std::min(cut.height + 2, bitmaps[first].height - top)};
        for (const auto& [name, svg] : part.frames)
            frames.push_back({frameName(rig, part, name), cut, rig.box.density, frames.size()});
        return cut;
    }

    Value describe(const RigPart& part, const Area& cut) const {
        const double density = rig.box.density;
        // Pixels become rig units, counted from the corner of the box. With a density of 2 and a
        // margin of 50, a cut at x 120 that is 40 wide has a left of 10, a width of 20 and a
        // middle of 20.
        const double left = cut.x / density - margin, top = cut.y / density - margin;
        const double width = cut.width / density, height = cut.height / density;
        const std::vector middle = cut.empty() ? std::vector{rig.box.width / 2, rig.box.height / 2}
                                               : std::vector{left + width / 2, top + height / 2};
        const std::vector pivot = part.pivot.empty() ? middle : part.pivot;

        Table description{{"name", part.name}, {"at", List{pivot[0], rig.box.height - pivot[1]}}};
        // The pivot is a fraction of the cut, its height counted from below: x 15 in a cut from 10
        // to 30 gives 0.25. An empty cut has no size to divide by.
        if (!cut.empty()) {
            description.set("frame", frameName(rig, part, part.name));
            description.set("pivot", List{(pivot[0] - left) / width, 1 - (pivot[1] - top) / height});
        }
        if (!part.parent.empty())
            description.set("parent", part.parent);
        if (part.opacity != 1)
            description.set("opacity", part.opacity);
        if (part.additive)
            description.set("additive", true);
        return description;
    }

    Page packOnOnePage() const {
        constexpr int kSideStep = 64;
        if (frames.empty())
            fail("{}: the rig draws nothing", rig.name);
        std::vector<Page> pages;
        // Tries sides of 64, 128, 192 and so on. Only exactly one page ends the loop, so a rig
        // without frames is refused before it.
        for (int side = kSideStep; pages.size() != 1; side += kSideStep)
            pages = packFrames(frames, side);
        pages.front().file = shortName(rig) + "0.png";
        return pages.front();
    }

    const Rig& rig;
    double margin;
    std::vector<Bitmap> bitmaps;
    std::vector<Frame> frames; ///< one for each bitmap, with the area to cut from it
};

} // namespace

Job rigJob(const Rig& rig) {
    Table movements;
    for (const auto& [name, movement] : rig.movements.table())
        movements.set(name, within(rig.name + ": " + name, [&] { return resolveMovement(rig, movement.table()); }));

    // What bake() reads from the rig has to go into the recipe, or a change to it would leave the
    // old outputs in place.
    std::string recipe = writeJson(movements) + rig.box.document();
    for (const RigPart& part : rig.parts) {
        const Value pivot = List(part.pivot.begin(), part.pivot.end());
        recipe += writeJson(List{part.name, part.parent, pivot, part.opacity, part.additive});
        for (const auto& [name, svg] : part.frames)
            recipe += name + svg;
    }
    // The rig is captured by copy, as the job may outlive the caller's; RigBaker keeps just a
    // reference to that copy.
    return {rig.source, {rig.name + ".ExportJson", rig.name + "0.plist", rig.name + "0.png"}, recipe, [rig, movements] {
                return RigBaker(rig).bake(movements);
            }};
}

} // namespace vork::bake
