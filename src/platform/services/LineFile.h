#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/base/Json.h"

namespace vexa {

/// A file of JSON lines in the data folder that never outgrows its limit: when full it becomes "<name>.old" and a
/// new one begins. It is made at the first line, and does nothing in a run without a data folder. It never logs, so a
/// log sink may use it.
class LineFile {
public:
    LineFile(const std::string& name, std::uintmax_t maxBytes);

    void Append(const Json& line);
    void Flush() { mStream.flush(); }

private:
    void Open();

    std::string mPath;
    std::uintmax_t mMaxBytes;
    std::uintmax_t mBytes = 0;
    std::ofstream mStream;
};

} // namespace vexa
