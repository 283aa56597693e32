/*
 * Starts the driver from the command line and feeds it commands, from a script or from standard
 * input, one per line. Each command is answered with one line of JSON on standard output.
 */
#include "Driver.h"
#include "platform/host/CommandLine.h"

#include <fstream>
#include <iostream>

namespace vexa::drive {

namespace {

/// Answers each command with a line. A script ends at its first failure; a conversation on standard input goes on.
int Converse(Driver& driver, std::istream& input, const std::string& script) {
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        // Blank lines get no answer but still count, so the number in a failure matches the line
        // in the script.
        if (Arguments(line).Empty())
            continue;
        const Json answer = driver.Execute(line);
        // The flush matters to a program that talks through a pipe and waits for each answer
        // before it sends the next command.
        std::cout << answer.Dump() << std::endl;
        if (!script.empty() && !answer["ok"].AsBool())
            Fail("{}:{}: {}: {}", script, number, line, answer["error"].AsString());
    }
    return EXIT_SUCCESS;
}

int Drive(const LaunchOptions& options, const std::string& locale, const std::string& script) {
    std::ifstream file(script);
    // Checked before the driver is built, so an unreadable script fails first. Without a script
    // the stream fails to open too, but is never read.
    if (!script.empty() && !file)
        Fail("cannot read {}", script);
    Driver driver(options, locale);
    return Converse(driver, script.empty() ? std::cin : file, script);
}

} // namespace

} // namespace vexa::drive

int main(int argc, char** argv) {
    vexa::LaunchOptions options;
    // The options below write straight into this object through the reference, so the simulation
    // must not be emplaced again after this.
    vexa::LaunchOptions::Simulation& simulation = options.simulation.emplace(vexa::LaunchOptions::Simulation{});
    std::string locale = "en_US";
    std::string script;

    CLI::App program("Runs Vexa without a window, steered by text commands. See docs/driver.md.", "vexa-drive");
    program.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR")->required();
    program.add_option("--seed", simulation.seed, "The random seed")->type_name("N");
    program.add_option("--now", simulation.utcMillis, "The time at the start, in UTC milliseconds")->type_name("MS");
    program.add_option("--locale", locale, "The device's locale, such as de or zh_TW")->type_name("CODE");
    program.add_option("--backend", options.backendUrl, "The backend to use (default: one inside the game)")
        ->type_name("URL");
    program.add_option("script", script, "A file of commands (default: standard input)")->check(CLI::ExistingFile);
    return vexa::RunProgram(program, argc, argv, [&] { return vexa::drive::Drive(options, locale, script); });
}
