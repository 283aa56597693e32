#pragma once

#include <optional>
#include <string_view>

namespace vexa {

/// The standard ways for a motion to gather and lose speed. Templates spell them in lower camel case ("outBack").
enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Step, ///< Holds the start, then jumps to the end.
};

/// Maps progress from 0 to 1 onto a blend factor that is exactly 0 and 1 at the ends and may overshoot between.
float ApplyEase(Ease ease, float progress);

std::optional<Ease> FindEase(std::string_view name);

} // namespace vexa
