/*
 * Jobs are only stored until Run, where threads claim them by index from one atomic counter and
 * each thread writes just to the slot of the job it claimed, so no lock is needed. Once the
 * threads have joined, the calling thread gathers errors and assets in the order of adding. mJobs
 * and mErrors have no lock, so a job must not call Add or Try itself.
 */
#include "pack/Jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace vexa::pack {

void Jobs::Add(std::string path, std::function<std::string()> make) {
    mJobs.push_back({{std::move(path), {}}, std::move(make), {}});
}

void Jobs::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const SourceError& error) {
        Report(error.what());
    }
}

std::vector<BuiltAsset> Jobs::Run() {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < mJobs.size(); i = next++) {
            try {
                mJobs[i].asset.bytes = mJobs[i].make();
            } catch (const std::exception& error) {
                mJobs[i].error = error.what();
            }
        }
    };
    {
        // The end of this block joins the threads, so the slots are complete below. The core count
        // may be given as 0.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread(work);
    }

    std::vector<BuiltAsset> assets;
    for (Job& job : mJobs) {
        if (!job.error.empty())
            Report(job.error);
        assets.push_back(std::move(job.asset));
    }
    mJobs.clear();
    std::ranges::sort(assets, {}, &BuiltAsset::path);
    if (const auto twin = std::ranges::adjacent_find(assets, {}, &BuiltAsset::path); twin != assets.end())
        Report(SourceError(twin->path, "is made by two sources").what());
    return assets;
}

void Jobs::Report(const std::string& error) {
    if (std::ranges::find(mErrors, error) == mErrors.end())
        mErrors.push_back(error);
}

} // namespace vexa::pack
