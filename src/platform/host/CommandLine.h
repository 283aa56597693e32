#pragma once

#include <cstdio>
#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

namespace vexa {

/// Reads a program's options, runs its body and answers the exit status. Whatever goes wrong in either becomes one
/// line on standard error.
template <class Body>
int RunProgram(CLI::App& program, int argc, char** argv, Body body) {
    constexpr int kUsageFailure = 2;
    try {
        program.parse(argc, argv);
        return body();
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return kUsageFailure;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace vexa
