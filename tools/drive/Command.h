#pragma once

#include "Arguments.h"
#include "platform/base/Json.h"

#include <functional>

namespace vexa::drive {

class Driver;

/// A command of the driver. Defining one at namespace scope, in any file under commands/, adds it:
///
///     const Command kFrames("frames", [](Driver& driver, Arguments& args) { driver.RunFrames(args.Count()); });
///
/// A handler that returns a JSON object adds its members to the answer. One that throws fails the command.
/// A name may be two words, such as "service store".
class Command {
public:
    template <class Handler>
    Command(std::string name, Handler handler) {
        Register(std::move(name), [handler](Driver& driver, Arguments& args) -> Json {
            if constexpr (std::is_void_v<decltype(handler(driver, args))>)
                return handler(driver, args), Json();
            else
                return handler(driver, args);
        });
    }

    /// Runs the command that a line names, and answers what its handler returned.
    static Json Run(Driver& driver, Arguments& line);

private:
    using Function = std::function<Json(Driver&, Arguments&)>;
    static void Register(std::string name, Function function);
};

} // namespace vexa::drive
