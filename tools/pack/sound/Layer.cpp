/*
 * Turns one voice of an instrument into mono samples. The constructor gathers the settings and
 * checks those that must be above zero; Render then walks the note sample by sample, asking
 * Semitones for the pitch offset and Envelope for the volume. Phase and noise filter live inside
 * Render, so the same arguments give the same samples.
 */
#include "pack/sound/Layer.h"

#include "pack/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace vexa::pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Cycles per sample above which a pitch would fold back as a wrong one.
constexpr double kHighestPitch = 0.42;
/// After this many decay times nothing is left to hear.
constexpr float kDecaysToSilence = 9;

// A decay of 0 means no fall at all, so a bendTime of 0 keeps the whole bend and an fmDecay of 0
// the full modulation.
float Fall(float time, float decay) {
    return decay > 0 ? std::exp(-time / decay) : 1;
}

float Smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// White noise through a state-variable band-pass filter, which stays stable while its pitch moves.
class NoiseBand {
public:
    NoiseBand(uint32_t seed, float resonance) : mRandom(seed), mDamping(1 / resonance) {}

    double Next(double pitch) {
        const double white = 2.0 * mRandom() / std::mt19937::max() - 1;
        const double g = std::tan(std::numbers::pi * pitch);
        // Solves the filter's feedback within the current sample, which is what keeps it stable
        // while g moves. mBand and mLow carry the state to the next sample.
        const double band = (mBand + g * (white - mLow)) / (1 + g * (g + mDamping));
        mBand = 2 * band - mBand;
        mLow += 2 * g * band;
        // A narrow or low band passes little of the noise; this brings each to about the power of a tone.
        return band * std::sqrt(mDamping / (2 * pitch));
    }

private:
    std::mt19937 mRandom;
    double mDamping;
    double mBand = 0;
    double mLow = 0;
};

} // namespace

Layer::Layer(const Element& layer, const Element& instrument) : mIsNoise(layer.tag == "noise") {
    if (!mIsNoise && layer.tag != "tone")
        layer.Fail("an instrument holds only <tone> and <noise>");
    const std::map<std::string, float*> settings{{"level", &mLevel},
                                                 {"pan", &mPan},
                                                 {"ratio", &mRatio},
                                                 {"attack", &mAttack},
                                                 {"decay", &mDecay},
                                                 {"release", &mRelease},
                                                 {"bend", &mBend},
                                                 {"bendTime", &mBendTime},
                                                 {"glide", &mGlide},
                                                 {"vibrato", &mVibrato},
                                                 {"vibratoRate", &mVibratoRate},
                                                 {"fmRatio", &mFmRatio},
                                                 {"fmDepth", &mFmDepth},
                                                 {"fmDecay", &mFmDecay},
                                                 {"resonance", &mResonance}};
    // The instrument goes first so that the layer's own attributes overwrite it.
    for (const Element* element : {&instrument, &layer}) {
        for (const auto& [name, value] : element->attributes) {
            if (settings.contains(name))
                *settings.at(name) = element->Number(name, 0);
            else if (name != "name")
                element->Fail("an instrument has no setting '" + name + "'");
        }
    }
    // Checked after both have been read, since either may supply the value. Envelope divides by
    // attack and release, and the filter by resonance.
    if (std::min({mAttack, mRelease, mRatio, mResonance}) <= 0)
        layer.Fail("attack, release, ratio and resonance must be above 0");
}

std::vector<float> Layer::Render(float frequency, float length, uint32_t seed) const {
    const float end = length + mRelease;
    // With attack 0.003 and decay 0.1 the signal ends at 0.903 s at the latest, however long the
    // note is held.
    std::vector<float> signal(Track::FrameAt(mDecay > 0 ? std::min(end, mAttack + mDecay * kDecaysToSilence) : end));
    NoiseBand noise(seed, mResonance);
    double phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = static_cast<float>(i) / Track::kSampleRate;
        const double hertz = frequency * mRatio * std::exp2(Semitones(time) / 12);
        // The cap also keeps the filter's tangent finite, as it has a pole at 0.5.
        const double pitch = std::min(hertz / Track::kSampleRate, kHighestPitch);
        const double wave = mIsNoise ? noise.Next(pitch)
                                     : std::sin(phase + mFmDepth * Fall(time, mFmDecay) * std::sin(phase * mFmRatio));
        signal[i] = static_cast<float>(wave) * Envelope(time, length);
        // Adding up the phase, instead of multiplying pitch by time, keeps the wave unbroken while
        // the pitch moves.
        phase += kTurn * pitch;
    }
    return signal;
}

float Layer::Envelope(float time, float length) const {
    // Until the note's end the last argument is at least 1 and Smooth clamps it. With length 0.5
    // and release 0.1, time 0.55 gives 0.5, half the level.
    return mLevel * Smooth(time / mAttack) * Fall(time, mDecay) * Smooth(1 - (time - length) / mRelease);
}

float Layer::Semitones(float time) const {
    return mBend * Fall(time, mBendTime) + mGlide * time + mVibrato * std::sin(float(kTurn) * mVibratoRate * time);
}

} // namespace vexa::pack
