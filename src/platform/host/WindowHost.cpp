/*
 * Joins SDL's window and event queue to the engine. Each turn of the loop in Run sleeps until a
 * frame is due, passes on the waiting events, runs the frames that are due and then draws one
 * picture. Events also steer the loop: a quit ends it, and minimising or hiding the window turns
 * it into a blocking wait until an event lifts the pause. Pointer positions are converted to
 * canvas coordinates on the way in.
 */
#include "platform/host/WindowHost.h"

#include "platform/base/Log.h"
#include "platform/base/UniqueHandle.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/host/FramePacer.h"

#include <thread>

#include <SDL.h>

namespace vexa {

namespace {

std::string SystemLocale() {
    const UniqueHandle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // SDL lists locales by preference, so the first entry decides. The country may be missing:
    // German with Austria gives de_AT, German alone gives de.
    if (!locales || !locales->language)
        return "en_US";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

void OpenWebPage(const std::string& url) {
    // The desktop would just as readily open a local file or start a program.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        Log::Warning("not a web address: {}", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

TouchPhase PhaseOf(Uint32 fingerEvent) {
    if (fingerEvent == SDL_FINGERMOTION)
        return TouchPhase::Moved;
    return fingerEvent == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL names these two keys Return and Keypad Enter, so they are matched by code; other keys
    // are looked up by SDL's name for them.
    return code == SDLK_RETURN || code == SDLK_KP_ENTER ? Key::Enter : KeyNamed(SDL_GetKeyName(code));
}

} // namespace

// mSceneRenderer is built from the renderer of mWindow, so mWindow must stay declared before it in
// the class.
WindowHost::WindowHost(Engine& engine, const Options& options)
    : mEngine(engine), mFunctionKeys(options.functionKeys), mWindow(options.title),
      mSceneRenderer(mWindow.GetRenderer()) {
    // The game hears both mouse and fingers, so an emulated event would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keeps a drag reporting to the window after it has left it, while the button is held.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // Lets the click that gives the window focus reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    Device& device = Device::Current();
    device.model = fmt::format("{} desktop", SDL_GetPlatform());
    device.graphics = SDL_GetCurrentVideoDriver();
    device.cores = SDL_GetCPUCount();
    device.locale = SystemLocale();
    device.openUrl = OpenWebPage;
}

void WindowHost::Run() {
    FramePacer pacer(FramePacer::Clock::now());
    while (!mEngine.IsQuitRequested()) {
        std::this_thread::sleep_until(pacer.NextFrame());
        HandleEvents();
        if (mEngine.IsPaused()) {
            SleepWhilePaused();
            // Time spent paused must not count as frames owed: the old pacer would run a burst of
            // four on waking.
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        // The sleep has passed the due time, so the count is at least one. With three due, the
        // game advances three times and only the last state is drawn.
        int frames = pacer.TakeDueFrames(FramePacer::Clock::now(), Time::TargetFrameRate());
        while (frames-- > 0 && !mEngine.IsQuitRequested())
            mEngine.RunFrame();
        mSceneRenderer.Draw();
        mWindow.GetRenderer().Present();
    }
}

void WindowHost::SleepWhilePaused() {
    // A minimised game may never be woken again. One more frame lets it save what the pause made it write.
    mEngine.RunFrame();
    // Comes after the frame so that preferences written during it are flushed too.
    Prefs::Flush();
    SDL_Event event;
    while (mEngine.IsPaused() && !mEngine.IsQuitRequested() && SDL_WaitEvent(&event) != 0)
        Handle(event);
}

void WindowHost::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event);
}

void WindowHost::Handle(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
    case SDL_QUIT:
        Engine::RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        Handle(event.window);
        break;
    case SDL_MOUSEMOTION:
        input.PushMouseMove(mWindow.ToCanvas(Vec2(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const std::optional<MouseButton> button = ButtonOf(event.button.button))
            input.PushMouseButton(*button, event.button.state == SDL_PRESSED,
                                  mWindow.ToCanvas(Vec2(event.button.x, event.button.y)));
        break;
    case SDL_MOUSEWHEEL:
        input.PushWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Finger positions arrive as fractions of the window: (0.5, 0.25) in a window of 800 by
        // 600 is (400, 150) before ToCanvas.
        input.PushTouch(static_cast<int>(event.tfinger.fingerId), PhaseOf(event.type),
                        mWindow.ToCanvas(Vec2(event.tfinger.x, event.tfinger.y) * mWindow.Size()));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Handle(event.key);
        break;
    case SDL_TEXTINPUT:
        input.PushText(event.text.text);
        break;
    default:
        break;
    }
}

void WindowHost::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        mEngine.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        mEngine.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A change of focus is passed on as such; only minimising and hiding ask for a pause here.
        mEngine.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}

void WindowHost::Handle(const SDL_KeyboardEvent& event) const {
    const SDL_Keycode code = event.keysym.sym;
    // Presses and releases are dropped alike, so the game never sees half a keystroke.
    if (code >= SDLK_F1 && code <= SDLK_F12 && !mFunctionKeys)
        return;
    if (const std::optional<Key> key = KeyOf(code))
        Input::Current().PushKey(*key, event.state == SDL_PRESSED);
}

} // namespace vexa
