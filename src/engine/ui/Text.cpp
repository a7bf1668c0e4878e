/*
 * Draws strings as pictures. Text rebuilds its image in layOut whenever the content or style
 * changes, so drawing only paints what is ready. TextField adds editing and shows a placeholder
 * while it is empty. AtlasText needs no font: it cuts its cells from one picture and picks one for
 * each byte of the text.
 */
#include "engine/ui/Text.h"

#include "engine/base/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/render/pictures/Pictures.h"

namespace vork::ui {
namespace {

void drawText(Canvas& canvas, const ImageRef& image, const TextStyle& style, const Transform& toWorld, Paint paint) {
    if (image)
        canvas.draw(*image, toWorld * Transform::translation({-style.padding(), -style.padding()}), paint);
}

} // namespace

Text::Text(std::string_view text, const std::string& font, float fontSize)
    : content(utf8::sanitize(text)), look{.font = font, .fontSize = fontSize} {
    layOut();
}

void Text::setText(std::string_view text) {
    // Setting the same text again costs no new layout.
    if (text == content)
        return;
    content = utf8::sanitize(text);
    layOut();
}

void Text::setStyle(TextStyle style) {
    look = std::move(style);
    layOut();
}

void Text::setFont(const std::string& font) {
    look.font = font;
    layOut();
}

void Text::setFontSize(float size) {
    look.fontSize = size;
    layOut();
}

void Text::setTextColor(Color color) {
    look.color = color;
    layOut();
}

void Text::setOutline(Color color, float width) {
    look.outlineColor = color;
    look.outlineWidth = width;
    layOut();
}

void Text::setShadow(Color color, Vec2 offset) {
    look.shadowColor = color;
    look.shadowOffset = offset;
    layOut();
}

void Text::setAlignment(HAlign horizontal, VAlign vertical) {
    look.hAlign = horizontal;
    look.vAlign = vertical;
    layOut();
}

void Text::setArea(Size area) {
    look.area = area;
    layOut();
}

void Text::layOut() {
    shown = content.empty() || look.font.empty() ? nullptr : textImage(content, look);
    const float padding = look.padding();
    // The padding is not part of the widget's size: an image of 106 by 36 with a padding of 3
    // gives 100 by 30. With nothing to show, the widget takes the style's area.
    setSize(shown ? Size{shown->size().width - 2 * padding, shown->size().height - 2 * padding} : look.area);
    laidOut = shown ? Rect{-padding, -padding, shown->size().width, shown->size().height} : Rect{};
}

void Text::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    drawText(canvas, shown, look, toWorld, Paint::of(color(), opacity));
}

std::optional<Rect> Text::drawnArea() const {
    return laidOut;
}

TextField::TextField() {
    setTouchEnabled(true);
}

void TextField::insert(std::string_view typed) {
    setText(text() + std::string(typed));
}

void TextField::deleteBackward() {
    const std::string typed = text();
    // Cutting one byte is enough for a character of several: a remnant is no longer well-formed,
    // and setText would leave it out.
    if (!typed.empty())
        setText(utf8::prefix(typed, typed.size() - 1));
}

void TextField::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    if (text().empty() && !placeholder.empty())
        drawText(canvas, textImage(placeholder, style()), style(), toWorld, Paint::of(color(), opacity / 2));
    else
        Text::draw(canvas, toWorld, opacity);
}

void AtlasText::setAtlas(const std::string& picture, std::string characters) {
    atlas = pictures::get(picture);
    cells = std::move(characters);
    cellPictures.clear();
    const Size cell = cellSize();
    // One cell for each byte of the list. A picture 100 wide with ten characters has cells 10
    // wide, and the fourth starts at 30. Without a picture no cells are cut.
    for (std::size_t index = 0; atlas && index < cells.size(); ++index)
        cellPictures.push_back(cropped(atlas, {cell.width * static_cast<float>(index), 0, cell.width, cell.height}));
    // The text is the same, but the widget's size depends on the new cells.
    setText(text());
}

void AtlasText::setText(std::string_view text) {
    content = text;
    setSize(cellSize().grid(static_cast<int>(content.size()), 1));
}

Size AtlasText::cellSize() const {
    if (!atlas || cells.empty())
        return {};
    return {atlas->size().width / static_cast<float>(cells.size()), atlas->size().height};
}

void AtlasText::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    const Size cell = cellSize();
    float x = 0;
    for (const char character : content) {
        // A character that is not in the list gives npos, which fails this test as well. It draws
        // nothing but still takes up a cell's width.
        if (const std::size_t index = cells.find(character); index < cellPictures.size())
            canvas.draw(*cellPictures[index], toWorld * Transform::translation({x, 0}), Paint::of(color(), opacity));
        x += cell.width;
    }
}

} // namespace vork::ui
