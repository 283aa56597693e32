#pragma once

#include "events/screens/EventScreens.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Activity_StarCollect;
class Label;
class Picture;
class Sprite;
class Widget;

/// One node of the star-collect path: its number, its stars, and a tap that plays it.
class StarCollectItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void ShowInfo(int node, int levelId, bool isDouble, int stars);

private:
    void OnTap();

    Ref<Label> m_level;
    Ref<Sprite> m_back;
    Ref<SceneObject> m_star1;
    Ref<SceneObject> m_star2;
    Ref<SceneObject> m_star3;
    Ref<SceneObject> m_double_obj;
    Ref<SceneObject> m_lock;
    Ref<SceneObject> m_un_Lock;
    Ref<SceneObject> m_button;
    int level = 0;
    int mID = 0;
};

/// The star-collect screen: the path of fifteen nodes, the stars toward the next chest, the energy and the time left.
class UIStarCollect final : public EventScreen {
public:
    static constexpr const char* kIconPath = "DragPart/Main/UIHomePanel/TopLeft/TableLeft/StarCollect";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void ShowPanel() override;

private:
    void BuildPath(const Activity_StarCollect& event);
    void ShowChest();
    void OnChest();
    void ShowTime();
    void ShowVit();
    /// A round that ends while the screen is open takes the screen with it: nothing on it can be played any more.
    void OnEventClosed();

    Ref<SceneObject> mAddVit;
    Ref<SceneObject> mHelpBtn;
    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mChest;
    Ref<Label> mVitText;
    Ref<Label> mTime;
    Ref<Label> mAllStar;
    Ref<Picture> mChestTexture;
    Ref<Widget> mProgressSprite;
    Ref<SceneObject> m_item;
    Ref<SceneObject> mGrid;
    int progress_max_width = 244;
    int all_star = 0;
};

/// One chest of the star-collect chest overview.
class UIStarCollectChestItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void ShowInfo(int chest, bool taken);

private:
    Ref<SceneObject> mOpen;
    Ref<Widget> mWidget;
    float mTakenAlpha = 1;
    Ref<Label> mStar;
    Ref<SceneObject> mGrid;
    Ref<SceneObject> mReward;
};

/// What the three chests of star collect hold, and which have been taken.
class UIStarCollectChest final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SceneObject> mClose;
    std::vector<Ref<UIStarCollectChestItem>> mChest;
};

/// The rules of star collect.
class UIStarCollectHelp final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> mClose;
};

class UIStarCollectBuy final : public EnergyBuyPanel {
protected:
    EnergyActivity* Event() const override;
    ConsumeWay Way() const override { return ConsumeWay::StarCollectVit; }
};

class UIStarCollectIcon final : public EventHomeIcon {
protected:
    const char* EventId() const override;
    ActivityEvt ChangeNotice() const override { return ActivityEvt::StarCollectDataChange; }
    void OnTap() override;
    bool WantsRedDot() const override;
};

} // namespace vexa
