/*
 * Keeps a table of handlers by command name and runs the one that a line starts with. Register
 * fills the table as the Command constants are constructed, and Run reads the name, hands the rest
 * of the line to the handler and checks that nothing is left.
 */
#include "Command.h"

#include <map>

namespace vexa::drive {

namespace {

auto& Commands() {
    // A local static is built on first use, so it exists whichever file's constants register
    // first.
    static std::map<std::string, std::function<Json(Driver&, Arguments&)>> commands;
    return commands;
}

bool StartsLongerName(const std::string& word) {
    // The map is sorted, so one lookup is enough: for "service" it lands on the first key from
    // "service " onwards, such as "service ads".
    const auto next = Commands().lower_bound(word + " ");
    return next != Commands().end() && next->first.starts_with(word + " ");
}

} // namespace

void Command::Register(std::string name, Function function) {
    Commands().emplace(std::move(name), std::move(function));
}

Json Command::Run(Driver& driver, Arguments& line) {
    std::string name = line.Word();
    if (StartsLongerName(name))
        name += " " + line.Word();
    const auto command = Commands().find(name);
    if (command == Commands().end())
        Fail("unknown command '{}'", name);

    Json answer = command->second(driver, line);
    // Only the handler knows how many words it takes, so leftovers show up after it has run.
    if (!line.Empty())
        Fail("'{}' does not take '{}'", name, line.Rest());
    return answer;
}

} // namespace vexa::drive
