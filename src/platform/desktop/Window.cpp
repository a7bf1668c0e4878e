/*
 * Opens the SDL window, steps the director at a fixed pace, shows what the renderer drew and hands
 * SDL's events to the game's input. The members are made in the order they are declared: the
 * drawing choice, the running video, the window, its SDL renderer and the game's renderer. They go
 * in reverse, so `SDL_Quit` comes after the window and renderer are destroyed. In `run`, steps,
 * drawing and events take turns on one thread, and mouse positions pass through `toWorld` before
 * the game sees them.
 */
#include "platform/desktop/Window.h"

#include "engine/render/Bitmap.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/render/pictures/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

namespace vork {
namespace {

using Clock = std::chrono::steady_clock;

// Whole ticks of the clock, so that adding a frame to a time point needs no rounding in the loop.
constexpr auto kFrame =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Director::kFrameSeconds));
/// A slow display gets this many steps for one drawing at most; beyond that the game slows down.
constexpr int kMostStepsPerDrawing = 10;
constexpr int kSmallestWidth = 240;
constexpr int kSmallestHeight = 400;
constexpr int kIconSide = 64;

/// The game's own size, smaller on a low screen and larger on a very tall one.
Size startingSize() {
    const Size game = Director::instance().frameSize();
    SDL_Rect screen{};
    // Without the bounds the screen would count as 0 by 0 and the fit as 0.
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return game;
    // The scale at which the game takes 90% of the usable height or the full width, whichever is
    // less. A game of 400 by 800 on 1920 by 1040 gives min(1.17, 4.8) = 1.17.
    const float fit =
        std::min(0.9f * static_cast<float>(screen.h) / game.height, static_cast<float>(screen.w) / game.width);
    // From 1 up, the scale is rounded down to a half, so 1.17 becomes 1 and 1.7 becomes 1.5, and
    // the window still fits. Below 1 it is kept, as 0.8 would shrink to 0.5.
    return game * (fit < 1 ? fit : std::floor(fit * 2) / 2);
}

// Call it right after the SDL call that failed, since another call may replace SDL's error text.
[[noreturn]] void fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError());
}

} // namespace

Window::Video::Video() {
    // Hints count only if set before the video starts or the window is made. The screen saver may
    // still come on, the click that focuses the window also reaches the game, and an X11
    // compositor is not asked to step aside.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a display SDL would fall back on a driver that shows nothing, unless it is given a list.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (!hasDisplay())
        throw DisplayError("cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are not set)");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open the display");
}

Window::Video::~Video() {
    // This ends every SDL subsystem, not only the video, so whatever else uses SDL has to be
    // finished before the window goes.
    SDL_Quit();
}

