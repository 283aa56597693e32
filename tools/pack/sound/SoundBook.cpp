/*
 * Stores instruments and sounds by name and plays a sound's score into a finished Track. Render
 * makes a Performance, which parses each part into a Phrase, renders its notes with every layer of
 * the part's instrument, and mixes them into a dry track and a reverb send. Finish joins the two
 * and sets the loudness. Instruments are looked up when a sound is used, not when it is added, so
 * files may come in any order.
 */
#include "pack/sound/SoundBook.h"

#include "pack/sound/Layer.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cmath>

namespace vexa::pack {
namespace {

/// Leaves room for what the encoder adds.
constexpr float kHighestPeak = 0.9f;
constexpr float kSoftNoteGain = 0.55f;

/// Times are in steps.
struct Note {
    int key; ///< Semitones from A4.
    int start;
    int length;
    bool soft;
};

struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

/// "C5", "F#4" or "Bb2"; a small letter is played softly.
Note ParseNote(std::string_view name, int start, const Element& part) {
    // A letter's position is its semitone within the octave, with spaces for the black keys: C is
    // 0, F is 5, B is 11.
    constexpr std::string_view kLetters = "C D EF G A B";
    constexpr int kKeyOfA4 = 4 * 12 + 9;
    const size_t letter = name.size() < 2 ? kLetters.npos : kLetters.find(static_cast<char>(std::toupper(name[0])));
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    // The letter is tested first, so name.back() is not reached for an empty name. A middle
    // character other than '#' or 'b' leaves the accidental at 0 and fails the size test.
    if (letter == kLetters.npos || name.size() != (accidental ? 3u : 2u) || !std::isdigit(name.back()))
        part.Fail("'" + std::string(name) + "' is not a note");
    // "C5" gives 60 + 0 - 57 = 3 and "Bb2" gives 24 + 11 - 1 - 57 = -23.
    const int key = (name.back() - '0') * 12 + static_cast<int>(letter) + accidental - kKeyOfA4;
    return {key, start, 1, std::islower(name[0]) != 0};
}

/// Each word is a step: a note, notes joined by "+", "-" to hold them, or "." to rest. Bars, ended by "|", are equal.
Phrase ParsePhrase(const Element& part) {
    Phrase phrase;
    int bars = 0;
    int stepsPerBar = 0;
    for (const std::string_view word : text::Words(part.text)) {
        if (word == "|") {
            if (++bars == 1)
                stepsPerBar = phrase.steps;
            // Compares the running total: with 8 steps in the first bar, the third must end at
            // step 24.
            if (phrase.steps != bars * stepsPerBar)
                part.Fail("bar " + std::to_string(bars) + " is not as long as the first");
            continue;
        }
        if (word == "-") {
            // Lengthens the notes that last right up to this step, chords included. In "C4 - . -"
            // the first hold makes the note 2 steps long; the second does nothing, as the note
            // ended at step 2 and this is step 3.
            for (Note& note : phrase.notes)
                note.length += note.start + note.length == phrase.steps;
        } else if (word != ".") {
            for (const std::string& name : text::Split(word, '+'))
                phrase.notes.push_back(ParseNote(name, phrase.steps, part));
        }
        ++phrase.steps;
    }
    return phrase;
}

void AllowOnly(const Element& element, std::initializer_list<std::string_view> names) {
    for (const auto& [name, value] : element.attributes)
        if (std::ranges::find(names, name) == names.end())
            element.Fail("<" + element.tag + "> has no attribute '" + name + "'");
}

/// Plays the parts of one sound into a dry track and a track that goes to the reverb.
class Performance {
public:
    explicit Performance(const Element& sound) : mSound(sound), mBeat(60 / sound.Number("tempo", 60)) {
        AllowOnly(sound, {"name", "loudness", "tempo", "reverb", "room", "loop"});
    }

