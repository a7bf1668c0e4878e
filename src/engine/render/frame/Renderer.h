#pragma once

#include "engine/render/Bitmap.h"

#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Renderer;

namespace vork {

/// Draws the director's scene through SDL, as large as fits the output and centred, on a backdrop made of itself.
/// Where the output keeps its pixels between frames (SDL's software renderer), only the parts of the screen that
/// have changed are drawn again; elsewhere a frame is drawn whole, or not at all when nothing has changed.
class Renderer {
public:
    /// Draws with a window's renderer, which must outlive this object. The caller presents.
    explicit Renderer(SDL_Renderer* target);
    /// Draws into memory with SDL's software renderer; it needs no display.
    Renderer(int width, int height);
    ~Renderer();

    /// Gives the parts of the output drawn anew, to be shown; none when the frame looks as the one before.
    std::vector<PixelRect> drawFrame();
    /// The next frame is drawn whole, as after the output has lost its pixels.
    void redrawWhole();
    /// Draws every frame whole, changed or not.
    void drawWholeFrames(bool always);
    /// The pixels of the output, 0xAARRGGBB, row by row.
    std::vector<std::uint32_t> pixels() const;

    /// The world point shown at a pixel of the output (counted from its top left corner).
    Vec2 pixelToWorld(Vec2 pixel) const;
    /// The colour last drawn at a world point.
    Color colorAt(Vec2 world) const;
    /// Writes the last frame; false when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace vork
