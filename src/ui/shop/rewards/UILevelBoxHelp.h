#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;
class Sprite;

/// Tells how far off the next level chest is and what it holds. Opened with the LevelChest row's id.
class UILevelBoxHelp final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;

    Ref<SceneObject> mSure;
    Ref<Sprite> mAwardIcon;
    Ref<Sprite> mBallIcon;
    Ref<Label> mNum;
    Ref<Label> mDescribe;
};

} // namespace vexa
