/*
 * Maps progress to a blend factor through a table of curves indexed by the enum. Most curves are
 * written as ease-ins, which Out and InOut turn round. ApplyEase answers for both ends itself, so
 * the curves only see progress strictly between 0 and 1.
 */
#include "platform/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vexa {
namespace {

float Linear(float t) {
    return t;
}

float Square(float t) {
    return t * t;
}

float Cube(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float kPull = 1.70158f; // Overshoots by a tenth.
    // Negative until t is about 0.63, and lowest near 0.42 at about -0.1.
    return t * t * ((kPull + 1) * t - kPull);
}

float OutElastic(float t) {
    constexpr float kSwings = 3.25f;
    constexpr float kHalvings = 10;
    return 1 - std::exp2(-kHalvings * t) * std::cos(2 * std::numbers::pi_v<float> * kSwings * t);
}

/// A fall and three bounces, each half as long as the one before.
float OutBounce(float t) {
    constexpr float kLengthInFalls = 2.75f;
    float fromApex = t * kLengthInFalls;
    float halfArc = 1;
    // Each pass moves on to the next, smaller arc. At t = 0.5, 1.375 becomes -0.125 with a half
    // arc of 0.5, which gives about 0.77.
    while (fromApex > halfArc) {
        fromApex -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return 1 - Square(halfArc) + Square(fromApex);
}

// The jump to 1 comes from ApplyEase.
float Hold(float) {
    return 0;
}

template <float (*easeIn)(float)>
float Out(float t) {
    return 1 - easeIn(1 - t);
}

template <float (*easeIn)(float)>
float InOut(float t) {
    // With Square, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

struct Easing {
    std::string_view name;
    float (*apply)(float);
};

/// In the order of `Ease`.
constexpr std::array<Easing, static_cast<size_t>(Ease::Step) + 1> kEasings{{
    {"linear", Linear},
    {"in", Square},
    {"out", Out<Square>},
    {"inOut", InOut<Square>},
    {"inCubic", Cube},
    {"outCubic", Out<Cube>},
    {"inOutCubic", InOut<Cube>},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"outElastic", OutElastic},
    {"outBounce", OutBounce},
    {"step", Hold},
}};

} // namespace

float ApplyEase(Ease ease, float progress) {
    if (progress <= 0)
        return 0;
    return progress >= 1 ? 1 : kEasings[static_cast<size_t>(ease)].apply(progress);
}

std::optional<Ease> FindEase(std::string_view name) {
    for (size_t i = 0; i < kEasings.size(); ++i) {
        if (kEasings[i].name == name)
            return static_cast<Ease>(i);
    }
    return std::nullopt;
}

} // namespace vexa
