/*
 * Steers the embedded backend from commands: its listening, its garbled and lost answers, its
 * refusals, its restarts and its gift codes. Both commands look the backend up first and fail when
 * the game runs without it. The first acts on the running server or the network manager, while the
 * second rewrites the rules file in the data folder and then restarts the backend so that it takes
 * effect.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Command.h"
#include "Driver.h"
#include "app/EmbeddedBackend.h"
#include "backend/Rules.h"
#include "net/NetworkManager.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

namespace vexa::drive {

namespace {

const Command kServiceBackend("service backend", [](Driver&, Arguments& args) {
    EmbeddedBackend* embedded = Engine::FindService<EmbeddedBackend>();
    if (!embedded)
        Fail("only the embedded backend can be steered");
    const std::string word = args.Word();
    // Parsed before the names are compared, because any whole number is accepted in place of a
    // name.
    const std::optional<int> code = text::ParseInt(word);
    // The lose and restart words act and return at once, so they do not touch the listening and
    // garbled settings below.
    if (word == "lose-answer") {
        NetworkManager::Instance().LoseNextAnswers(1);
        return;
    }
    if (word == "lose-answers") {
        NetworkManager::Instance().LoseFirstAnswers();
        return;
    }
    if (word == "restart" || word == "restart-empty") {
        embedded->Restart(word == "restart");
        return;
    }
    if (!code && word != "up" && word != "down" && word != "garbled")
        Fail("expected up, down, garbled, restart, restart-empty, lose-answer, lose-answers or a code, found {}", word);

    // Each word that gets here sets both states, so "up" also ends garbling, and "garbled" or a
    // code also ends "down". "503 busy" listens, answers ungarbled and refuses next with 503 and
    // "busy".
    embedded->Server().SetListening(word != "down");
    embedded->Server().SetGarbled(word == "garbled");
    if (code)
        embedded->Server().RefuseNext(*code, args.Empty() ? std::string() : args.Word());
});

// Adds a gift code to the operator's rules in the backend's folder and starts the backend again on them, with its data.
const Command kServiceGiftCode("service gift-code", [](Driver&, Arguments& args) {
    EmbeddedBackend* embedded = Engine::FindService<EmbeddedBackend>();
    if (!embedded)
        Fail("only the embedded backend can be steered");
    // The words come as code, item, count and uses: "ABC gold 10 1" adds the code ABC with 10 of
    // gold and maxUses 1.
    const std::string code = args.Word();
    const std::string item = args.Word();
    const int count = args.Count();
    const int uses = args.Count();
    const std::string folder = embedded->Server().GetOptions().dataFolder;
    if (folder.empty())
        Fail("the embedded backend keeps no folder");
    const std::filesystem::path file = std::filesystem::path(folder) / "backend-rules.json";

    // The shipped rules are only the starting point. Once the file exists its text is used
    // instead, so codes added by earlier calls are kept.
    std::string text(backend::Rules::ShippedText());
    if (std::ifstream in(file); in) {
        std::ostringstream read;
        read << in.rdbuf();
        text = read.str();
    }
    Json rules = Json::Parse(text);
    // Anything but an array under giftCodes counts as an empty list.
    Json::Array codes = rules["giftCodes"].IsArray() ? rules["giftCodes"].Items() : Json::Array{};
    Json reward = Json::Array{Json::Object{{"itemid", item}, {"value", count}, {"commond", ""}}};
    codes.emplace_back(Json::Object{{"code", code}, {"reward", reward}, {"maxUses", uses}});
    rules.Set("giftCodes", Json(codes));
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before the backend restarts.
    std::ofstream(file) << rules.Dump();
    embedded->Restart(true);
});

} // namespace

} // namespace vexa::drive
