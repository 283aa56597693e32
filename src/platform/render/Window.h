#pragma once

#include "platform/base/Math.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <string>

namespace vexa {

/// Somewhere to draw: a window on the desktop, or a hidden one that needs no display.
class Window {
public:
    /// A resizable 9:16 window that fits the desktop. Throws when there is no display.
    explicit Window(const std::string& title);
    /// A hidden window of exactly that many pixels.
    Window(int width, int height);
    ~Window();

    Renderer& GetRenderer() { return mRenderer; }

    /// The size in the units of mouse events, which on a dense screen are not pixels.
    Vec2 Size() const;
    /// The canvas point under a point of the window, counted from its top-left corner.
    Vec2 ToCanvas(Vec2 windowPoint) const;

    void SetIcon(Bitmap icon);

private:
    /// Keeps SDL's video system running.
    struct Video {
        explicit Video(bool needsDisplay);
        ~Video();
    };
    struct Destroyer {
        void operator()(SDL_Window* window) const;
    };

    Video mVideo;
    std::unique_ptr<SDL_Window, Destroyer> mWindow;
    Renderer mRenderer;
};

} // namespace vexa
