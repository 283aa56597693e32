#pragma once

#include "platform/widgets/Picture.h"

namespace vexa {

/// A picture that fills from the bottom like a liquid. Its offsets say how much of it shows when empty and when full.
class UIWaveMask final : public Picture {
public:
    void Describe(Fields& fields) override;

    float Slide() const { return mSlide; }
    void SetSlide(float level) {
        mSlide = Clamp01(level);
        Apply();
    }
    float UpOffset() const { return up_offset; }
    void SetUpOffset(float offset) {
        up_offset = offset;
        Apply();
    }
    float DownOffset() const { return down_offset; }
    void SetDownOffset(float offset) {
        down_offset = offset;
        Apply();
    }
    float Freq() const { return bubble_freq; }
    void SetFreq(float frequency);
    float FreqRate() const { return bubble_freq_rate; }
    void SetFreqRate(float rate) { bubble_freq_rate = Clamp01(rate); }
    float WaveRate() const { return bubble_wave_rate; }
    void SetWaveRate(float rate) { bubble_wave_rate = Clamp01(rate); }

private:
    void OnCreate() override { Apply(); }
    void Apply();

    float mSlide = 0;
    float up_offset = 1;
    float down_offset = 0;
    float bubble_freq = 8;
    float bubble_freq_rate = 0.03f;
    float bubble_wave_rate = 0.3f;
};

/// Sets the fill level of the first sprite or picture on or below its object.
class UIWaveMaskTexture final : public Component {
public:
    float Slide() const { return mSlide; }
    void SetSlide(float level);

private:
    float mSlide = 0;
};

} // namespace vexa
