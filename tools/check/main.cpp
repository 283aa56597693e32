#include "check/Inspection.h"
#include "platform/engine/Engine.h"

#include <iostream>

/// Checks the built assets beside the program against the game's own components and table schemas.
int main() {
    const vexa::Engine engine;
    const std::vector<std::string> problems = vexa::check::Inspection::Run();
    for (const std::string& problem : problems)
        std::cerr << problem << '\n';
    return problems.empty() ? 0 : 1;
}
