#pragma once

#include "script/Value.h"

#include <array>

namespace vork::bake {

/// A piece of SVG with the size it is baked at.
struct Drawing {
    double width = 0, height = 0; ///< design units
    double density = 2;
    std::array<double, 4> view = {}; ///< the SVG view box
    std::string content;

    int pixelWidth() const;
    int pixelHeight() const;
    /// The complete SVG document, sized in pixels.
    std::string document() const;
};

/// A file if its name has a folder, otherwise a frame of `list`.
struct Picture {
    std::string source;
    std::string name;
    std::string list;
    Drawing drawing;
};

struct RigPart {
    std::string name;
    std::string parent;
    std::vector<double> pivot; ///< in the rig's box, y down; empty for the middle of what is drawn
    double opacity = 1;
    bool additive = false;
    std::vector<std::pair<std::string, std::string>> frames; ///< name and SVG; the first is the part's own
};

struct Rig {
    std::string source;
    std::string name; ///< the path of its files, without their endings
    Drawing box;      ///< its content is the definitions that the parts share
    std::vector<RigPart> parts;
    Value movements;

    /// The SVG of the rig at rest. `changes` gives, by part, another frame's name, or whether to show the part.
    std::string figure(const Table& changes = {}) const;
    /// The box with `content` in it, and `margin` more units on every side.
    Drawing drawingOf(const std::string& content, double margin) const;
};

} // namespace vork::bake