    void Play(const Element& part, const Element& instrument) {
        AllowOnly(part, {"instrument", "at", "step", "times", "level", "pan", "reverb"});
        const Phrase phrase = ParsePhrase(part);
        // Beats become seconds: at tempo 120, a step of 0.25 lasts 0.125 s and an entry at 4
        // starts at 2 s.
        const double step = part.Number("step", 0.1f) * mBeat;
        for (const float entry : ParseNumbers(part.Find("at") ? part.Get("at") : "0", part.place)) {
            if (entry < 0 || step <= 0)
                part.Fail("time runs forward from 0");
            for (int round = 0; round < part.Number("times", 1); ++round)
                for (const Note& note : phrase.notes)
                    Sound(part, instrument, note, entry * mBeat + (round * phrase.steps + note.start) * step, step);
        }
    }

    // The order matters. The echo has to be there before the fold so that it wraps round too, and
    // the fold comes before the measuring because it changes the level. The silence test guards
    // Loudness, which takes a logarithm. Call this once, as the track is moved out.
    Track Finish() {
        mDry.AddReverb(mSend, mSound.Number("room", 0.8f));
        const size_t loop = Track::FrameAt(mSound.Number("loop", 0) * mBeat);
        if (loop > 0)
            mDry.FoldIntoLoop(loop);
        if (mDry.Peak() == 0)
            mSound.Fail("the sound is silent");
        mDry.Amplify(mSound.Number("loudness", -20) - mDry.Loudness());
        if (mDry.Peak() > kHighestPeak)
            mSound.Fail("the sound would clip; lower its loudness");
        // A loop keeps its exact length, even with a quiet end.
        if (loop == 0)
            mDry.TrimSilence();
        return std::move(mDry);
    }

private:
    void Sound(const Element& part, const Element& instrument, const Note& note, double start, double step) {
        const float frequency = 440 * std::exp2(static_cast<float>(note.key) / 12);
        const float gain = part.Number("level", 1) * (note.soft ? kSoftNoteGain : 1);
        const float reverb = part.Number("reverb", mSound.Number("reverb", 0.15f));
        for (const Element& description : instrument.children) {
            const Layer layer(description, instrument);
            const std::vector<float> signal = layer.Render(frequency, static_cast<float>(note.length * step), ++mSeed);
            mDry.Add(signal, Track::FrameAt(start), gain, layer.Pan() + part.Number("pan", 0));
            mSend.Add(signal, Track::FrameAt(start), gain * reverb, 0);
        }
    }

    const Element& mSound;
    double mBeat;
    Track mDry;
    Track mSend;
    // Counts up for each layer of each note, so repeated noises differ while the sound comes out
    // the same at every render.
    uint32_t mSeed = 0;
};

} // namespace

void SoundBook::Add(const Source& source) {
    for (const Element& entry : Element::Parse(source).children) {
        if (entry.tag != "instrument" && entry.tag != "sound")
            entry.Fail("a recipe file holds only <instrument> and <sound>");
        // emplace leaves an existing entry alone, so known is then the first definition and its
        // place can be reported. A sound and an instrument may share a name.
        const auto [known, added] =
            (entry.tag == "sound" ? mSounds : mInstruments).emplace(entry.Require("name"), entry);
        if (!added)
            entry.Fail("the name '" + known->first + "' is already used at " + known->second.place);
        if (entry.Get("name").find('.') != std::string::npos)
            entry.Fail("a dot in a name would be taken for an extension");
    }
}

std::vector<std::string> SoundBook::SoundNames() const {
    std::vector<std::string> names(mSounds.size());
    std::ranges::transform(mSounds, names.begin(), [](const auto& entry) { return entry.first; });
    return names;
}

std::string SoundBook::Content(const std::string& name) const {
    const Element& sound = mSounds.at(name);
    std::string content = sound.ToXml();
    // With the instruments' text included, a changed instrument changes the content of each sound
    // that uses it.
    for (const Element& part : sound.children)
        content += InstrumentOf(part).ToXml();
    return content;
}

Track SoundBook::Render(const std::string& name) const {
    const Element& sound = mSounds.at(name);
    Performance performance(sound);
    for (const Element& part : sound.children)
        performance.Play(part, InstrumentOf(part));
    return performance.Finish();
}

const Element& SoundBook::InstrumentOf(const Element& part) const {
    const auto found = mInstruments.find(part.Require("instrument"));
    if (found == mInstruments.end())
        part.Fail("there is no instrument '" + part.Get("instrument") + "'");
    return found->second;
}

} // namespace vexa::pack
