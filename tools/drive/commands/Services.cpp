// Commands that answer the consent and store stand-ins in the player's place.
#include "Command.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalStore.h"

namespace vexa::drive {
namespace {

void ScriptConsent(Driver&, Arguments& args) {
    const std::string mode = args.Word();
    if (mode != "ask" && mode != "yes" && mode != "no")
        Fail("expected ask, yes or no, not \"{}\"", mode);
    // The word ask passes no answer at all, while yes and no pass true and false.
    Engine::Service<LocalConsent>().Script(mode == "ask" ? std::nullopt : std::optional(mode == "yes"));
}

void ScriptStore(Driver&, Arguments& args) {
    const std::string mode = args.Word();
    const std::optional<int> status = text::ParseInt(mode);
    if (!status && mode != "ask" && mode != "unavailable")
        Fail("expected ask, unavailable or a status number, not \"{}\"", mode);
    LocalStore& store = Engine::Service<LocalStore>();
    // Every accepted mode but unavailable makes the store available again. A number such as 7 is
    // passed on as the status; ask and unavailable do not parse as numbers and so pass none.
    store.SetAvailable(mode != "unavailable");
    store.Script(status);
}

// The name is two words, so in "service consent yes" the first argument is yes.
const Command kServiceConsent("service consent", ScriptConsent);
const Command kServiceStore("service store", ScriptStore);

} // namespace
} // namespace vexa::drive
