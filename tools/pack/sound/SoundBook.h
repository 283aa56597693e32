#pragma once

#include "pack/Element.h"
#include "pack/sound/Track.h"

#include <map>
#include <string>
#include <vector>

namespace vexa::pack {

/// All sound recipes: instruments, and the sounds that are scored for them. docs/assets.md describes the notation.
class SoundBook {
public:
    /// Takes the <instrument> and <sound> children of a file's root.
    void Add(const Source& source);

    std::vector<std::string> SoundNames() const;
    /// Everything that the sound's samples depend on.
    std::string Content(const std::string& name) const;
    Track Render(const std::string& name) const;

private:
    const Element& InstrumentOf(const Element& part) const;

    std::map<std::string, Element> mInstruments;
    std::map<std::string, Element> mSounds;
};

} // namespace vexa::pack
