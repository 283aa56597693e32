#pragma once

#include <memory>
#include <optional>

#include "config/rows/PlayRows.h"
#include "ui/core/UIView.h"

namespace vexa {

class CameraView;
class Game_Guid;
class Label;
class Sprite;

/// Introduces a new brick or prop on the level that first has it: a picture, a line of explanation and a small game
/// that plays itself with the new thing. OK stops the demo; a prop's picture then flies to its button on the battle
/// screen's bar. It is opened with the guide's row.
class UIGuidePanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;
    void Destory() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Also when the screen goes without being closed, as at quitting: the demo never outlives it.
    void OnDestroy() override { StopDemo(); }
    void StartDemo();
    void StopDemo();
    void OnClickOkBtn();
    void Fly();

    Ref<SceneObject> mProps;
    Ref<SceneObject> mBricks;
    Ref<Sprite> mProp_Sprite;
    Ref<Label> mProp_Text;
    Ref<Label> mBrick_Text;
    Ref<SceneObject> mOKBtn;
    Ref<SceneObject> mShrinkObj;
    Ref<Sprite> mFlySprite;
    Ref<CameraView> mDemoView;

    Record_Guide mGuidRecord;
    std::unique_ptr<Game_Guid> mGameIns;
    /// The wheel's lock before the demo's volleys told it that balls fly.
    std::optional<bool> mTurnTableLock;
};

} // namespace vexa
