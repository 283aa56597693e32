/*
 * Runs a real window host on SDL's dummy video driver and checks what a component in the scene
 * hears. Events are queued before the host runs. The listener then drives the rest itself: the
 * release minimizes the window, the pause restores it and the resume closes it, which lets the
 * host's loop end.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/host/WindowHost.h"

namespace vexa {
namespace {

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 what) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

/// Writes down what the game hears, and closes the window once it has been resumed.
struct Listener : Component {
    std::vector<std::string> heard;

    void Hear(std::string_view what, Vec2 point) {
        // Tenths of the canvas make the result independent of the window's size and hide the
        // rounding to whole pixels.
        const Vec2 tenths = glm::round(point / kCanvasSize * 10.f);
        heard.push_back(fmt::format("{} {} {}", what, tenths.x, tenths.y));
    }

    void OnUpdate() override {
        for (const Key key : Input::PressedKeys())
            heard.emplace_back(key == Key::Enter ? "enter" : "another key");
        for (const Touch& touch : Input::Touches())
            if (touch.phase == TouchPhase::Began)
                Hear("touch", touch.position);
        if (Input::WasPressed(MouseButton::Left))
            Hear("press", Input::MousePosition());
        if (Input::WasReleased(MouseButton::Left)) {
            Hear("release", Input::MousePosition());
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        }
        // Needs updates to go on while paused, or the window would stay minimized and the loop
        // would not end.
        if (Engine::Current().IsPaused())
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    }

    void OnPause(bool paused) override {
        heard.emplace_back(paused ? "pause" : "resume");
        if (!paused)
            Push({.type = SDL_QUIT});
    }
};

TEST(WindowHost, TurnsTheDesktopsEventsIntoInputAndNotices) {
    // Must come before the host, which opens the window.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine engine;
    WindowHost host(engine, {.title = "Test", .functionKeys = false});
    const Listener& listener = SceneObject::Create("Listener").Add<Listener>();

    const glm::ivec2 point = host.GetWindow().Size() * Vec2(0.2f, 0.1f);
    // F9 must leave no trace in the list, while Enter on the keypad counts as Enter.
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F9}}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_KP_ENTER}}});
    Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.7f, .y = 0.8f}});
    // The whole click arrives within one frame.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = point.x,
                     .y = point.y}});
    Push(
        {.button = {
             .type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = point.x, .y = point.y}});
    host.Run();

    // Windows count y from the top and the canvas from the bottom, so 0.8 becomes 2 and 0.1
    // becomes 9. The finger is heard as a touch and not also as a press.
    EXPECT_THAT(listener.heard,
                testing::ElementsAre("enter", "touch 7 2", "press 2 9", "release 2 9", "pause", "resume"));
}

} // namespace
} // namespace vexa
