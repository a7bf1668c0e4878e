/*
 * Gives templates functions for paints that return a `url(#...)` reference and keep the definition
 * behind it. `add` names a definition by a hash of its text and stores it in `definitions`.
 * `definitionsFor` later searches finished SVG for such references and returns what they stand
 * for, so the functions must have run before it is called.
 */
#include "art/Paints.h"

#include "base/Error.h"
#include "script/Colour.h"

#include <cmath>
#include <numbers>

namespace vork::bake {
namespace {

constexpr std::string_view kReference = "#paint-";

// A region relative to the shape would cut off the blur of thin ones.
constexpr char kFilterRegion[] =
    R"(filterUnits="userSpaceOnUse" x="-5000" y="-5000" width="10000" height="10000" color-interpolation-filters="sRGB")";

std::string stops(const Call& call) {
    if (call.values.size() < 2)
        fail("a gradient needs two colours");
    std::string svg;
    // Plain colours are spread evenly: three get 0, 0.5 and 1. A list of two is an offset and a
    // colour; it still takes up a place, so the colours around it keep their offsets.
    for (double index = 0; const Value& stop : call.values) {
        const bool placed = stop.isList() && stop.list().size() == 2;
        const double offset = placed ? stop.list()[0].number() : index / double(call.values.size() - 1);
        svg +=
            fmt::format(R"(<stop offset="{:.4f}" stop-color="{}"/>)", offset, (placed ? stop.list()[1] : stop).text());
        ++index;
    }
    return svg;
}

// The ends lie opposite each other, 0.5 from the middle of the shape's box. The default of 90
// degrees runs downwards, from (0.5, 0) to (0.5, 1), and 0 runs from left to right.
std::string direction(const Call& call) {
    call.named.allowOnly("angle");
    const double angle = call.named.get("angle", 90).number() * std::numbers::pi / 180;
    const double x = std::cos(angle) / 2, y = std::sin(angle) / 2;
    return fmt::format(R"(x1="{:.4f}" y1="{:.4f}" x2="{:.4f}" y2="{:.4f}")", 0.5 - x, 0.5 - y, 0.5 + x, 0.5 + y);
}

std::string circle(const Call& call) {
    call.named.allowOnly("cx cy r");
    const auto get = [&](const char* name) { return call.named.get(name, 0.5).number(); };
    return fmt::format(R"(cx="{}" cy="{}" r="{}")", get("cx"), get("cy"), get("r"));
}

// A step without `in` takes the result of the one before, so their order counts: the flood is cut
// to the blurred and shifted outline, then the picture is merged on top. The colour's alpha
// travels apart, as `flood-opacity`.
std::string dropShadow(const Call& call) {
    const Colour colour = Colour::parse(call.optional(3, "colour", "#00000066").text());
    return fmt::format(
        R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dx="{}" dy="{}" result="cast"/>)"
        R"(<feFlood flood-color="{}" flood-opacity="{}"/><feComposite in2="cast" operator="in"/>)"
        R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)",
        call.optional(2, "radius", 2).number(), call.optional(0, "dx", 0).number(), call.optional(1, "dy", 2).number(),
        colour.withAlpha(1).text(), colour.alpha);
}

} // namespace

// The functions hold `this`, so the `Paints` must stay in place for as long as templates may call
// them.
void Paints::install(Interpreter& interpreter) {
    interpreter.define("linear",
                       [this](const Call& call) { return add("linearGradient", direction(call), stops(call)); });
    interpreter.define("radial", [this](const Call& call) { return add("radialGradient", circle(call), stops(call)); });
    interpreter.define("shadow", [this](const Call& call) { return add("filter", kFilterRegion, dropShadow(call)); });
    interpreter.define("clip", [this](const Call& call) { return add("clipPath", "", call[0].text()); });
    // Counts up, so equal calls get different names, unlike those from `add`.
    interpreter.define("uid", [this](const Call&) { return fmt::format("uid-{}", ++idsGiven); });
    interpreter.define("blur", [this](const Call& call) {
        return add("filter", kFilterRegion, fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", call[0].print()));
    });
}

std::string Paints::add(std::string_view element, const std::string& attributes, const std::string& content) {
    // Equal requests get the same id and share one definition.
    const std::string id = std::string(kReference.substr(1)) + hashOf(attributes + content);
    definitions[id] = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, content);
    return fmt::format("url(#{})", id);
}

void Paints::collect(const std::string& svg, std::map<std::string, std::string>& needed) const {
    for (size_t at = svg.find(kReference); at != svg.npos; at = svg.find(kReference, at + 1)) {
        const auto found = definitions.find(svg.substr(at + 1, svg.find(')', at) - at - 1));
        // Definitions may refer to others, such as a clip path to a gradient. Only a new entry is
        // searched in turn, so even a circle of references would end. Unknown ids are passed over.
        if (found != definitions.end() && needed.insert(*found).second)
            collect(found->second, needed);
    }
}

std::string Paints::definitionsFor(const std::string& svg) const {
    // Sorted by id, so the same paints give the same text in whatever order the picture uses them.
    std::map<std::string, std::string> needed;
    collect(svg, needed);
    std::string all = "<defs>";
    for (const auto& [id, definition] : needed)
        all += definition;
    return all + "</defs>";
}

} // namespace vork::bake
