#pragma once

#include "ui/core/UIManager.h"
#include "ui/core/UIViewSon.h"
#include "ui/home/PopUpQueue.h"

namespace vexa {

class ActivityIcon;
class ClipPlayer;
class HomeLevelChest;
class HomeStarBar;
class Label;
class Sprite;
class LayoutGroup;

/// The main screen's middle page: the start button, the two chests, and a column of icons on each side. It opens the
/// screens that have queued up to greet the player.
class UIHomePanel final : public UIViewSon {
public:
    /// Queues a screen, at any time, for the player's next moment at home. See `PopWeight`.
    template <class T>
    static void RegisterPop(int weight, PopType type, ScreenParam param = {}) {
        RegisterPop(UIManager::ViewId<T>(), weight, type, std::move(param));
    }
    static void RegisterPop(std::string_view panelId, int weight, PopType type, ScreenParam param = {});
    template <class T>
    static void UnRegisterPop() {
        UnRegisterPop(UIManager::ViewId<T>());
    }
    static void UnRegisterPop(std::string_view panelId);
    static void CheckPopPanel();
    /// While held, the queued screens wait instead of opening, except those named: the driver holds them so that a
    /// scenario taps only what it came for.
    static void HoldPops(bool isHeld, std::vector<std::string> stillOpening = {});

    /// True in the page's first second, so that a stray tap opens nothing while it builds.
    static bool BLock();
    /// Called by the floating lucky prop as it leaves.
    static void OnLuckyPropGone();

    void Refresh() override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;

    void OnLevelChange();
    void CollectIcons();
    void RefreshIcons();
    void RefreshPackageIcon();
    void ArrangeColumns();
    void PlaceCorners();
    void ShowLevel(int level);
    Routine CelebrateWin(int starNum);
    void OnStartButton();
    void OnSignButton();

    Ref<Sprite> m_StartButton;
    Ref<Label> m_Level;
    Ref<Sprite> m_Difficulty;
    Ref<ClipPlayer> mDifficultyAnim;
    Ref<HomeLevelChest> mLevelChest;
    Ref<HomeStarBar> m_StarReward;
    Ref<SceneObject> m_SignButton;
    Ref<SceneObject> mTopRight;
    Ref<SceneObject> mTopLeft;
    Ref<LayoutGroup> mLeftTable;
    Ref<LayoutGroup> mRightTable;
    Ref<SceneObject> mGm;
    Ref<SceneObject> mEmblem;
    std::vector<Ref<ActivityIcon>> mIcons;
    /// The size that the corners were placed for.
    glm::ivec2 mScreenSize{};
    double mLastCall = 0;
};

} // namespace vexa
