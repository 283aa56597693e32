#pragma once

#include <string>

#include "platform/base/Log.h"

namespace vexa {

/// Collects logged errors and crashes. A reported error never ends the game.
class CrashReporter {
public:
    struct Options {
        std::string appId;
        LogLevel reportFrom = LogLevel::Error;
    };

    static CrashReporter& Get();
    virtual ~CrashReporter() = default;

    /// Nothing is collected before this.
    virtual void Start(const Options& options) = 0;
    virtual void CatchUnhandledExceptions() = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

} // namespace vexa
