#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class LevelMiniature;
class Panel;
class Sprite;

/// The first of the two screens that bring in the pre-level props, once, when they open up: a level's first rows in
/// which one brick keeps turning into a lightning brick. It is opened with the number of that level.
class UIPreWPropGuide1Panel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClickClossBtn();
    void OnClickNextBtn();

    Ref<SceneObject> mClossBtn;
    Ref<SceneObject> mNextBtn;
    Ref<LevelMiniature> m_Miniature;
    Ref<Panel> mWindow;
    Vec2 mShineAt;
    float mShineScale = 1;
    Ref<SceneObject> mEff_Light;
    Ref<Sprite> mCell;
    Ref<SceneObject> mEff;
    std::string mSpriteName;
    int m_CurrentLevel = 0;
    float mtime = 0;
};

} // namespace vexa
