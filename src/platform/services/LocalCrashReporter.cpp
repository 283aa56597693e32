#include "platform/services/LocalCrashReporter.h"

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

constexpr std::uintmax_t kMaxReportBytes = 256 * 1024;
constexpr std::size_t kMaxMessageBytes = 4096;

std::string DescribeCurrentException() {
    try {
        if (const std::exception_ptr failure = std::current_exception())
            std::rethrow_exception(failure);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "an exception of unknown type";
    }
    return "terminated without an exception";
}

} // namespace

LocalCrashReporter::LocalCrashReporter() : mFile("errors.jsonl", kMaxReportBytes) {
    // Reports are stamped from any thread, so the clock must exist already and end after this does.
    Engine::Service<Clock>();
}

LocalCrashReporter::~LocalCrashReporter() {
    if (mEarlierHandler)
        std::set_terminate(mEarlierHandler);
}

void LocalCrashReporter::Start(const Options& options) {
    mListener.reset();
    mAppId = options.appId;
    mListener.emplace([this, least = options.reportFrom](LogLevel level, std::string_view line) {
        if (level >= least)
            Report("log", line);
    });
}

void LocalCrashReporter::CatchUnhandledExceptions() {
    if (!mEarlierHandler)
        mEarlierHandler = std::set_terminate(OnTerminate);
}

void LocalCrashReporter::SetUserId(const std::string& id) {
    const std::lock_guard lock(mMutex);
    mUserId = id;
}

void LocalCrashReporter::OnTerminate() {
    if (auto* reporter = Engine::FindService<LocalCrashReporter>()) {
        reporter->Report("crash", DescribeCurrentException());
        reporter->mEarlierHandler();
    }
    std::abort();
}

void LocalCrashReporter::Report(const char* kind, std::string_view message) {
    const std::lock_guard lock(mMutex);
    mFile.Append(Json::Object{{"time", Time::UtcMillis()},
                              {"kind", kind},
                              {"app", mAppId},
                              {"user", mUserId},
                              {"message", message.substr(0, kMaxMessageBytes)}});
    mFile.Flush();
}

} // namespace vexa
