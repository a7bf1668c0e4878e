#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/pictures/TextureCache.h"

#include <utility>
#include <vector>

namespace vork {

class Node;
class Scene;

/// What shows beside the world when the output has another shape than the game: the screen itself, shrunk, blurred,
/// darkened and stretched until it covers the whole output, so that its colours seem to go on behind the bars. The
/// picture is taken again only once a new scene or popup has settled or the output has changed its size, because
/// reading pixels back stalls a graphics card; each frame then only copies the bars out of a texture as large as the
/// output.
class Backdrop {
public:
    explicit Backdrop(SDL_Renderer* renderer) : renderer(renderer) {}

    /// Fills the parts of the output outside `view`, which must already hold this frame's world. Unless `whole`,
    /// the bars are drawn only when their picture is taken again. Gives the bars drawn.
    std::vector<PixelRect> draw(const PixelRect& output, const PixelRect& view, bool whole);
    /// Whether the next drawing takes the picture again.
    bool isDue(const PixelRect& output, const PixelRect& view);

private:
    bool isDueAt(const PixelRect& output);
    void take(const PixelRect& output, const PixelRect& view);
    /// The view shrunk and softened, and its size.
    Texture shrunk(const PixelRect& view, int& width, int& height) const;

    SDL_Renderer* renderer;
    Texture cover{nullptr, SDL_DestroyTexture};
    PixelRect covered;
    Weak<Scene> watched;
    std::pair<std::size_t, const Node*> watchedLayers{0, nullptr};
    long watchedSince = 0;
    /// Whether the picture is of the watched scene after it settled.
    bool current = false;
};

} // namespace vork
