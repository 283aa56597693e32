#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// One of the main screen's tabs.
class UIButtonTable final : public UIViewSon {
public:
    /// A tap hands the index to the callback.
    void SetData(int index, Delegate<void(int)> callback);
    void SetSelect(bool selected);
    float ButtonWidth() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    void OnCreate() override;

    Ref<Sprite> m_Button;
    Ref<Label> m_ButtonName;
    Ref<SceneObject> m_Efft;
    std::string m_Select;
    std::string m_UnSelect;
    Color mCaptionColor;
    Color mSelectedCaptionColor;
    float mSelectedScale = 1;
    float mSelectedLift = 0;
    int m_Index = 0;
    Delegate<void(int)> m_ClickCallBack;
};

} // namespace vexa
