#pragma once

#include <thread>

#include "platform/native/core/Core.h"

namespace vexa::native {

/// A thread that runs jobs one after another. Destroying it runs the jobs that are still waiting.
class Worker {
public:
    Worker();
    void Add(Core::Task job);

private:
    struct Job {
        Core::Task run;
        Core::Work work;
    };

    std::optional<Job> NextJob(const std::stop_token& stop);

    std::mutex mMutex;
    std::condition_variable_any mJobAdded;
    std::deque<Job> mJobs;
    std::jthread mThread;
};

} // namespace vexa::native
