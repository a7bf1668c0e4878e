/*
 * Turns drawings and rigs into SVG text. `figure` joins the visible parts in their listed order,
 * so later ones lie on top, and `drawingOf` puts such text behind the shared definitions in a new
 * `Drawing`. Sizes stay in design units until `document` writes the pixel size beside the view
 * box, which makes the renderer scale.
 */
#include "art/Drawing.h"

#include "base/Error.h"

#include <algorithm>
#include <cmath>

namespace vork::bake {
namespace {

const RigPart* findPart(const Rig& rig, const std::string& name) {
    const auto part = std::ranges::find(rig.parts, name, &RigPart::name);
    return part == rig.parts.end() ? nullptr : &*part;
}

double opacityOf(const Rig& rig, const RigPart& part, const Table& changes) {
    const Value* change = changes.find(part.name);
    const double own = change ? change->truthy() : part.opacity;
    const RigPart* parent = findPart(rig, part.parent);
    return parent ? own * opacityOf(rig, *parent, changes) : own;
}

const std::string& frameOf(const RigPart& part, const Value& change) {
    // A change that is not text only shows or hides, so the first frame is used; each part must
    // have one.
    if (!change.isText())
        return part.frames.front().second;
    for (const auto& [name, content] : part.frames)
        if (name == change.text())
            return content;
    fail("the part '{}' has no frame '{}'", part.name, change.text());
}

} // namespace

int Drawing::pixelWidth() const {
    return int(std::lround(width * density));
}

int Drawing::pixelHeight() const {
    return int(std::lround(height * density));
}

std::string Drawing::document() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(width="{}" height="{}" viewBox="{} {} {} {}" font-family="Dosis" font-weight="800">{}</svg>)",
                       pixelWidth(), pixelHeight(), view[0], view[1], view[2], view[3], content);
}

std::string Rig::figure(const Table& changes) const {
    for (const auto& [partName, change] : changes)
        if (!findPart(*this, partName))
            fail("the rig has no part '{}'", partName);
    std::string svg;
    for (const RigPart& part : parts)
        if (const double opacity = opacityOf(*this, part, changes); opacity > 0)
            svg += fmt::format(R"(<g opacity="{}">{}</g>)", opacity, frameOf(part, changes.get(part.name)));
    return svg;
}

// The view starts at minus the margin, so `content` keeps its coordinates: a box of 100 by 60 with
// margin 12 becomes 124 by 84, seen from (-12, -12).
Drawing Rig::drawingOf(const std::string& content, double margin) const {
    const double width = box.width + 2 * margin, height = box.height + 2 * margin;
    return {width, height, box.density, {-margin, -margin, width, height}, box.content + content};
}

} // namespace vork::bake
