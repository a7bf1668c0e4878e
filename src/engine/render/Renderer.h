#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <memory>

struct SDL_Renderer;

namespace vork {

/// Draws the director's scene through SDL, as large as fits the output and centred, on a backdrop made of itself.
class Renderer {
public:
    /// Draws with a window's renderer, which must outlive this object. The caller presents.
    explicit Renderer(SDL_Renderer* target);
    /// Draws into memory with SDL's software renderer; it needs no display.
    Renderer(int width, int height);
    ~Renderer();

    void drawFrame();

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
