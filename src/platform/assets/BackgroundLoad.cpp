/*
 * Runs work on its own thread through std::async, whose future is polled for the end and waits for
 * the thread when it is destroyed.
 */
#include "platform/assets/BackgroundLoad.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

#include <future>

namespace vexa {

struct BackgroundWork::Task {
    std::future<void> end;
};

BackgroundWork::BackgroundWork(std::function<void()> work)
    : mTask(new Task{std::async(std::launch::async, [work = std::move(work)] { Guard(work); })}) {}

BackgroundWork::~BackgroundWork() = default;

bool BackgroundWork::IsDone() const {
    if (Engine::Service<Clock>().IsSimulated())
        mTask->end.wait();
    // A wait of zero seconds asks for the state without blocking the frame.
    return mTask->end.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace vexa
