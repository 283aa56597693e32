/*
 * Hosts the application and turns text lines into actions on it. Execute runs a line through the
 * command table and builds the answer, while the handlers call back into the frame, pointer and
 * capture methods. Pointer methods queue input and then run a frame so that the game can take it
 * in. RunFor rests on RunUntil and that on RunFrames, which deals with quitting and suspension.
 */
#include "Driver.h"

#include "Command.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/render/Window.h"
#include "platform/widgets/SceneRenderer.h"

namespace vexa::drive {

struct Driver::Canvas {
    Window window{static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)};
    // Members are built in order, so the window must stay declared before the scene that draws
    // with its renderer.
    SceneRenderer scene{window.GetRenderer()};
};

Driver::Driver(const LaunchOptions& options, const std::string& locale)
    : mLogListener([this](LogLevel level, std::string_view line) { OnLog(level, line); }), mApplication(options) {
    // The locale and the callbacks are set before Start, so that whatever starting does already
    // finds them.
    Device::Current().locale = locale;
    Device::Current().openUrl = [](const std::string& url) { Trace::Report("url", url); };
    Audio::Get().Played.Add([](const std::string& name) { Trace::Report("sound", name); });
    mApplication.Start();
}

// Defined here because the unique_ptr needs the complete Canvas type to delete it.
Driver::~Driver() = default;

Json Driver::Execute(std::string_view line) {
    Json answer = Json::Object{{"ok", true}};
    try {
        Arguments arguments(line);
        if (const Json result = Command::Run(*this, arguments); result.IsObject())
            for (const auto& [name, value] : result.Members())
                answer.Set(name, value);
    } catch (const std::exception& failure) {
        answer = Json::Object{{"ok", false}, {"error", failure.what()}};
    }
    if (HasQuit())
        answer.Set("quit", true);
    // The line is read afresh, since the first Arguments has been used up. Empty() comes first
    // because Word() would throw on a blank or comment-only line, and here nothing would catch it.
    // The prefix also covers names such as expect-any.
    if (Arguments words(line); words.Empty() || !words.Word().starts_with("expect"))
        mLastAnswer = answer;
    return answer;
}

bool Driver::HasQuit() const {
    return Engine::Current().IsQuitRequested();
}

void Driver::RunFrames(int count) {
    Engine& engine = mApplication.GetEngine();
    for (int frame = 0; frame < count && !HasQuit(); ++frame) {
        if (engine.IsPaused()) {
            // A suspended step still counts towards the total, but runs no frame and does not call
            // mAfterFrame.
            Engine::Service<Clock>().Skip(Time::Delta());
        } else {
            engine.Settle();
            engine.RunFrame();
            engine.Settle(); // The frame's requests reach the backend before a command can move its clock.
            if (mAfterFrame)
                mAfterFrame();
        }
    }
}

void Driver::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Frames add up with rounding, which must not cost an extra one.
    constexpr double kSlack = 1e-4;
    // For 1 second the end lies 0.9999 ahead, so frames that add up to 0.99999 are enough.
    const double end = Time::Real() + seconds - kSlack;
    // The condition is tested before the time, so one that already holds needs no frame, and one
    // that the last frame brings about still counts.
    while (!condition()) {
        if (Time::Real() >= end || HasQuit())
            return false;
        RunFrames(1);
    }
    return true;
}

void Driver::Press(Vec2 point) {
    mPointer = point;
    Input::Current().PushMouseButton(MouseButton::Left, true, point);
    RunFrames(1);
}

void Driver::Move(Vec2 point) {
    mPointer = point;
    Input::Current().PushMouseMove(point);
    RunFrames(1);
}

void Driver::Release() {
    // The button goes up where the last Press or Move left the pointer.
    Input::Current().PushMouseButton(MouseButton::Left, false, mPointer);
    RunFrames(1);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    // From x = 0 to x = 100 the moves land on 10, 20 and so on up to 100; with the press and the
    // release that takes 12 frames.
    constexpr int kSteps = 10;
    Press(from);
    for (int step = 1; step <= kSteps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / kSteps));
    Release();
}

Bitmap Driver::Capture() {
    if (!mCanvas)
        mCanvas = std::make_unique<Canvas>();
    mCanvas->scene.Draw();
    return mCanvas->window.GetRenderer().ReadPixels();
}

std::vector<std::string> Driver::Errors() const {
    const std::scoped_lock lock(mErrorsMutex);
    return mErrors;
}

void Driver::OnLog(LogLevel level, std::string_view line) {
    if (level != LogLevel::Error)
        return;
    // Reported before the lock is taken, so the mutex is held only while mErrors changes.
    Trace::Report("error", std::string(line));
    const std::scoped_lock lock(mErrorsMutex);
    mErrors.emplace_back(line);
}

} // namespace vexa::drive
