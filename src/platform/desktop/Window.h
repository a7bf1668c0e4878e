#pragma once

#include "engine/render/frame/Renderer.h"
#include "platform/desktop/DrawingChoice.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

struct SDL_Window;
struct SDL_Rect;
union SDL_Event;

namespace vork {

/// No window can be opened. The message is meant for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A resizable window on the director's scene. The mouse is the finger, Escape is the back key and the keyboard's
/// Menu key is the menu key.
class Window {
public:
    /// Throws `DisplayError`. Whether OpenGL draws on a graphics card here is remembered in the file `remembered`,
    /// when one is given.
    explicit Window(const std::string& title, const std::filesystem::path& remembered = {});
    ~Window();

    void setIcon(const std::string& picture);

    /// Steps and draws the director until `close`, the window's own button, SIGINT or SIGTERM.
    void run();
    void close() { closed = true; }

    /// Told when the window is minimised (true) and restored (false).
    std::function<void(bool minimised)> onMinimised;

private:
    /// Keeps SDL's video running for as long as the window needs it.
    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event);
    void setMinimised(bool now);
    /// Shows the parts of the window drawn anew.
    void show(const std::vector<PixelRect>& parts);
    Vec2 toWorld(int x, int y) const;

    /// Chosen before the video starts.
    Drawing drawing;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> output;
    std::optional<Renderer> renderer;
    /// SDL's software renderer draws into the window's own pixels, which can be shown a part at a time.
    bool drawsToSurface = false;
    /// The parts of the window shown last, kept with their room from one frame to the next.
    std::vector<SDL_Rect> rects;
    bool closed = false;
    bool minimised = false;
};

} // namespace vork
