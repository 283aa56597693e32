#pragma once

#include "events/ActivityIcon.h"
#include "ui/core/UIView.h"

namespace vexa {

class ClipPlayer;
class Label;

/// The extra-ball window's icon on the home page, with the hours left.
class UIAddBallIcon final : public ActivityIcon {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Init() override;
    void UpdateState() override;
    void UpdateTime() override;

private:
    Ref<Label> mTime;
};

/// How long the extra balls last.
class UIAddBallPanel final : public UIView {
public:
    static constexpr const char* kIconPath = "DragPart/Main/UIHomePanel/TopRight/TableRight/AddBallButton";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowPanel() override;
    void Destory() override;

private:
    void ShowTime();

    Ref<SceneObject> m_OKButton;
    Ref<Label> Time;
    Ref<ClipPlayer> mAni;
    bool mClosing = false;
};

} // namespace vexa
