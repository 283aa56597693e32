#pragma once

#include <array>

#include "ui/core/UIView.h"

namespace vexa {

class Grid;
class UIButtonTable;
class UIViewSon;
class Widget;

/// The screen outside a game: five pages side by side, the tabs that slide between them, and the top bar. It is opened
/// with the page to show, or with nothing for the home page.
class UIMainPanel final : public UIView {
public:
    enum class ePanelType { shop, Balls, Main, Map, Achi };
    static constexpr int kPageCount = 5;

    /// The size that the main screen last had, by which pages place their corners; zero before it first opens.
    static glm::ivec2 ScreenSize();

    void ShowPanel() override;
    void SelectTable(int index);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

    void LoadPage(ePanelType page);
    void RefreshArrivedPages();
    void DressForSeason();
    void PlaceAnchors();
    void SlideToShownPage();
    void OnPageSelected(ePanelType page);
    void RefreshBallRedpoint();
    void OnInterstitialClosed();

    Ref<SceneObject> mChristmasBg;
    Ref<SceneObject> mNormalBg;
    std::vector<Ref<UIButtonTable>> m_ButtonList;
    std::vector<Ref<SceneObject>> m_PointList;
    Ref<SceneObject> m_DragObj;
    Ref<SceneObject> m_BallRedpoint;
    Ref<SceneObject> m_ModeRedpoint;
    Ref<SceneObject> m_UIClearAd;
    /// Stretched over the whole screen.
    Ref<Widget> mCriterion;
    Ref<Grid> mGrid;
    /// A slot is empty until its page has loaded.
    std::array<Ref<UIViewSon>, kPageCount> m_ViewList;
    /// Pages that arrived and are still to be refreshed.
    std::array<bool, kPageCount> mRefreshDue{};
    int m_ShowIndex = -1;
};

} // namespace vexa
