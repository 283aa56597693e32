#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>

#include "board/BoardTypes.h"
#include "config/LevelData.h"
#include "framework/events/SceneEvt.h"

namespace vexa {

class BallBev;
class Behavior;

/// The one place where a kind of brick or ball becomes a view template and a behaviour. Unknown kinds give the empty
/// brick and the normal ball.
class GameHelp {
public:
    static const char* BrickShape(BlockType blockType, DirctionType dirType);
    static std::unique_ptr<Behavior> BrickAction(BlockType blockType, DirctionType dirType);
    static const char* BallShape(BallType ballType);
    static std::unique_ptr<BallBev> BallBehavior(BallType ballType);
};

/// How the level preview draws a kind of brick, with sprites of the UI kit's atlas. It has no default: every row of the
/// kind table says how its kind looks there, or that the preview leaves it out.
struct PreviewLook {
    enum class Fit {
        Unseen, ///< Left out.
        Tile,   ///< Fills the cells that the brick covers.
        Slope,  ///< A tile flipped or turned to the triangle's direction.
        Icon,   ///< Centred on its cell, at its own size but no larger than the cell.
        Rotor,  ///< A flat icon that spins the way the brick turns.
    };
    enum class Pick {
        One,
        ByColour, ///< One for each colour, 0 to 6.
        ByReach,  ///< One for each reach: horizontal, vertical, cross, around.
        BySlope,  ///< One for each colour of a corner triangle, then one for each colour of a side triangle.
    };

    constexpr PreviewLook(Fit fit, const char* sprite) : fit(fit), pick(Pick::One), sprite(sprite) {}
    constexpr PreviewLook(Fit fit, Pick pick, std::span<const char* const> sprites)
        : fit(fit), pick(pick), sprites(sprites) {}

    Fit fit;
    Pick pick;
    const char* sprite = nullptr;           ///< For Pick::One.
    std::span<const char* const> sprites{}; ///< For the other picks.
};

/// A yes-or-no fact about a kind of brick.
enum class Trait : std::uint8_t {
    Numbered,        ///< A plain numbered brick: snow freezes it, and a pre-level prop may turn it into another kind.
    Door,            ///< Balls meet it as a wall while it is shut.
    Patrols,         ///< An obstacle that moves from cell to cell and takes its cell's lock along.
    BlocksColumn,    ///< The endless mode never makes it: it would block its column for ever.
    EndlessObstacle, ///< The endless mode counts it towards a row's obstacles.
    HitPoints,       ///< The endless mode gives it the row's number as its hit points.
};

/// The traits that a row of the kind table states for its kind. A row that leaves them out has them unstated, which
/// the asset check reports; a kind with none of them says so with `Traits::None()`.
class Traits {
public:
    constexpr Traits() = default;
    template <class... More>
    requires(std::same_as<More, Trait>&&...) constexpr explicit Traits(Trait first, More... more)
        : mBits((Bit(first) | ... | Bit(more))), mStated(true) {}
    static constexpr Traits None() {
        Traits none;
        none.mStated = true;
        return none;
    }

    constexpr bool Has(Trait trait) const { return (mBits & Bit(trait)) != 0; }
    constexpr bool Stated() const { return mStated; }

private:
    static constexpr unsigned Bit(Trait trait) { return 1U << static_cast<unsigned>(trait); }

    unsigned mBits = 0;
    bool mStated = false;
};

/// What the rest of the game asks of a kind of brick besides its template and behaviour. Every row of the kind table
/// states each of these.
struct BrickFacts {
    /// What a ball that meets the brick's obstacle view is told. The behaviour adds what the event carries
    /// (Behavior::MeetBall).
    SceneEvt ballMeets;
    /// Whether a lightning strike may pick it.
    bool drawsLightning;
    PreviewLook preview;
    Traits traits;
};

/// The kind's facts; the empty kind's for a number that the table does not list.
const BrickFacts& FactsOf(BlockType kind);
/// Whether the kind table has a row of its own for the kind.
bool IsListed(BlockType kind);
/// Whether the kind's row states that trait.
inline bool HasTrait(BlockType kind, Trait trait) {
    return FactsOf(kind).traits.Has(trait);
}

} // namespace vexa
