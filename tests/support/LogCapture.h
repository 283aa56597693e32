#pragma once

#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace vexa {

/// Keeps the lines that are logged while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Log::Listener listener{[this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    }};
};

} // namespace vexa
