#pragma once

namespace vexa {

/// Features that a build can leave out.
struct FunctionSwitch {
    static constexpr bool AdSwitch = true;       // Screens show interstitials and offer ad removal.
    static constexpr bool RateSwitch = true;     // The rating button first asks whether the player has rated.
    static constexpr bool GoldLineSwitch = true; // The golden-aim guide follows the game's aim angle.
    static constexpr bool IsV6AVersion = true;
};

} // namespace vexa
