/*
 * Picks a clip by a random index whenever the object is enabled, and reports listed clips that its
 * player lacks.
 */
#include "ui/core/widgets/AnimRandom.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"

namespace vexa {

VEXA_COMPONENT(AnimRandom);

void AnimRandom::Check(Checker& checker) const {
    const auto* player = Object().Get<ClipPlayer>();
    // Without a player, each listed clip is reported.
    for (const std::string& clip : mClips)
        if (!player || !player->Has(clip))
            checker.Report(fmt::format("there is no clip \"{}\"", clip));
}

void AnimRandom::OnEnable() {
    auto* player = Object().Get<ClipPlayer>();
    // An empty list has no index to pick, so nothing plays.
    if (player && !mClips.empty())
        player->Play(mClips[Random::Range(0, int(mClips.size()))]);
}

} // namespace vexa
