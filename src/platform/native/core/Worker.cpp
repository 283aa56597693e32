/*
 * Runs jobs on one thread in the order they were added, each counted as running work from `Add`
 * until it has finished.
 */
#include "platform/native/core/Worker.h"

namespace vexa::native {

Worker::Worker()
    : mThread([this](const std::stop_token& stop) {
          while (const auto job = NextJob(stop))
              job->run();
      }) {}

void Worker::Add(Core::Task job) {
    const std::scoped_lock lock(mMutex);
    mJobs.push_back({std::move(job), Core::Get().BeginWork()});
    mJobAdded.notify_one();
}

std::optional<Worker::Job> Worker::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    // After a stop request this still answers true while jobs remain, so the thread ends only once
    // the queue is empty.
    if (!mJobAdded.wait(lock, stop, [this] { return !mJobs.empty(); }))
        return std::nullopt;
    Job job = std::move(mJobs.front());
    mJobs.pop_front();
    return job;
}

} // namespace vexa::native
