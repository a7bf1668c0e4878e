/*
 * Runs an art file as a script and collects the pictures and rigs it declares. Blocks call back
 * into the reader: a picture is finished by its own block, while a rig stays open as its body runs
 * so that parts and frames can attach to it. Finished drawings get the definitions they refer to
 * put in front, so that they stand alone. Figures reuse the rig that was closed last.
 */
#include "art/ArtFile.h"

#include "art/Paints.h"
#include "base/Error.h"

#include <algorithm>
#include <optional>
#include <set>

namespace vork::bake {
namespace {

using Body = std::function<std::string()>;

constexpr int kLongestSide = 8192;

Drawing emptyDrawing(const Table& options) {
    const auto size = within("size", [&] { return options.at("size").numbers(2); });
    Drawing drawing{size[0], size[1], options.get("density", 2).number()};
    // Without a view the drawing shows its full size: 200 by 100 gives the view 0, 0, 200, 100.
    std::ranges::copy(options.get("view", List{0, 0, size[0], size[1]}).numbers(4), drawing.view.begin());
    for (const int side : {drawing.pixelWidth(), drawing.pixelHeight()})
        if (side < 1 || side > kLongestSide)
            fail("a side of {} pixels is not between 1 and {}", side, kLongestSide);
    return drawing;
}

// Climbs from each part to its root, so an unknown parent or a loop is found wherever it lies. If
// a has the parent b and b has the parent a, the walk from a notes a, then b, and fails on meeting
// a again.
void checkParents(const Rig& rig) {
    for (const RigPart& start : rig.parts) {
        std::set<std::string> seen;
        for (const RigPart* part = &start; !part->parent.empty();) {
            const auto parent = std::ranges::find(rig.parts, part->parent, &RigPart::name);
            if (parent == rig.parts.end())
                fail("the parent '{}' of '{}' is not a part", part->parent, part->name);
            if (!seen.insert(part->name).second)
                fail("the part '{}' is its own ancestor", part->name);
            part = &*parent;
        }
    }
}

class ArtReader {
public:
    // The handlers are bound to `this`, so the reader must stay where it was built while the
    // script runs.
    ArtReader(const std::string& file, const Sources& sources, const Scope& globals)
        : file(file), interpreter(sources, globals, "art") {
        paints.install(interpreter);
        interpreter.defineBlock("picture", std::bind_front(&ArtReader::addPicture, this));
        interpreter.defineBlock("rig", std::bind_front(&ArtReader::addRig, this));
        interpreter.defineBlock("part", std::bind_front(&ArtReader::addPart, this));
        interpreter.defineBlock("frame", std::bind_front(&ArtReader::addFrame, this));
        interpreter.define("figure", std::bind_front(&ArtReader::figure, this));
    }

    Art read() {
        interpreter.run(file);
        return std::move(art);
    }

private:
    /// What goes in front of `svg` so that its references resolve.
    std::string preamble(const std::string& svg) const {
        // The shared output is searched along with the drawing, because its definitions may use
        // paints too.
        return paints.definitionsFor(interpreter.output() + svg) + "<defs>" + interpreter.output() + "</defs>";
    }

    void addPicture(const Call& call, const Body& body) {
        call.named.allowOnly("size view density list");
        Picture picture{file, call[0].text(), call.named.get("list", "").text(), emptyDrawing(call.named)};
        // Exactly one of the two must be given. "ui/star" passes without a list and "star" passes
        // with one; "star" alone and "ui/star" with a list both fail.
        if (picture.list.empty() == (picture.name.find('/') == std::string::npos))
            fail("'{}' must have either a folder (a file) or a list (a frame)", picture.name);
        // The body runs first because preamble() has to see what the drawing refers to.
        const std::string svg = body();
        picture.drawing.content = preamble(svg) + svg;
        art.pictures.push_back(std::move(picture));
    }

    void addRig(const Call& call, const Body& body) {
        call.named.allowOnly("size density movements");
        // Opened before the body runs, as addPart() and addFrame() reach the rig through
        // currentRig().
        openRig = Rig{file, call[0].text(), emptyDrawing(call.named), {}, call.named.at("movements")};
        rigDefinitions = "<defs>" + body() + "</defs>";
        Rig& rig = currentRig();
        // Waits for the whole body, so a part may name a parent that is declared after it.
        checkParents(rig);
        // Paints used just by a frame must be defined as well, so the frames join the search. They
        // are not copied into the box, which holds the definitions alone.
        std::string everything = rigDefinitions;
        for (const RigPart& part : rig.parts)
            for (const auto& [name, svg] : part.frames)
                everything += svg;
        rig.box.content = preamble(everything) + rigDefinitions;
        art.rigs.push_back(std::move(rig));
        // From here on a part or frame fails until another rig opens.
        openRig.reset();
    }

    void addPart(const Call& call, const Body& body) {
        const Table& options = call.named;
        options.allowOnly("pivot parent opacity additive");
        RigPart part{call[0].text(), options.get("parent").print()};
        // Parents and frames find their part by name, so a name must be unique within the rig.
        if (std::ranges::count(currentRig().parts, part.name, &RigPart::name) > 0)
            fail("there are two parts called '{}'", part.name);
        if (options.find("pivot"))
            part.pivot = options.at("pivot").numbers(2);
        part.opacity = options.get("opacity", 1).number();
        part.additive = options.get("additive").truthy();
        // The part's own drawing is its first frame and bears its name: "arm" starts with a frame
        // "arm".
        part.frames.emplace_back(part.name, body());
        currentRig().parts.push_back(std::move(part));
    }

    void addFrame(const Call& call, const Body& body) {
        call.named.allowOnly("of");
        // Run before the search, since a part added by the body could move the list and leave
        // `part` dangling.
        std::string svg = body();
        auto& parts = currentRig().parts;
        const auto part = std::ranges::find(parts, call.named.at("of").text(), &RigPart::name);
        if (part == parts.end())
            fail("there is no part '{}' before this frame", call.named.at("of").text());
        part->frames.emplace_back(call[0].text(), std::move(svg));
    }

    Value figure(const Call& call) const {
        if (art.rigs.empty())
            fail("no rig has been declared yet");
        // Both halves belong to the rig closed last. Inside an open rig this is still the one
        // before, as addRig() replaces them after the body has run.
        return rigDefinitions + art.rigs.back().figure(call.named);
    }

    Rig& currentRig() {
        if (!openRig)
            fail("parts and frames belong directly inside a rig");
        return *openRig;
    }

    std::string file;
    Interpreter interpreter;
    Paints paints;
    Art art;
    std::optional<Rig> openRig;
    std::string rigDefinitions; ///< what the last rig wrote outside its parts
};

} // namespace

Art readArtFile(const std::string& file, const Sources& sources, const Scope& globals) {
    return ArtReader(file, sources, globals).read();
}

} // namespace vork::bake
