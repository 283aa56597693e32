#pragma once

#include "config/rows/PlayRows.h"
#include "ui/core/UIViewSon.h"
#include "ui/home/LazyEffect.h"

namespace vexa {

class Label;
class LevelMiniature;
class Picture;
class ProgressBar;
class Sprite;
class Widget;

/// One row of the map: a group of levels with its range, its stars and whether it is done, current or locked. The
/// arrow opens the group's levels below it.
class UIMapGroupItem final : public UIViewSon {
public:
    /// Asked to open (true) or close the row's levels.
    using OpenCallback = Delegate<void(bool, UIMapGroupItem&)>;

    void SetData(const Record_LevelGroup& group, OpenCallback callback);
    void SetOpenState(bool open);
    bool IsOpen() const { return showCurDetail; }
    /// Whether its levels can be played.
    bool IsUnlocked() const { return bOpen; }
    const Record_LevelGroup* Group() const { return record_LevelGroup; }
    /// Its group's number; 0 when it holds none.
    int GroupNumber() const { return mGroupNumber; }
    float Height() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnOpenButton();
    /// The group's look of its own: a picture of its finale on a disc of its colour.
    void ShowPicture(const Record_LevelGroup& group, bool isCurrent);

    Ref<Sprite> m_OpenButton;
    /// The whole of an unlocked row opens and closes it.
    Ref<SceneObject> m_OpenArea;
    Ref<Sprite> m_Icon;
    Ref<Sprite> m_IconBg;
    Ref<Picture> m_Bg;
    Ref<Label> m_Progress;
    Ref<Label> m_Levellock;
    Ref<Label> m_Level;
    Ref<ProgressBar> m_ProgressBar;
    Ref<Sprite> m_ProgressBg;
    Ref<SceneObject> m_OpenState;
    Ref<SceneObject> m_LockState;
    Ref<SceneObject> m_SaoGuang;
    float mRowHeight = 0;
    float mLockedRowHeight = 0;
    Color mStarsColor;
    Color mFullStarsColor;
    Ref<LevelMiniature> mPicture;
    Ref<Widget> mPictureRoot;
    /// A locked group's picture shows the way ahead, dimmed to this.
    float mLockedPictureAlpha = 1;
    bool showCurDetail = false;
    bool bOpen = false;
    LazyEffect m_PassEff;
    const Record_LevelGroup* record_LevelGroup = nullptr;
    int mGroupNumber = 0;
    OpenCallback OpenCallBack;
};

} // namespace vexa
