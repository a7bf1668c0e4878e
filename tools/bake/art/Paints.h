#pragma once

#include "script/Interpreter.h"

namespace vork::bake {

/// Gradients, filters and clip paths that a template asks for right where it uses them. Each is named after its
/// content, and a picture receives only the ones that it refers to.
class Paints {
public:
    /// Defines `linear`, `radial`, `blur`, `shadow`, `clip` and `uid`.
    void install(Interpreter& interpreter);

    /// A `<defs>` element with everything that the SVG needs.
    std::string definitionsFor(const std::string& svg) const;

private:
    std::string add(std::string_view element, const std::string& attributes, const std::string& content);
    void collect(const std::string& svg, std::map<std::string, std::string>& needed) const;

    std::map<std::string, std::string> definitions;
    int idsGiven = 0;
};

} // namespace vork::bake
