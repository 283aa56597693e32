/*
 * Runs the driver as a child process and talks to it over two pipes, one line of text out and one
 * line of JSON back. The constructor makes the data folder, forks and wraps the pipe ends as
 * streams; Ask does one exchange, and Require builds on it. The destructor undoes all this in
 * order: streams, process, folder.
 */
#include "levels/bot/DriveProcess.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vexa::levels {
namespace {

std::string MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-bot-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the pattern then holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a data folder for the bot");
    return pattern;
}

} // namespace

DriveProcess::DriveProcess(const std::string& driver, int seed) : mDataFolder(MakeDataFolder()) {
    int toChild[2];
    int fromChild[2];
    // Levels are played on several threads, so another fork may happen at any time. Close-on-exec
    // keeps these ends out of other drivers, where a stray write end would hold back the end of
    // input; dup2 clears the flag on its copies.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot open pipes to the driver");
    const std::string seedText = std::to_string(seed);
    mPid = fork();
    if (mPid < 0)
        throw std::runtime_error("cannot start the driver");
    if (mPid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            close(end);
        // The game's own log lines would only bury the bot's progress.
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        execl(driver.c_str(), driver.c_str(), "--data-dir", mDataFolder.c_str(), "--seed", seedText.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails; the parent then meets the end of the stream in Ask.
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    mToDriver = fdopen(toChild[1], "w");
    mFromDriver = fdopen(fromChild[0], "r");
}

DriveProcess::~DriveProcess() {
    if (mToDriver)
        std::fclose(mToDriver); // The end of input lets the game quit as closing its window would.
    if (mFromDriver)
        std::fclose(mFromDriver);
    if (mPid > 0) {
        int status = 0;
        // Waiting reaps the child and ensures it has finished with the folder before that is
        // removed.
        waitpid(mPid, &status, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(mDataFolder, ignored);
}

Json DriveProcess::Ask(const std::string& command) {
    if (std::fputs((command + "\n").c_str(), mToDriver) < 0 || std::fflush(mToDriver) != 0)
        throw std::runtime_error("the driver has gone");
    std::string line;
    for (int c = std::fgetc(mFromDriver); c != '\n'; c = std::fgetc(mFromDriver)) {
        if (c == EOF)
            throw std::runtime_error(fmt::format("the driver ended during '{}'", command));
        line.push_back(static_cast<char>(c));
    }
    return Json::Parse(line);
}

Json DriveProcess::Require(const std::string& command) {
    Json answer = Ask(command);
    if (!answer["ok"].AsBool())
        throw std::runtime_error(fmt::format("'{}' failed: {}", command, answer["error"].AsString()));
    return answer;
}

} // namespace vexa::levels
