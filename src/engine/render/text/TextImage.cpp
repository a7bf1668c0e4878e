/*
 * Lays text out once, in units of the style, and draws it anew for whatever pixel size is asked
 * for. `textImage` finds the font, `setToFit` breaks the lines and shrinks them to the area, and
 * the resulting `TextBlock` keeps both. Its `render` sets the same lines at a matching font size,
 * stacks shadow, outline and letters on a sheet, and resamples that to the exact size. Line breaks
 * therefore never change with the size on the screen.
 */
#include "engine/render/text/TextImage.h"

#include "engine/base/Hash.h"
#include "engine/render/text/Font.h"

#include <algorithm>

namespace vork {
namespace {

constexpr float kLineSpacing = 1.2f;
/// Shrinking gives up here; smaller text could not be read anyway.
constexpr float kSmallestFontSize = 8;
/// Text smaller than this on the screen is drawn at twice the size and averaged, which spaces its letters evenly.
constexpr float kOversampleBelow = 48;

struct Line {
    std::string text;
    /// At font size 1.
    float width;
};

/// Lines and the font size that they are set in.
struct Setting {
    std::vector<Line> lines;
    float fontSize;

    // Needs at least one line, which `setAt` gives even for empty text.
    float width() const { return std::ranges::max(lines, {}, &Line::width).width * fontSize; }
    float height() const { return static_cast<float>(lines.size()) * fontSize * kLineSpacing; }
};

/// Breaks a paragraph at its spaces. A limit of 0 is none; a word longer than the limit gets a line to itself.
void wrap(Font& font, std::string_view paragraph, float limit, std::vector<Line>& lines) {
    const auto measured = [&](std::size_t length) {
        std::string text(paragraph.substr(0, length));
        const float width = font.widthOf(text);
        return Line{std::move(text), width};
    };
    Line line = measured(paragraph.size());
    if (limit > 0 && line.width > limit) {
        // Searching from 1 passes over a leading space, so the first piece is never empty and each
        // call uses up some text.
        line = measured(paragraph.find(' ', 1));
        // Grows the line a word at a time while it fits. Without a further space, `find` gives
        // `npos` and `measured` takes the whole paragraph.
        while (line.text.size() < paragraph.size()) {
            Line longer = measured(paragraph.find(' ', line.text.size() + 1));
            if (longer.width > limit)
                break;
            line = std::move(longer);
        }
    }
    const std::size_t used = line.text.size();
    lines.push_back(std::move(line));
    // The space at the break is dropped: if "a bb" fits of "a bb ccc", `used` is 4 and the rest
    // starts at 5.
    if (used + 1 < paragraph.size())
        wrap(font, paragraph.substr(used + 1), limit, lines);
}

Setting setAt(Font& font, std::string_view text, float fontSize, float width) {
    Setting setting{{}, fontSize};
    // `<=` lets empty text, or text after a last newline, still give an empty line: "a\n" makes
    // two.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Widths are measured at font size 1, so the limit is scaled to match: an area 200 wide at
        // size 20 allows 10.
        wrap(font, text.substr(start, end - start), width / fontSize, setting.lines);
        start = end + 1;
    }
    return setting;
}

Setting setToFit(Font& font, std::string_view text, const TextStyle& style) {
    const auto fits = [&area = style.area](const Setting& setting) {
        // The spacing above the first line and below the last may hang over.
        const float inked = setting.height() - setting.fontSize * (kLineSpacing - 1);
        return (area.width <= 0 || setting.width() <= area.width) && (area.height <= 0 || inked <= area.height);
    };
    Setting setting = setAt(font, text, std::max(style.fontSize, 1.0f), style.area.width);
    // Rounding down makes each step a whole size, as 20, 19, 18, and lines are broken anew at
    // each. Text that does not fit even at the smallest size is returned as it is.
    while (!fits(setting) && setting.fontSize > kSmallestFontSize)
        setting = setAt(font, text, std::floor(setting.fontSize * 0.96f), style.area.width);
    return setting;
}

// Covers all that shapes the pixels, since renditions are cached by this key. A new field of
// `TextStyle` that changes the look has to be added here, or different images would share a copy.
std::uint64_t keyOf(std::string_view text, const TextStyle& style) {
    const auto bits = [](Color color) { return std::bit_cast<std::uint32_t>(color); };
    const std::hash<std::string_view> hash;
    return hashOf(hash(text), hash(style.font), style.fontSize, bits(style.color), bits(style.outlineColor),
                  style.outlineWidth, bits(style.shadowColor), style.shadowOffset.x, style.shadowOffset.y, style.hAlign,
                  style.vAlign, style.area.width, style.area.height);
}

// An axis with a limit takes the area's size, even when the text is smaller or overflows; the
// other fits the text.
Size paddedSize(const Setting& setting, const TextStyle& style) {
    return {(style.area.width > 0 ? style.area.width : std::ceil(setting.width())) + 2 * style.padding(),
            (style.area.height > 0 ? style.area.height : std::ceil(setting.height())) + 2 * style.padding()};
}

/// 0, 0.5 or 1 for the three alignments of either axis.
template <class Align>
float shareOf(Align align) {
    // Relies on both enums listing their values from left or top onwards, starting at 0.
    return static_cast<float>(align) / 2;
}

int rounded(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

Bitmap colored(Bitmap ink, Color color) {
    const Pixel paint = premultiplied(std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b);
    for (Pixel& pixel : ink.pixels)
        pixel = scaled(paint, (pixel >> 24) + (pixel >> 31));
    return ink;
}

class TextBlock : public Image {
public:
    // The base is initialized before the members, so `paddedSize` reads the setting before it is
    // moved from.
    TextBlock(std::shared_ptr<Font> font, Setting setting, const TextStyle& style, std::uint64_t key)
        : Image(paddedSize(setting, style), key), font(std::move(font)), setting(std::move(setting)), style(style) {}

    Bitmap render(int width, int height) const override {
        // One line at size 20 with neither area, outline nor shadow is 28 high. Drawn 42 pixels
        // high, its letters show at 30, so they are set at 60 on a sheet 84 high, which is then
        // halved.
        const float shown = setting.fontSize * static_cast<float>(height) / size().height;
        const int pixelSize = std::max(rounded(shown < kOversampleBelow ? 2 * shown : shown), 1);
        const float scale = static_cast<float>(pixelSize) / setting.fontSize;
        const PixelRect area = PixelRect::nearest({0, 0, size().width * scale, size().height * scale});
        const int outline = style.outlineColor.a > 0 ? rounded(style.outlineWidth * scale) : 0;

        const Bitmap letters = ink(area, pixelSize, 0);
        // Letters and stroke together, so that the shadow falls from the outlined shape.
        Bitmap silhouette = letters;
        if (outline > 0)
            silhouette.overlay(ink(area, pixelSize, outline), 0, 0);

        Bitmap sheet(area.width, area.height);
        const Vec2 shadow = style.shadowOffset * scale;
        // Later layers cover earlier ones, so the shadow goes first and the letters last. Its y is
        // negated because offsets point up while rows run down.
        if (style.shadowColor.a > 0)
            sheet.overlay(colored(silhouette, style.shadowColor), rounded(shadow.x), rounded(-shadow.y));
        if (outline > 0)
            sheet.overlay(colored(silhouette, style.outlineColor), 0, 0);
        sheet.overlay(colored(letters, style.color), 0, 0);
        return sheet.resampled(area, width, height);
    }

private:
    /// Every line in its place, in white.
    Bitmap ink(const PixelRect& area, int pixelSize, int outline) const {
        const float scale = static_cast<float>(pixelSize) / setting.fontSize;
        const float lineHeight = setting.fontSize * kLineSpacing;
        const float pad = style.padding();
        // The middle of the first line. Space left over in the area is shared out by the
        // alignment.
        float middle = pad + (size().height - 2 * pad - setting.height()) * shareOf(style.vAlign) + lineHeight / 2;
        Bitmap sheet(area.width, area.height);
        for (const Line& line : setting.lines) {
            const float left = pad + (size().width - 2 * pad - line.width * setting.fontSize) * shareOf(style.hAlign);
            const Bitmap glyphs = font->render(line.text, pixelSize, outline);
            // An outlined bitmap is larger by the outline on each side, so it starts that much
            // further left to stay around its letters; centring on `middle` does the same
            // vertically.
            sheet.overlay(glyphs, rounded(left * scale) - outline, rounded(middle * scale) - glyphs.height / 2);
            middle += lineHeight;
        }
        return sheet;
    }

    std::shared_ptr<Font> font;
    Setting setting;
    TextStyle style;
};

} // namespace

float TextStyle::padding() const {
    const float shadow = shadowColor.a > 0 ? std::max(std::abs(shadowOffset.x), std::abs(shadowOffset.y)) : 0;
    // Uses the style's font size, not the shrunk one. An outline of 1, a visible shadow at (0, -2)
    // and size 20 give 1 + 2 + 2 = 5.
    return std::ceil(outlineWidth + shadow + fontSize / 10);
}

ImageRef textImage(std::string_view text, const TextStyle& style) {
    std::shared_ptr<Font> font = Font::get(style.font);
    if (!font)
        return nullptr;
    Setting setting = setToFit(*font, text, style);
    return std::make_shared<TextBlock>(std::move(font), std::move(setting), style, keyOf(text, style));
}

} // namespace vork
