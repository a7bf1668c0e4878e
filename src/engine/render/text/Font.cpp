/*
 * Opens font files from memory with SDL_ttf and shares one `Font` among the callers of a path.
 * Widths come from one large face, so layout does not depend on the size drawn; rendering keeps a
 * further face open for each pixel size and outline.
 */
#include "engine/render/text/Font.h"

#include "engine/files/Files.h"

#include <SDL_ttf.h>

namespace vork {
namespace {

/// Lines are measured at this size, where whole pixels are fine enough.
constexpr int kRulerSize = 256;
constexpr std::size_t kMostOpenFaces = 24;

} // namespace

std::shared_ptr<Font> Font::get(const std::string& path) {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    if (const auto found = fonts.find(path); found != fonts.end())
        return found->second;
    // A failure is not remembered, so the next call for this path reads the file again.
    std::optional<std::string> file = files::read(path);
    if (!file)
        return nullptr;
    auto font = std::make_shared<Font>(std::move(*file));
    if (font->ruler)
        return fonts[path] = font;
    files::reportMalformed(path, TTF_GetError());
    return nullptr;
}

Font::Font(std::string fileBytes) : bytes(std::move(fileBytes)) {
    TTF_Init();
    ruler = open(kRulerSize, 0);
}

// Faces have to be closed before `TTF_Quit`, which undoes the constructor's `TTF_Init`; SDL_ttf
// counts these calls, so other fonts stay usable.
Font::~Font() {
    faces.clear();
    ruler.reset();
    TTF_Quit();
}

Font::Face Font::open(int pixelSize, int outline) const {
    // The stream reads `bytes` in place, so they must outlive every face.
    TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (!face)
        return nullptr;
    // Unhinted glyphs keep their proportions at every size, so one measurement serves all.
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    TTF_SetFontOutline(face, outline);
    return {face, TTF_CloseFont};
}

float Font::widthOf(const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(ruler.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kRulerSize;
}

Bitmap Font::render(const std::string& line, int pixelSize, int outline) {
    // A 25th size and outline closes all the others first.
    if (faces.size() >= kMostOpenFaces && !faces.contains({pixelSize, outline}))
        faces.clear();
    Face& face = faces[{pixelSize, outline}];
    if (!face)
        face = open(pixelSize, outline);
    if (!face || line.empty())
        return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(face.get(), line.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    return surface ? Bitmap::from(*surface) : Bitmap();
}

} // namespace vork
