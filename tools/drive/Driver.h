#pragma once

#include "Arguments.h"
#include "app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/render/Bitmap.h"

#include <functional>
#include <memory>
#include <mutex>

namespace vexa::drive {

/// The running game, and the things that commands do to it.
class Driver {
public:
    Driver(const LaunchOptions& options, const std::string& locale);
    ~Driver();

    /// Runs one command line and gives its answer, a failure's too.
    Json Execute(std::string_view line);
    /// The answer of the last command that was not an `expect`.
    const Json& LastAnswer() const { return mLastAnswer; }

    /// Whether the game has asked to end, as a refused consent does. No frame runs after that, as when a window has
    /// closed, and the commands that would run frames return at once.
    bool HasQuit() const;

    /// While the game is suspended these only let the time pass, as a minimised window does.
    void RunFrames(int count);
    void RunFor(double seconds);
    /// Runs until the condition holds, for at most that long, and answers whether it came to hold.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// The left mouse button, at canvas points. Each takes a frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    /// Presses, moves in a straight line over a few frames, and releases.
    void Drag(Vec2 from, Vec2 to);

    /// Called after each frame that runs, as a window would draw it.
    void SetAfterFrame(std::function<void()> afterFrame) { mAfterFrame = std::move(afterFrame); }

    /// The canvas as it is now, at its full size.
    Bitmap Capture();

    std::vector<TraceEvent> TakeEvents() { return mRecorder.Take(); }
    /// Every error logged so far.
    std::vector<std::string> Errors() const;

private:
    struct Canvas;

    void OnLog(LogLevel level, std::string_view line);

    mutable std::mutex mErrorsMutex;
    std::vector<std::string> mErrors;
    Trace::Recorder mRecorder;
    Log::Listener mLogListener;
    Application mApplication;
    std::unique_ptr<Canvas> mCanvas; ///< Starting OpenGL takes a while, so it waits for the first picture.
    std::function<void()> mAfterFrame;
    Vec2 mPointer{};
    Json mLastAnswer;
};

} // namespace vexa::drive
