#include "board/GameHelp.h"
#include "check/Inspection.h"

#include <fmt/core.h>

namespace vexa::check {
namespace {

/// How many sprites each way of picking needs.
std::size_t SpritesNeeded(PreviewLook::Pick pick) {
    switch (pick) {
    case PreviewLook::Pick::One:
        return 0;
    case PreviewLook::Pick::ByColour:
        return 7;
    case PreviewLook::Pick::ByReach:
        return 4;
    case PreviewLook::Pick::BySlope:
        return 14;
    }
    return 0;
}

/// Every kind of brick has a row of the kind table that states its traits, and the level preview can draw it from
/// sprites that exist, or leaves it out on purpose.
const Rule kBrickKinds("brick kinds", [](Inspection& inspection) {
    for (int number = 0; number <= static_cast<int>(kLastBlockType); ++number) {
        const auto kind = static_cast<BlockType>(number);
        const std::string place = fmt::format("the kind of brick {}", number);
        if (!IsListed(kind)) {
            inspection.Report(place, "has no row in the kind table (GameHelp.cpp)");
            continue;
        }
        if (!FactsOf(kind).traits.Stated())
            inspection.Report(place, "does not state its traits in the kind table (GameHelp.cpp)");
        const PreviewLook& look = FactsOf(kind).preview;
        const bool named = look.pick == PreviewLook::Pick::One ? look.sprite != nullptr : !look.sprites.empty();
        if (named != (look.fit != PreviewLook::Fit::Unseen))
            inspection.Report(place, named ? "names preview sprites but is unseen there" : "has no preview sprite");
        if (look.sprites.size() != SpritesNeeded(look.pick))
            inspection.Report(place, fmt::format("needs {} preview sprites", SpritesNeeded(look.pick)));
        if (look.sprite)
            inspection.Require(place, "sprite", look.sprite);
        for (const char* sprite : look.sprites)
            inspection.Require(place, "sprite", sprite);
    }
});

} // namespace
} // namespace vexa::check
