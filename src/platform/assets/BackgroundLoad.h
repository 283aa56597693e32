#pragma once

#include <functional>
#include <memory>

namespace vexa {

/// A load that runs on a thread of its own and is polled from the frame loop. Dropping it waits for the thread.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<void()> work);
    ~BackgroundWork();

    /// On a simulated clock this waits instead, so that a run does not depend on the speed of the disk.
    bool IsDone() const;

private:
    struct Task;
    std::unique_ptr<Task> mTask;
};

/// Background work that ends in a `T`, or in none when it fails.
template <class T>
class BackgroundLoad {
public:
    explicit BackgroundLoad(std::function<std::shared_ptr<T>()> load)
        : mWork([this, load = std::move(load)] { mResult = load(); }) {}

    bool IsDone() const { return mWork.IsDone(); }
    float Progress() const { return IsDone() ? 1.f : 0.f; }
    /// Only once it is done.
    const std::shared_ptr<T>& Result() const { return mResult; }

private:
    std::shared_ptr<T> mResult;
    BackgroundWork mWork;
};

} // namespace vexa
