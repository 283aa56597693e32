// Commands that answer the ad stand-ins in the player's place.
#include "Command.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalAds.h"
#include "sdk/SDKManager.h"

namespace vexa::drive {
namespace {

// Looks the service up at each use, so no reference to it is kept between commands.
LocalAds& Ads() {
    return Engine::Service<LocalAds>();
}

// One word sets the late reward, the player's answer and the failure flag together. "late 3" gives
// a finished video with a delay of 3 seconds, and "abort" a closed one with no delay.
void ScriptVideo(Driver&, Arguments& args) {
    const std::string mode = args.Word();
    if (mode != "ask" && mode != "finish" && mode != "abort" && mode != "fail" && mode != "noshow" && mode != "late")
        Fail("expected ask, finish, abort, fail, noshow or late, not \"{}\"", mode);
    // A late video is watched to the end, and its reward told that many seconds after its close.
    const std::optional<double> late = mode == "late" ? std::optional(args.Seconds()) : std::nullopt;
    // "fail" and "noshow" end up at Ask just as "ask" does; the failure flag and the fill set
    // below tell them apart.
    const LocalAds::Answer answer = mode == "finish" || late ? LocalAds::Answer::Finish
                                    : mode == "abort"        ? LocalAds::Answer::Close
                                                             : LocalAds::Answer::Ask;
    // Passed on in every mode, with no value unless the mode is "late".
    Ads().ScriptLateReward(late);
    Ads().ScriptVideo(answer, mode == "fail");
    // This is the same setting that `service ads` writes, so "noshow" replaces the fill chosen
    // there, while the other video modes leave it alone.
    if (mode == "noshow")
        Ads().Script(LocalAds::Fill::NoShow);
}

void ScriptInterstitial(Driver&, Arguments& args) {
    const std::string mode = args.Word();
    if (mode != "ask" && mode != "close" && mode != "fail")
        Fail("expected ask, close or fail, not \"{}\"", mode);
    // "fail" keeps the answer Ask and differs from "ask" only in the second argument.
    Ads().ScriptInterstitial(mode == "close" ? LocalAds::Answer::Close : LocalAds::Answer::Ask, mode == "fail");
}

void ScriptAds(Driver&, Arguments& args) {
    const std::string mode = args.Word();
    if (mode != "fill" && mode != "nofill" && mode != "offline")
        Fail("expected fill, nofill or offline, not \"{}\"", mode);
    // The check above leaves "fill" as the one word that can reach the last case.
    Ads().Script(mode == "nofill"    ? LocalAds::Fill::Never
                 : mode == "offline" ? LocalAds::Fill::Offline
                                     : LocalAds::Fill::Always);
}

/// What the settings screen's button does.
void WithdrawPersonalAds(Driver&, Arguments&) {
    SDKManager::Instance().CloseSpecialAD();
}

// Command::Run joins the two words of such a name, because it finds registered names that begin
// with "service ".
const Command kServiceVideo("service video", ScriptVideo);
const Command kServiceInterstitial("service interstitial", ScriptInterstitial);
const Command kServiceAds("service ads", ScriptAds);
const Command kWithdrawPersonalAds("withdraw-personal-ads", WithdrawPersonalAds);

} // namespace
} // namespace vexa::drive
