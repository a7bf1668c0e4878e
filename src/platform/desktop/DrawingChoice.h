#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace vork {

/// How the window draws.
enum class Drawing {
    /// SDL's own choice, which is a graphics card's OpenGL where there is one.
    Accelerated,
    /// SDL's software renderer, straight into the window's pixels.
    Software,
    /// Not known: the window finds out for itself.
    Unknown,
};

/// Whether the environment names a display, or a video driver of its own, for SDL to open a window on.
bool hasDisplay();

/// Whether OpenGL would draw on a graphics card here, asked of a short child process so that this one never loads
/// an OpenGL driver that it will not use. The answer is remembered in `remembered` (when given and its folder exists),
/// under a key of what could change it, and asked again when the key changes. Call it before SDL's video starts.
Drawing chooseDrawing(const std::filesystem::path& remembered);

/// Whether SDL's OpenGL renderer runs on one of Mesa's rasterisers, which draw on the CPU: SDL's own software
/// renderer then does the same work for less than half the time.
bool drawsOpenGlOnCpu(SDL_Renderer* renderer);

} // namespace vork