// Both pointers start empty with their deleters, so a throw from the body frees whatever has been
// made by then and ends the video.
Window::Window(const std::string& title, const std::filesystem::path& remembered)
    : drawing(chooseDrawing(remembered)), window(nullptr, SDL_DestroyWindow), output(nullptr, SDL_DestroyRenderer) {
    // The window's pixels then go straight to the display, not through OpenGL.
    if (drawing == Drawing::Software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Size size = startingSize();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
    // With no flags SDL picks the driver itself and may also end up with its software one.
    output.reset(SDL_CreateRenderer(window.get(), -1, drawing == Drawing::Software ? SDL_RENDERER_SOFTWARE : 0));
    // An unknown choice can only be settled by asking a renderer that exists. The first one is
    // destroyed before the second is made, because a window can have only one.
    if (output && drawing == Drawing::Unknown && drawsOpenGlOnCpu(output.get())) {
        output.reset();
        // The window's pixels then go straight to the display, not through OpenGL again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        output.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!output)
        fail("cannot draw in the window");
    SDL_RendererInfo info{};
    // Asked of the renderer itself, as `drawing` does not tell which driver SDL picked.
    drawsToSurface = SDL_GetRendererInfo(output.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    renderer.emplace(output.get());
}

Window::~Window() = default;

void Window::setIcon(const std::string& picture) {
    const ImageRef image = pictures::get(picture);
    if (!image)
        return;
    Bitmap icon = image->render(kIconSide, kIconSide);
    // SDL expects straight alpha in this format, while the bitmap's colours are multiplied by
    // theirs.
    std::ranges::transform(icon.pixels, icon.pixels.begin(), unpremultiplied);
    // The surface borrows the pixels of `icon`, which must outlive it. SDL copies the icon, so the
    // surface can be freed right after it is set.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), kIconSide, kIconSide, 32,
                                                              kIconSide * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::run() {
    Clock::time_point nextStep = Clock::now();
    while (!closed) {
        SDL_Event event;
        if (minimised) {
            // A signal only becomes an event when the queue is looked at.
            if (SDL_WaitEventTimeout(&event, 250))
                handle(event);
            // Time spent minimised is forgotten. Otherwise the first frames after the return would
            // try to catch up with it.
            nextStep = Clock::now();
            continue;
        }
        // After a stall of 100 frames, about 90 are dropped here instead of being made up.
        nextStep = std::max(nextStep, Clock::now() - kMostStepsPerDrawing * kFrame);
        // `now` is read once, so slow steps cannot keep moving the end of the loop away.
        for (const Clock::time_point now = Clock::now(); nextStep <= now; nextStep += kFrame)
            Director::instance().step();
        show(renderer->drawFrame());
        std::this_thread::sleep_until(nextStep);

        // A frame passes after each release, so that the next tap meets the screen that this one has led to.
        while (!closed && SDL_PollEvent(&event)) {
            handle(event);
            // Events after the release stay in SDL's queue until the next frame has been stepped
            // and drawn.
            if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYUP)
                break;
        }
    }
}

void Window::show(const std::vector<PixelRect>& parts) {
    if (parts.empty())
        return;
    if (!drawsToSurface) {
        SDL_RenderPresent(output.get());
        return;
    }
    rects.resize(parts.size());
    std::ranges::transform(parts, rects.begin(), toSdl);
    // SDL batches drawing commands. They must have reached the window's surface before its parts
    // are shown.
    SDL_RenderFlush(output.get());
    SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
}

// SDL gives the mouse in window points, while the renderer counts pixels. With 640 points and 1280
// pixels across, the density is 2, and x = 10 becomes pixel (10 + 0.5) * 2 = 21, the middle of the
// point. The ratio of the widths serves both axes.
Vec2 Window::toWorld(int x, int y) const {
    int points = 1;
    int pixels = 1;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    SDL_GetRendererOutputSize(output.get(), &pixels, nullptr);
    const float density = static_cast<float>(pixels) / static_cast<float>(points);
    return renderer->pixelToWorld(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * density);
}

void Window::setMinimised(bool now) {
    // Stores the new state and compares the old one, so a repeated event neither cancels a touch
    // nor calls `onMinimised` again.
    if (std::exchange(minimised, now) == now)
        return;
    Director::instance().input().touchCancelled();
    if (onMinimised)
        onMinimised(minimised);
}

void Window::handle(const SDL_Event& event) {
    Input& input = Director::instance().input();
    switch (event.type) {
    case SDL_QUIT: close(); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setMinimised(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            setMinimised(false);
        // The window's pixels may have been lost or left behind: the next frame draws and shows them all.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN)
            renderer->redrawWhole();
        break;
    case SDL_MOUSEBUTTONDOWN: {
        // A press outside the visible rectangle starts no touch. Moves and releases are passed on
        // from anywhere, so a touch that slides out can still end.
        const Vec2 point = toWorld(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT && Director::instance().visibleRect().contains(point))
            input.touchBegan(point);
        break;
    }
    case SDL_MOUSEMOTION: input.touchMoved(toWorld(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.touchEnded(toWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        // The place is where the pointer is now; the event is used only for how far the wheel
        // turned.
        SDL_GetMouseState(&x, &y);
        input.wheel(toWorld(x, y), event.wheel.preciseY);
        break;
    }
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.keyPressed(KeyCode::Backspace);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            input.keyReleased(KeyCode::Back);
        else if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.keyReleased(KeyCode::Backspace);
        else if (event.key.keysym.sym == SDLK_APPLICATION || event.key.keysym.sym == SDLK_MENU)
            input.keyReleased(KeyCode::Menu);
        break;
    case SDL_TEXTINPUT: input.textTyped(event.text.text); break;
    default: break;
    }
}

} // namespace vork
