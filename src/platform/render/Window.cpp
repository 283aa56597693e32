/*
 * Opens an SDL window and ties SDL's video system and a renderer to its lifetime. Both
 * constructors build the video system first, then the window, then the renderer on it; the members
 * are destroyed in reverse, so the window goes while video still runs. The titled window is sized
 * from the desktop and shown at the end, while the other keeps the size it is given and stays
 * hidden.
 */
#include "platform/render/Window.h"

#include "platform/base/UniqueHandle.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace vexa {

namespace {

/// Leaves room for the title bar and a little desktop.
constexpr float kShareOfDesktop = 0.9f;
constexpr glm::ivec2 kSmallestSize{216, 384};
constexpr SDL_Rect kAssumedDesktop{0, 0, 1920, 1080};

/// SDL falls back on a driver that shows nothing when it finds no display. That is fine only when it was asked for.
bool FellBackOnNothing() {
    // Call this after video has started: before that SDL returns null, from which a string_view
    // cannot be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        desktop = kAssumedDesktop;
    // The assumed desktop leaves 1728 by 972 here, before the cap at the canvas size. The lower
    // bound in the next step comes last, so it wins even on a desktop too small for it.
    const Vec2 room = glm::min(Vec2(desktop.w, desktop.h) * kShareOfDesktop, kCanvasSize);
    return glm::max(glm::ivec2(Renderer::FitCanvas(glm::floor(room)).Size()), kSmallestSize);
}

SDL_Window* Open(const std::string& title, glm::ivec2 size, Uint32 flags) {
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window)
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    return window;
}

} // namespace

Window::Video::Video(bool needsDisplay) {
    // SDL reads the driver hint while video starts, so it has to be set before that. Null leaves
    // the choice to SDL.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, needsDisplay ? nullptr : "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, needsDisplay ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display: {}", SDL_GetError()));
    if (needsDisplay && FellBackOnNothing()) {
        // A constructor that throws never reaches its destructor, so the subsystem is released by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Destroyer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// The window stays hidden until the renderer exists: making one may replace the window, which would flicker.
Window::Window(const std::string& title)
    : mVideo(true),
      mWindow(Open(title, SizeForDesktop(), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
      mRenderer(*mWindow) {
    SDL_SetWindowMinimumSize(mWindow.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(mWindow.get());
}

Window::Window(int width, int height)
    : mVideo(false), mWindow(Open("", {width, height}, SDL_WINDOW_HIDDEN)), mRenderer(*mWindow) {}

Window::~Window() = default;

Vec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::ToCanvas(Vec2 windowPoint) const {
    const Rect canvas = Renderer::FitCanvas(Size());
    // Window points count down from the top and canvas points up from the bottom, so y is taken
    // from the lower edge. A point beside the canvas is not clamped and lands outside its range.
    return Vec2(windowPoint.x - canvas.min.x, canvas.max.y - windowPoint.y) / canvas.Size() * kCanvasSize;
}

void Window::SetIcon(Bitmap icon) {
    // The surface borrows the icon's pixels instead of copying them, so the bitmap must outlive
    // it.
    const UniqueHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.Pitch(), SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(mWindow.get(), surface.get());
}

} // namespace vexa
