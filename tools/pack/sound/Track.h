#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace vexa::pack {

/// Stereo sound being put together.
class Track {
public:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    static constexpr int kSampleRate = 44100;
    static size_t FrameAt(double seconds) { return std::lround(seconds * kSampleRate); }

    const std::vector<Frame>& Frames() const { return mFrames; }

    /// Mixes in a mono signal; `pan` runs from -1 (left) to 1 (right).
    void Add(const std::vector<float>& signal, size_t start, float gain, float pan);
    /// Mixes in the echo that a hall gives to `send`, which dies away in `seconds`.
    void AddReverb(const Track& send, float seconds);

    /// Lays what rings on past `length` over the beginning, so that the track repeats without a seam.
    void FoldIntoLoop(size_t length);
    /// Cuts off the end that is too quiet to hear.
    void TrimSilence();

    /// The power of the loudest tenth of a second, in decibels below full scale: close to how loud a short sound seems.
    float Loudness() const;
    float Peak() const;
    void Amplify(float decibels);

    std::string ToMp3() const;

private:
    std::vector<Frame> mFrames;
};

} // namespace vexa::pack
