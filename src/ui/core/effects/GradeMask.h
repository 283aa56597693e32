#pragma once

#include "platform/widgets/Picture.h"

namespace vexa {

/// Masks the picture on its object with one of a list of textures, following `level`. A level outside the list takes
/// the mask away, and level 0 applies nothing until another level has been shown.
class GradeMask : public Component {
public:
    void Describe(Fields& fields) override { fields.Attribute("level", level).Attribute("masks", texList); }
    void Check(Checker& checker) const override;

    void SetMaskTexture(int index);

    int level = 0;

private:
    void OnStart() override { SetMaskTexture(0); }
    void OnUpdate() override { SetMaskTexture(level); }

    std::vector<std::string> texList;
    int mLastLevel = 0;
};

/// The same, but it goes back to the first mask each time it is switched on.
class GradeMaskWidget final : public GradeMask {
private:
    void OnEnable() override { SetMaskTexture(0); }
};

/// A picture that chooses its own mask from a list, when it is told to.
class UIGradeMaskTexture final : public Picture {
public:
    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

    int Level() const { return mLevel; }
    /// The list's length stands for "no mask"; any other level outside it also clears the mask, and counts as 0.
    void SetMaskTexIdx(int index);

private:
    std::vector<std::string> mTexList;
    int mLevel = 0;
};

} // namespace vexa
