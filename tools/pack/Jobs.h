#pragma once

#include "pack/Source.h"

#include <functional>
#include <string>
#include <vector>

namespace vexa::pack {

/// The independent steps of a build, each of which makes one asset. They run on all cores, and one that fails
/// does not stop the others, so a build reports every fault at once.
class Jobs {
public:
    void Add(std::string path, std::function<std::string()> make);

    /// Runs a planning step now, keeping its failure for the report.
    void Try(const std::function<void()>& step);

    /// Runs the jobs and gives their assets, sorted by path.
    std::vector<BuiltAsset> Run();

    /// What went wrong so far, each fault once, in an order that does not depend on timing.
    const std::vector<std::string>& Errors() const { return mErrors; }

private:
    struct Job {
        BuiltAsset asset;
        std::function<std::string()> make;
        std::string error;
    };

    void Report(const std::string& error);

    std::vector<Job> mJobs;
    std::vector<std::string> mErrors;
};

} // namespace vexa::pack
