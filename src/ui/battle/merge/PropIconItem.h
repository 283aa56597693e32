#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// A prop button of the merge screen. It shows how many the player owns, or else the price.
class PropIconItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override { checker.Require("Table_Prop", mPropId); }
    void UpdateState();

    /// Gets the prop's id, and whether the player owns one.
    Delegate<void(const std::string&, bool)> mClickCallBack;

private:
    void OnCreate() override;
    void ClickIcon();

    std::string mPropId;
    Ref<Sprite> mIcon;
    Ref<Label> mOwnNum;
    Ref<Label> mCoinCast;
    Ref<SceneObject> mHaveState;
    Ref<SceneObject> mUnHaveState;
    bool bEnough = false;
};

} // namespace vexa
