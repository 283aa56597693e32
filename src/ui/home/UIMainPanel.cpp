/*
 * Holds the game's main pages side by side on one strip and slides the strip to the page whose tab
 * is chosen. One index ties together a page's asset, anchor, tab, view and pending refresh. Pages
 * load asynchronously, so a view can be null at any time, and a page's first refresh waits until
 * the screen is running. SelectTable is the common path for taps and for ShowPanel, and
 * PlaceAnchors must have run before a slide, which aims at the anchors' positions.
 */
#include "ui/home/UIMainPanel.h"

#include "data/FunctionSwitch.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/onelife/UIClearOneLife.h"
#include "events/star/Activity_StarCollect.h"
#include "events/star/UIStarCollect.h"
#include "events/weekly/UIWeekly.h"
#include "framework/PlayerKey.h"
#include "framework/TimeManager.h"
#include "platform/animation/Tween.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Grid.h"
#include "sdk/SDKHelper.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIButtonTable.h"
#include "ui/home/map/UIMapPanel.h"

namespace vexa {
namespace {

using Page = UIMainPanel::ePanelType;

struct PageInfo {
    const char* asset;
    ButtonType button;
};

// The order must follow ePanelType, because a page's enum value is used directly as the index
// here.
constexpr std::array<PageInfo, UIMainPanel::kPageCount> kPages{{
    {"UI/UIPrefab/UIShopPanel", ButtonType::ShopButton},
    {"UI/UIPrefab/UIBallsPanel", ButtonType::BallButton},
    {"UI/UIPrefab/UIHomePanel", ButtonType::None},
    {"UI/UIPrefab/UIMapPanel", ButtonType::MapButton},
    {"UI/UIPrefab/UIMoreGamePanel", ButtonType::ModeButton},
}};
constexpr const char* kSnowfall = "UIEffect/Eff_xuehua_Christmas";
constexpr float kSlideSeconds = 0.2f;
/// From this level on, a red point leads to the other modes until the player has looked at them.
constexpr int kModeHintLevel = 10;

/// What outlives each main screen.
struct MainScreenState {
    glm::ivec2 screenSize{};
};

/// A player who leaves a live event's level comes back to that event.
void ReopenEventOf(GameMode mode) {
    // An event that has closed in the meantime opens nothing, and neither does any other mode.
    switch (mode) {
    case GameMode::StarCollect:
        if (ActivityManager::IsOpen(Activity_StarCollect::kId))
            UIManager::OpenUI<UIStarCollect>();
        break;
    case GameMode::Weekly:
        if (ActivityManager::IsOpen(Activity_Weekly::kId))
            UIManager::OpenUI<UIWeekly>();
        break;
    case GameMode::ClearOneLife:
        if (ActivityManager::IsOpen(Activity_ClearOneLife::kId))
            UIManager::OpenUI<UIClearOneLife>();
        break;
    default:
        break;
    }
}

} // namespace

VEXA_COMPONENT(UIMainPanel);

glm::ivec2 UIMainPanel::ScreenSize() {
    return Engine::Service<MainScreenState>().screenSize;
}

void UIMainPanel::Describe(Fields& fields) {
    fields.Part("ChristmasSky", mChristmasBg).Part("Sky", mNormalBg).Part("Criterion", mCriterion);
    fields.Part("DragPart", m_DragObj).Parts("page", m_PointList).Part("Tabs", mGrid).Parts("tab", m_ButtonList);
    fields.Part("newBalls", m_BallRedpoint).Part("newModes", m_ModeRedpoint);
}

void UIMainPanel::Check(Checker& checker) const {
    // The loops below index both lists up to kPageCount without a test of their own, so a prefab
    // with fewer entries would be read past its end.
    if (m_PointList.size() != kPageCount || m_ButtonList.size() != kPageCount)
        checker.Report("each page needs one anchor and one tab");
    // Required in every season although it is loaded only at Christmas, so its absence shows up
    // before then.
    checker.Require("template", kSnowfall);
}

void UIMainPanel::OnCreate() {
    m_UIClearAd = CreateADClear();
    SDKHelper::EnterMainUI();
    for (int index = 0; index < kPageCount; ++index)
        m_ButtonList[index]->SetData(index, {this, &UIMainPanel::SelectTable});
    PlaceAnchors();

    m_ModeRedpoint->SetActive(GlobalData::CurrentLevel() >= kModeHintLevel &&
                              Prefs::GetInt(PlayerKey::ModeRedAlreadyShow) == 0);
    AddMessageListener(DataEvt::BallChange, &UIMainPanel::RefreshBallRedpoint);
    AddMessageListener(SDKEvent::InterstitialOnAdOpened, [] { Audio::Get().SetMuted(true); });
    AddMessageListener(SDKEvent::InterstitialOnAdClosed, &UIMainPanel::OnInterstitialClosed);
}

void UIMainPanel::OnStart() {
    SetADClearDepth(m_UIClearAd, -1);
    GlobalData::SetGameInfo(GameSceneState::MainScene, 0);
    // Main is requested ahead of the others, but each page is placed by its index, so the order of
    // arrival does not matter.
    for (const Page page : {Page::Main, Page::shop, Page::Balls, Page::Map, Page::Achi})
        LoadPage(page);
    DressForSeason();
}

void UIMainPanel::LoadPage(Page page) {
    const auto index = std::size_t(page);
    const std::string_view path = kPages[index].asset;
    // A build without one of the pages slides to an empty place.
    if (!AssetLibrary::Get().Has(std::string(path) + ".prefab"))
        return;
    LoadAssetAsy<Template>(std::string(path), [this, index, path](std::shared_ptr<Template> asset) {
        // A level that starts at once can leave the screen in the very frame that a page arrives. A page made then
        // never comes to life, and refreshing it would still use up what it is to show, such as the stars won.
        if (IsDestroyed())
            return;
        SceneObject* copy = Copy(m_PointList[index], asset.get());
        if (!copy)
            return;
        // Other screens find what lies on a page by a path that begins with its name.
        copy->SetName(std::string(path.substr(path.rfind('/') + 1)));
        m_ViewList[index] = copy->Get<UIViewSon>();
        // Marked before the attempt: if the screen is hidden now, the mark survives and OnEnable
        // carries out the refresh later.
        mRefreshDue[index] = true;
        RefreshArrivedPages();
    });
}

void UIMainPanel::OnEnable() {
    RefreshArrivedPages();
}

void UIMainPanel::RefreshArrivedPages() {
    // Under a hidden screen a page is not made yet; it refreshes when the screen shows again, once it is.
    if (!IsRunning())
        return;
    // The exchange clears the mark as it reads it, so each arrival leads to one refresh here and
    // later calls pass the page by.
    for (int index = 0; index < kPageCount; ++index)
        if (std::exchange(mRefreshDue[index], false) && m_ViewList[index])
            m_ViewList[index]->Refresh();
}

void UIMainPanel::DressForSeason() {
    const bool christmas = TimeManager::Instance().IsChristmas();
    mChristmasBg->SetActive(christmas);
    mNormalBg->SetActive(!christmas);
    if (christmas)
        LoadAssetAsy<Template>(kSnowfall, [this](std::shared_ptr<Template> snow) { Copy(&Object(), snow.get()); });
}

void UIMainPanel::ShowPanel() {
    UIView::ShowPanel();
    // The parameter may hold an int or a Page. With Page::Map the inner call finds the page and
    // the outer one, finding no int, uses its number; with neither, Main is shown.
    SelectTable(m_Param.Or(int(m_Param.Or(Page::Main))));
    // SelectTable returns early when the page is already shown, so the red point is brought up to
    // date here as well.
    RefreshBallRedpoint();
    SetActive(m_UIClearAd, false);

    // The mode is read before the next line resets it; the other way round no event would reopen.
    // The reset also keeps a later showing from reopening the event again.
    ReopenEventOf(GlobalData::GameMode());
    GlobalData::SetGameMode(GameMode::Normal);
    AnalyticsThinkingdata::Instance().SetReplay(false);
}

void UIMainPanel::SelectTable(int index) {
    if (index < 0 || index >= kPageCount) {
        Log::Error("The main screen has no page {}", index);
        return;
    }
    // A second tap on the shown tab neither slides nor refreshes. On the map it returns to the
    // current level, provided the page has arrived; the cast of a null view gives null.
    if (index == m_ShowIndex) {
        if (index == int(Page::Map))
            if (auto* map = dynamic_cast<UIMapPanel*>(m_ViewList[index].Get()))
                map->BackCurrentLevel();
        return;
    }

    // Set before the slide, which reads its target from this field.
    m_ShowIndex = index;
    SlideToShownPage();
    // A page that is still loading is skipped here and gets its refresh from RefreshArrivedPages.
    if (m_ViewList[index])
        m_ViewList[index]->Refresh();
    for (int tab = 0; tab < kPageCount; ++tab)
        m_ButtonList[tab]->SetSelect(tab == index);
    RefreshBallRedpoint();
    OnPageSelected(Page(index));
}

void UIMainPanel::OnPageSelected(Page page) {
    // The home page has no button type, so showing it is not tracked as a click.
    if (const ButtonType button = kPages[std::size_t(page)].button; button != ButtonType::None)
        AnalyticsThinkingdata::Instance().TrackButtonClick(button);

    if (page == Page::Main) {
        UIManager::Notify(UIEvt::ShowHome);
    } else if (page == Page::Map) {
        UIManager::Notify(UIEvt::ShowMap);
    } else if (page == Page::Achi) {
        // The pref keeps the point hidden when the screen is next created, and the line after it
        // hides the one on show.
        Prefs::SetInt(PlayerKey::ModeRedAlreadyShow, 1);
        m_ModeRedpoint->SetActive(false);
    }
}

void UIMainPanel::OnUpdate() {
    // Compared each frame, so a resize or rotation is noticed without an event; the work below
    // runs only after a change.
    if (glm::ivec2(mCriterion->Size()) == ScreenSize())
        return;
    PlaceAnchors();
    SlideToShownPage();
    // With five pages, a width of 1080 and tabs 140 wide, the span is 800 and each cell gets 800 /
    // 4 = 200. A fraction is cut off, which keeps the cells on whole units.
    const float span = float(ScreenSize().x) - 2 * m_ButtonList.front()->ButtonWidth();
    mGrid->SetCellWidth(std::trunc(span / (kPageCount - 1)));
    mGrid->Reposition();
}

void UIMainPanel::PlaceAnchors() {
    // Stored first, because the loop reads it back through ScreenSize; the home page places its
    // corners by the same value.
    Engine::Service<MainScreenState>().screenSize = mCriterion->Size();
    for (int index = 0; index < kPageCount; ++index) {
        SceneObject& anchor = *m_PointList[index];
        // Main sits at 0. On a screen 1080 wide, the page two places to its right sits at 2160,
        // and the strip moves to -2160 to show it.
        anchor.SetLocalPosition({(index - int(Page::Main)) * ScreenSize().x, anchor.LocalPosition().y});
    }
}

void UIMainPanel::SlideToShownPage() {
    // A negative index means that no page has been chosen yet, so there is no anchor to slide to.
    if (m_ShowIndex >= 0)
        Tween::MoveLocal(*m_DragObj, -m_PointList[m_ShowIndex]->LocalPosition(), kSlideSeconds).Ease(Ease::Out).Snap();
}

void UIMainPanel::RefreshBallRedpoint() {
    m_BallRedpoint->SetActive(!Prefs::GetString(PlayerKey::OpenBalls).empty());
}

void UIMainPanel::OnInterstitialClosed() {
    // ShowPanel hides this element, and it appears only after an interstitial has closed, while
    // ads are switched on and the player has not bought them off.
    SetActive(m_UIClearAd, FunctionSwitch::AdSwitch && !SDKHelper::IsBuyADFree());
    Audio::Get().SetMuted(false);
}

} // namespace vexa
