#pragma once

#include "pack/Element.h"

#include <cstdint>
#include <vector>

namespace vexa::pack {

/// One voice of an instrument: a <tone> (a sine, optionally modulated by a second one) or a <noise> (a band of it
/// around the note's pitch), with its own envelope and pitch movement. Times are in seconds.
class Layer {
public:
    /// Attributes that the layer lacks are taken from its instrument.
    Layer(const Element& layer, const Element& instrument);

    /// A note held for `length`; `seed` picks the noise.
    std::vector<float> Render(float frequency, float length, uint32_t seed) const;
    float Pan() const { return mPan; }

private:
    float Envelope(float time, float length) const;
    float Semitones(float time) const;

    bool mIsNoise;
    float mLevel = 1;
    float mPan = 0;
    float mRatio = 1; ///< Of the note's frequency.

    float mAttack = 0.003f;
    float mDecay = 0;      ///< To fall to about a third; 0 holds the level.
    float mRelease = 0.1f; ///< From the note's end to silence.

    float mBend = 0; ///< Semitones off at the start, closing within `mBendTime`.
    float mBendTime = 0.03f;
    float mGlide = 0;   ///< Semitones a second.
    float mVibrato = 0; ///< Semitones.
    float mVibratoRate = 5;

    float mFmRatio = 1;
    float mFmDepth = 0;
    float mFmDecay = 0;
    float mResonance = 1; ///< How narrow the band of noise is.
};

} // namespace vexa::pack
