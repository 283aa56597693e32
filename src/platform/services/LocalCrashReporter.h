#pragma once

#include <exception>
#include <mutex>
#include <optional>

#include "platform/services/CrashReporter.h"
#include "platform/services/LineFile.h"

namespace vexa {

/// Keeps the reports in "errors.jsonl" in the data folder. Nothing leaves the machine.
class LocalCrashReporter final : public CrashReporter {
public:
    LocalCrashReporter();
    ~LocalCrashReporter() override;

    void Start(const Options& options) override;
    void CatchUnhandledExceptions() override;
    void SetUserId(const std::string& id) override;

private:
    [[noreturn]] static void OnTerminate();
    void Report(const char* kind, std::string_view message);

    std::mutex mMutex; // Any thread may log.
    LineFile mFile;
    std::string mAppId;
    std::string mUserId;
    std::terminate_handler mEarlierHandler = nullptr;
    std::optional<Log::Listener> mListener;
};

} // namespace vexa
