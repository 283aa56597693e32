#pragma once

#include "platform/render/Window.h"
#include "platform/widgets/SceneRenderer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace vexa {

class Engine;

/// Runs an engine in a desktop window: feeds it the mouse, fingers and keys, paces its frames and draws them.
/// Minimising the window pauses it.
class WindowHost {
public:
    struct Options {
        std::string title;
        bool functionKeys = false; ///< A phone has none, so they are only for debugging.
    };

    /// Opens the window and tells `Device` about this machine. Throws when there is no display.
    WindowHost(Engine& engine, const Options& options);

    Window& GetWindow() { return mWindow; }

    /// Returns when the window is closed or the game asks to quit.
    void Run();

private:
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void Handle(const SDL_KeyboardEvent& event) const;
    void SleepWhilePaused();

    Engine& mEngine;
    bool mFunctionKeys;
    Window mWindow;
    SceneRenderer mSceneRenderer;
};

} // namespace vexa
