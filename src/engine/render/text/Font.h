#pragma once

#include "engine/render/Bitmap.h"

#include <map>
#include <memory>
#include <string>

struct _TTF_Font;

namespace vork {

/// A font file, measured independently of size and rendered at any.
class Font {
public:
    /// Null, and reported, when the file is missing or no font.
    static std::shared_ptr<Font> get(const std::string& path);

    explicit Font(std::string fileBytes);
    ~Font();

    /// The width of one line at font size 1.
    float widthOf(const std::string& line);
    /// One line in white, `pixelSize` high to the em. With an outline, a stroke that far around its letters instead.
    Bitmap render(const std::string& line, int pixelSize, int outline);

private:
    using Face = std::shared_ptr<_TTF_Font>;

    Face open(int pixelSize, int outline) const;

    std::string bytes;
    Face ruler;
    std::map<std::pair<int, int>, Face> faces;
};

} // namespace vork
