#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;

/// One of the three props that a level can start with, on the level preview. A tap selects it; one that is not owned
/// reserves its price, which the level takes when it starts.
class UIPrewWarPropItem final : public UIViewSon {
public:
    /// Coins reserved by the items of the preview that is open. A new preview starts again from 0.
    static int mPreWarPropCost;

    void Describe(Fields& fields) override;

    void SetData(int level);
    /// Selects an owned prop.
    void Select();
    /// Selects it for good, free of charge: the prop of an offer that was bought.
    void Force();
    void IsSelected(bool isuse);

    const std::string& Id() const { return ID; }
    bool UseState() const { return mIsUse; }
    /// Whether starting the level takes coins for it.
    bool PaysWithCoins() const;

private:
    void OnCreate() override;
    void ClickItem();
    void Reset();

    std::string ID;
    Ref<SceneObject> mItem;
    Ref<SceneObject> mLock;
    Ref<SceneObject> mNum;
    Ref<Label> mNumLabel;
    Ref<SceneObject> mCost;
    Ref<Label> mCostLabel;
    Ref<SceneObject> mSelected;
    Ref<SceneObject> mEff;

    bool mIsUse = false;
    bool mForced = false;
    int m_CurrentLevel = 0;
};

} // namespace vexa
