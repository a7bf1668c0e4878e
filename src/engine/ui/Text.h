#pragma once

#include "engine/render/text/TextImage.h"
#include "engine/ui/Widget.h"

namespace vork::ui {

/// A text, in a layout or on any other node. It is as large as its text unless it has an area.
class Text : public Widget {
public:
    Text() = default;
    Text(std::string_view text, const std::string& font, float fontSize);

    std::string text() const override { return content; }
    /// Bytes that are not well-formed UTF-8 are left out.
    void setText(std::string_view text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    const TextStyle& style() const { return look; }
    void setStyle(TextStyle style);
    void setFont(const std::string& font);
    void setFontSize(float size);
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    void setShadow(Color color = {0, 0, 0, 160}, Vec2 offset = {2, -2});
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);
    /// Lines wrap at the width; with a height too, the text shrinks until it fits.
    void setArea(Size area);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;
    /// The laid out text, which reaches past the widget by its padding.
    std::optional<Rect> drawnArea() const override;

private:
    void layOut();

    std::string content;
    TextStyle look;
    ImageRef shown;
    /// Where the laid out text is drawn: past the widget by the style's padding.
    Rect laidOut;
};

/// A touchable text that the player types into after touching it. While empty it shows its placeholder.
class TextField : public Text {
public:
    TextField();

    void setPlaceholder(std::string text) { placeholder = std::move(text); }
    void insert(std::string_view typed);
    void deleteBackward();

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;
    /// Its placeholder is laid out apart.
    std::optional<Rect> drawnArea() const override { return std::nullopt; }

private:
    std::string placeholder;
};

/// Characters cut from one picture that holds them side by side in cells of equal width.
class AtlasText : public Widget {
public:
    /// `characters` lists the picture's cells from the left.
    void setAtlas(const std::string& picture, std::string characters);
    std::string text() const override { return content; }
    void setText(std::string_view text);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;
    /// Its cells side by side fill its size.
    std::optional<Rect> drawnArea() const override { return bounds(); }

private:
    Size cellSize() const;

    ImageRef atlas;
    std::string cells;
    /// The atlas cut into its cells, once.
    std::vector<ImageRef> cellPictures;
    std::string content;
};

} // namespace vork::ui
