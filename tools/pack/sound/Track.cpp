/*
 * Mixes mono signals into a stereo buffer, finishes it and encodes it. Add places signals,
 * AddReverb runs a second track through a Hall and adds the result, and FoldIntoLoop, TrimSilence
 * and Amplify rework the buffer in place. They share mFrames, which grows as needed, with new
 * frames silent. ToMp3 leaves the buffer unchanged and passes a temporary WAV file to the lame
 * program.
 */
#include "pack/sound/Track.h"

#include "pack/Files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace vexa::pack {
namespace {

constexpr float kInaudible = 0.0005f;

/// A hall made of delay lines that all feed one another, losing their highs on each pass.
class Hall {
public:
    explicit Hall(float seconds) {
        for (size_t i = 0; i < kLengths.size(); ++i) {
            mLines[i].samples.resize(kLengths[i]);
            // Chosen so that a signal going round falls to a thousandth (-60 dB) in the given
            // time. For 0.8 s, or 35280 frames, the 743-frame line makes about 47 passes at a
            // factor of 0.865.
            mLines[i].feedback = std::pow(0.001f, kLengths[i] / (seconds * Track::kSampleRate));
        }
    }

    Track::Frame Step(float input) {
        Track::Frame output;
        float sum = 0;
        // All lines are read before any is written, because each write needs the complete sum.
        for (size_t i = 0; i < mLines.size(); ++i) {
            Line& line = mLines[i];
            // The slot about to be overwritten holds what was written kLengths[i] frames ago,
            // which is the delay. The running average in damped takes off the highs.
            line.damped += kBrightness * (line.samples[mTime % kLengths[i]] * line.feedback - line.damped);
            sum += line.damped;
            (i % 2 ? output.right : output.left) += (i % 4 < 2 ? 0.5f : -0.5f) * line.damped;
        }
        // A reflection about the mean mixes all lines and keeps their energy.
        for (size_t i = 0; i < mLines.size(); ++i)
            mLines[i].samples[mTime % kLengths[i]] = input + mLines[i].damped - 2 * sum / mLines.size();
        ++mTime;
        return output;
    }

private:
    /// Primes, so that the echoes never line up into a pitch.
    static constexpr std::array<size_t, 8> kLengths{743, 1051, 1301, 1607, 1949, 2293, 2719, 3187};
    static constexpr float kBrightness = 0.55f;

    struct Line {
        std::vector<float> samples;
        float feedback = 0;
        float damped = 0;
    };

    std::array<Line, kLengths.size()> mLines;
    size_t mTime = 0;
};

float PeakOf(const Track::Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

/// A WAV file of 16-bit stereo samples.
std::string ToWav(const std::vector<Track::Frame>& frames) {
    constexpr uint32_t kFrameBytes = 4;
    const auto dataBytes = static_cast<uint32_t>(frames.size() * kFrameBytes);
    std::string wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        // Lowest byte first: 44100, or 0xAC44, is written as 44 AC 00 00. A negative sample keeps
        // its two's complement form in the low two bytes.
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> (8 * i));
    };
    wav += "RIFF";
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4); // The size of this description.
    put(1, 2);  // Uncompressed.
    put(2, 2);  // Channels.
    put(Track::kSampleRate, 4);
    put(Track::kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2); // Bits in a sample.
    wav += "data";
    put(dataBytes, 4);
    for (const Track::Frame& frame : frames)
        for (const float sample : {frame.left, frame.right})
            put(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX), 2);
    return wav;
}

bool RunProgram(std::vector<std::string> arguments) {
    // One more than the arguments, so that the list ends with the null pointer that posix_spawnp
    // needs.
    std::vector<char*> pointers(arguments.size() + 1);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

void Track::Add(const std::vector<float>& signal, size_t start, float gain, float pan) {
    mFrames.resize(std::max(mFrames.size(), start + signal.size()));
    // Maps pan to an angle from 0 to a quarter turn, so that the squares of both gains add up to
    // the same power at every position. The centre gives each side 0.707 of the gain.
    const float angle = (std::clamp(pan, -1.f, 1.f) + 1) * std::numbers::pi_v<float> / 4;
    const Frame gains{gain * std::cos(angle), gain * std::sin(angle)};
    for (size_t i = 0; i < signal.size(); ++i) {
        mFrames[start + i].left += signal[i] * gains.left;
        mFrames[start + i].right += signal[i] * gains.right;
    }
}

void Track::AddReverb(const Track& send, float seconds) {
    Hall hall(seconds);
    // Makes room for the tail; past the end of send the hall is fed silence and goes on ringing.
    mFrames.resize(std::max(mFrames.size(), send.mFrames.size() + FrameAt(seconds)));
    for (size_t i = 0; i < mFrames.size(); ++i) {
        const Frame dry = i < send.mFrames.size() ? send.mFrames[i] : Frame{};
        const Frame wet = hall.Step((dry.left + dry.right) / 2);
        mFrames[i].left += wet.left;
        mFrames[i].right += wet.right;
    }
}

void Track::FoldIntoLoop(size_t length) {
    // The length must be above 0. With a length of 100, frame 230 is added to frame 30; a shorter
    // track is padded with silence by the resize.
    for (size_t i = length; i < mFrames.size(); ++i) {
        mFrames[i % length].left += mFrames[i].left;
        mFrames[i % length].right += mFrames[i].right;
    }
    mFrames.resize(length);
}

void Track::TrimSilence() {
    while (!mFrames.empty() && PeakOf(mFrames.back()) < kInaudible)
        mFrames.pop_back();
}

float Track::Loudness() const {
    const size_t window = FrameAt(0.1);
    const auto power = [this](size_t i) {
        return (mFrames[i].left * mFrames[i].left + mFrames[i].right * mFrames[i].right) / 2.0;
    };
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < mFrames.size(); ++i) {
        // A running sum: the newest frame comes in and the one that left the window goes out.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by a full window even when the track is shorter, so a very short click measures
    // quieter. A silent track gives minus infinity.
    return static_cast<float>(10 * std::log10(loudest / window));
}

float Track::Peak() const {
    float peak = 0;
    for (const Frame& frame : mFrames)
        peak = std::max(peak, PeakOf(frame));
    return peak;
}

void Track::Amplify(float decibels) {
    // Divided by 20 because this scales amplitude, whereas Loudness works on power: 20 dB
    // multiplies samples by 10 and raises Loudness by 20.
    const float gain = std::pow(10.f, decibels / 20);
    for (Frame& frame : mFrames)
        frame = {frame.left * gain, frame.right * gain};
}

std::string Track::ToMp3() const {
    // The encoder needs a real file to go back and note the exact length, without which a loop would have a gap.
    std::string folder = std::filesystem::temp_directory_path() / "vexa-sound-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so folder is the real path from here on.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make the folder " + folder);
    const std::string input = folder + "/clip.wav";
    const std::string output = folder + "/clip.mp3";
    ReplaceFile(input, ToWav(mFrames));
    const bool encoded = RunProgram({"lame", "--silent", "-b", "192", "--noreplaygain", input, output});
    // Read before the folder is removed, which in turn happens before the throw, so that a failed
    // encoding doesn't leave its files behind.
    const std::optional<std::string> mp3 = ReadWholeFile(output);
    std::filesystem::remove_all(folder);
    if (!encoded || !mp3)
        throw std::runtime_error("cannot encode sounds: is 'lame' installed?");
    return *mp3;
}

} // namespace vexa::pack
