#pragma once

#include "platform/base/Json.h"

#include <cstdio>
#include <string>
#include <sys/types.h>

namespace vexa::levels {

/// A copy of the whole game without a window, run by the driver program and steered by its text commands. The bot
/// plays through it, so that it plays the very game that players do.
class DriveProcess {
public:
    /// Starts the driver on a data folder of its own, which goes with it.
    DriveProcess(const std::string& driver, int seed);
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    /// Sends one command and reads its answer. Throws std::runtime_error when the driver has gone.
    Json Ask(const std::string& command);
    /// Like Ask, but also throws when the answer is a failure.
    Json Require(const std::string& command);

private:
    std::string mDataFolder;
    pid_t mPid = -1;
    std::FILE* mToDriver = nullptr;
    std::FILE* mFromDriver = nullptr;
};

} // namespace vexa::levels
