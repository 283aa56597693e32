#include "Command.h"
#include "Driver.h"
#include "app/EmbeddedBackend.h"
#include "net/NetworkManager.h"
#include "platform/base/Text.h"

namespace vexa::drive {

namespace {

const Command kServiceBackend("service backend", [](Driver&, Arguments& args) {
    EmbeddedBackend* embedded = Engine::FindService<EmbeddedBackend>();
    if (!embedded)
        Fail("only the embedded backend can be steered");
    const std::string word = args.Word();
    const std::optional<int> code = text::ParseInt(word);
    if (word == "lose-answer") {
        NetworkManager::Instance().LoseNextAnswers(1);
        return;
    }
    if (word == "restart" || word == "restart-empty") {
        embedded->Restart(word == "restart");
        return;
    }
    if (!code && word != "up" && word != "down" && word != "garbled")
        Fail("expected up, down, garbled, restart, restart-empty, lose-answer or a code, found {}", word);

    embedded->Server().SetListening(word != "down");
    embedded->Server().SetGarbled(word == "garbled");
    if (code)
        embedded->Server().RefuseNext(*code);
});

} // namespace

} // namespace vexa::drive
