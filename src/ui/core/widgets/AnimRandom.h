#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// Plays one of a list of clips of its object, picked anew each time it is switched on.
class AnimRandom final : public Component {
public:
    void Describe(Fields& fields) override { fields.Attribute("clips", mClips); }
    void Check(Checker& checker) const override;

private:
    void OnEnable() override;

    std::vector<std::string> mClips;
};

} // namespace vexa
