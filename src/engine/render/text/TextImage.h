#pragma once

#include "engine/render/Image.h"

namespace vork {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;
    float fontSize = 20;
    Color color = kWhite;
    Color outlineColor = kTransparent;
    float outlineWidth = 0;
    Color shadowColor = kTransparent;
    Vec2 shadowOffset{0, -2};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Lines wrap at the width when there is one; with a height too, the text shrinks until it fits the area.
    Size area;

    /// The room that an image keeps on each side of the text for outline, shadow and overhanging glyphs.
    float padding() const;
};

/// The text laid out in the style. It is larger than the text by the style's padding all round, and sharp at any
/// size. Null, and reported, when the font cannot be read.
ImageRef textImage(std::string_view text, const TextStyle& style);

} // namespace vork
