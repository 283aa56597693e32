#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class TextInput;

/// A tester's panel that jumps to any level, or marks all levels up to one as passed.
class UIGMPanel final : public UIView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ClickJump();
    void ClickUnlock();

    Ref<TextInput> mInput;
    Ref<SceneObject> mJump;
    Ref<SceneObject> mBg;
    Ref<TextInput> mInput1;
    Ref<SceneObject> mUnlock;
};

} // namespace vexa
