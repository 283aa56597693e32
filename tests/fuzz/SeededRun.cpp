// vexa-fuzz TARGET CORPUS [MUTATIONS [SEED]]: runs a fuzz target over each file of CORPUS (a folder or one file), then
// over MUTATIONS inputs made from those files by seeded random edits, so that a test run covers the readers within
// seconds and fails the same way every time. An input that fails is kept in fuzz-failure.bin in the current folder.
// The libFuzzer programs of the `fuzz` preset go much further.
#include "Fuzz.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// Present when the sanitizers are linked in: they call it before they end the process. The name is theirs.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Target = void (*)(std::string_view);

constexpr std::pair<std::string_view, Target> kTargets[] = {
    {"level", vexa::fuzz::Level},   {"record", vexa::fuzz::Record},   {"reply", vexa::fuzz::Reply},
    {"bundle", vexa::fuzz::Bundle}, {"request", vexa::fuzz::Request},
};

/// Pieces that readers of JSON and of numbers treat specially.
constexpr std::string_view kTokens[] = {
    "null",
    "true",
    "0",
    "-1",
    "1.5",
    "1e999",
    "-0",
    "2147483648",
    "-9223372036854775809",
    "18446744073709551616",
    "\"\"",
    "[]",
    "{}",
    "[[[[[[[[",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\xff",
    ",",
    ":",
    "\n",
    "+\n",
};

/// A small generator whose sequence is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : mState(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (mState += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }
    /// From 0 to below `count`; 0 when `count` is.
    size_t Below(size_t count) { return count == 0 ? 0 : Next() % count; }

private:
    std::uint64_t mState;
};

std::string Mutate(std::string input, const std::vector<std::string>& corpus, Random& random) {
    const size_t edits = 1 + random.Below(4);
    for (size_t edit = 0; edit < edits; ++edit) {
        const size_t at = random.Below(input.size() + 1);
        const size_t length = std::min(input.size() - at, 1 + random.Below(16));
        switch (random.Below(7)) {
        case 0:
            if (at < input.size())
                input[at] = char(input[at] ^ (1 << random.Below(8)));
            break;
        case 1:
            input.insert(at, 1, char(random.Below(256)));
            break;
        case 2:
            input.erase(at, length);
            break;
        case 3:
            input.insert(at, input.substr(at, length));
            break;
        case 4:
            input.insert(at, kTokens[random.Below(std::size(kTokens))]);
            break;
        case 5: {
            const std::string& other = corpus[random.Below(corpus.size())];
            input = input.substr(0, at) + other.substr(random.Below(other.size() + 1));
            break;
        }
        default:
            input.resize(at);
            break;
        }
    }
    return input;
}

/// The input that is running, which is kept in a file if it ends the process.
const std::string* gRunning = nullptr;
constexpr const char* kFailureFile = "fuzz-failure.bin";

void KeepRunningInput() {
    if (!gRunning)
        return;
    const int file = open(kFailureFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    [[maybe_unused]] const ssize_t written = write(file, gRunning->data(), gRunning->size());
    close(file);
    constexpr std::string_view kNote = "the input that failed is in fuzz-failure.bin\n";
    [[maybe_unused]] const ssize_t noted = write(STDERR_FILENO, kNote.data(), kNote.size());
    gRunning = nullptr;
}

void OnAbort(int signal) {
    KeepRunningInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Run(Target target, const std::string& input) {
    gRunning = &input;
    target(input);
    gRunning = nullptr;
}

std::vector<std::string> ReadCorpus(const std::filesystem::path& place) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(place)) {
        for (const auto& entry : std::filesystem::directory_iterator(place))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    } else {
        files.push_back(place);
    }
    std::ranges::sort(files);
    std::vector<std::string> inputs;
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv) {
    const auto target =
        std::ranges::find(kTargets, argc > 1 ? argv[1] : "", &std::pair<std::string_view, Target>::first);
    if (argc < 3 || argc > 5 || target == std::end(kTargets)) {
        std::cerr << "usage: vexa-fuzz level|record|reply|bundle|request CORPUS [MUTATIONS [SEED]]\n";
        return 2;
    }
    const std::vector<std::string> corpus = ReadCorpus(argv[2]);
    const long mutations = argc > 3 ? std::stol(argv[3]) : 0;
    Random random(argc > 4 ? std::stoull(argv[4]) : 1);
    if (corpus.empty()) {
        std::cerr << "the corpus " << argv[2] << " is empty\n";
        return 2;
    }
    std::signal(SIGABRT, OnAbort);
    std::signal(SIGSEGV, OnAbort);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(KeepRunningInput);
    for (const std::string& input : corpus)
        Run(target->second, input);
    for (long i = 0; i < mutations; ++i)
        Run(target->second, Mutate(corpus[random.Below(corpus.size())], corpus, random));
    std::cout << target->first << ": " << corpus.size() << " corpus inputs and " << mutations << " mutations\n";
    return 0;
}
