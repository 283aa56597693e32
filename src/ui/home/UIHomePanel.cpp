/*
 * Runs the home page: it shows the current level on the start button, celebrates newly won stars,
 * keeps the icon columns in order and opens queued greetings. The queue, the lock and the hold
 * live in an engine service, so the static calls work without a page and queued screens survive
 * its rebuilding. OnCreate locks the page and collects the icons, and Refresh then shows what was
 * won. From there OnUpdate follows the screen size each frame and does the slower work once a
 * second.
 */
#include "ui/home/UIHomePanel.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "events/ActivityIcon.h"
#include "events/timechest/UITimeChest.h"
#include "framework/PlayerKey.h"
#include "framework/TimeManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/menus/UIGMPanel.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/battle/preview/UIPreWPropGuide1Panel.h"
#include "ui/core/UIManager.h"
#include "ui/home/HomeLevelChest.h"
#include "ui/home/HomeStarBar.h"
#include "ui/home/LevelLook.h"
#include "ui/home/LuckyPropSpawner.h"
#include "ui/home/UIMainPanel.h"

namespace vexa {
namespace {

constexpr double kLockSeconds = 1;
constexpr double kTickSeconds = 1;
constexpr double kCelebrationStepSeconds = 0.5;

/// What outlives each home page.
struct HomeState {
    PopUpQueue popUps;
    bool bLock = false;
    bool isHeld = false;
    // View ids that may open even while isHeld is set; without the hold the list is not consulted.
    std::vector<std::string> stillOpening;
};

HomeState& Home() {
    return Engine::Service<HomeState>();
}

} // namespace

VEXA_COMPONENT(UIHomePanel);

void UIHomePanel::RegisterPop(std::string_view panelId, int weight, PopType type, ScreenParam param) {
    Home().popUps.Register({std::string(panelId), std::move(param), weight, type});
}

void UIHomePanel::UnRegisterPop(std::string_view panelId) {
    Home().popUps.UnRegister(panelId);
}

void UIHomePanel::HoldPops(bool isHeld, std::vector<std::string> stillOpening) {
    Home().isHeld = isHeld;
    Home().stillOpening = std::move(stillOpening);
}

void UIHomePanel::CheckPopPanel() {
    const auto mayOpen = [](std::string_view panelId) {
        // A refused screen stays in the queue and uses none of the visit's allowance, so it can
        // still open once the hold ends.
        return !Home().isHeld || std::ranges::find(Home().stillOpening, panelId) != Home().stillOpening.end();
    };
    // The lock is tested first, because OpenDue does more than ask: it opens screens, counts them
    // against the visit and drops the Once entries.
    if (BLock() || !Home().popUps.OpenDue(mayOpen))
        return;
    // Opening the calendar again keeps it above what the queue has opened.
    if (UIManager::IsPanelShow("UISignPanel"))
        UIManager::OpenUI("UISignPanel");
}

bool UIHomePanel::BLock() {
    return Home().bLock;
}

void UIHomePanel::OnLuckyPropGone() {
    LuckyPropSpawner::OnItemGone();
}

void UIHomePanel::Describe(Fields& fields) {
    fields.Part("StartButton", m_StartButton).Part("level", m_Level);
    fields.Part("difficulty", m_Difficulty).Part("difficulty", mDifficultyAnim);
    fields.Part("LevelChest", mLevelChest).Part("StarReward", m_StarReward);
    fields.Part("TopLeft", mTopLeft).Part("TableLeft", mLeftTable);
    fields.Part("TopRight", mTopRight).Part("TableRight", mRightTable);
    fields.Part("SignButton", m_SignButton).Part("Gm", mGm).Part("Emblem", mEmblem);
}

void UIHomePanel::OnCreate() {
    Home().bLock = true;
    // Each new page counts as a visit and gets the full allowance again; the entries themselves
    // are kept.
    Home().popUps.BeginVisit();
    // The callback touches only the shared state and not the page. Until it runs, the start
    // button, the sign button and the greetings all hold back.
    After(kLockSeconds, [] { Home().bLock = false; });

    AddButtonEvent(&m_StartButton->Object(), &UIHomePanel::OnStartButton);
    AddButtonEvent(m_SignButton, &UIHomePanel::OnSignButton);
    AddButtonEvent(mGm, [] { UIManager::OpenUI<UIGMPanel>(); });
    ShowLevel(GlobalData::CurrentLevel());

    for (const DataEvt event : {DataEvt::ActivityOpen, DataEvt::ActivityClose, DataEvt::ActivityChange})
        AddMessageListener(event, &UIHomePanel::RefreshIcons);
    // A gift code can move the player on while the page is shown.
    AddMessageListener(DataEvt::LevelChange, &UIHomePanel::OnLevelChange);
    // ActivityOpen, ActivityClose and ActivityChange reach only the icons gathered here, since
    // RefreshIcons walks this list and does not search the page again.
    CollectIcons();
}

void UIHomePanel::OnStart() {
    LoadAssetAsy<Template>(TimeManager::Instance().IsChristmas() ? "UIEffect/Eff_QUARVEL_shengdan"
                                                                 : "UIEffect/Eff_QUARVEL",
                           [this](std::shared_ptr<Template> emblem) { Copy(mEmblem, emblem.get()); });
    mLevelChest->Refresh();
    for (UITimeChestIcon* chest : mTopRight->GetAllInTree<UITimeChestIcon>())
        chest->RefreshTimeChest();
    ArrangeColumns();
}

void UIHomePanel::Refresh() {
    if (const int starNum = Prefs::GetInt(PlayerKey::LevelPassStar); starNum > 0) {
        // The stars are taken out of the prefs before the routine starts, so a second Refresh,
        // such as the one on returning to this tab, does not celebrate them again.
        Prefs::SetInt(PlayerKey::LevelPassStar, 0);
        StartRoutine(CelebrateWin(starNum));
    } else {
        // Only without new stars: after a win the bar must first show its old state, and
        // CelebrateWin refreshes it at its end.
        m_StarReward->Refresh();
    }
    RefreshPackageIcon();
}

void UIHomePanel::OnLevelChange() {
    ShowLevel(GlobalData::CurrentLevel());
    mLevelChest->Refresh();
    m_StarReward->Refresh();
}

void UIHomePanel::OnUpdate() {
    PlaceCorners();
    if (Input::WasReleased(Key::F10))
        mLeftTable->RepositionLater();
    // Real time paces this block, so the clocks on the icons and the greeting queue are served
    // about once a second whatever the frame rate.
    if (Time::Real() - mLastCall < kTickSeconds)
        return;
    mLastCall = Time::Real();
    for (const Ref<ActivityIcon>& icon : mIcons)
        icon->UpdateTime();
    // Icons also come and go by their own clocks.
    ArrangeColumns();
    // Asking again every second lets greetings appear by themselves once the lock, a hold or a
    // blocking dialog is gone.
    CheckPopPanel();
}

void UIHomePanel::OnFocus(bool focused) {
    if (focused)
        RefreshPackageIcon();
}

void UIHomePanel::CollectIcons() {
    // Hidden ones too: an icon that starts hidden, as the gift pack's does, shows itself when its event opens.
    for (SceneObject* corner : {&*mTopRight, &*mTopLeft}) {
        for (ActivityIcon* icon : corner->GetAllInTree<ActivityIcon>(Search::All)) {
            // Init comes before the first UpdateState, and both come before the icon joins the
            // list that OnUpdate and RefreshIcons use.
            icon->Init();
            icon->UpdateState();
            mIcons.emplace_back(icon);
        }
    }
}

void UIHomePanel::RefreshIcons() {
    for (const Ref<ActivityIcon>& icon : mIcons)
        icon->UpdateState();
    ArrangeColumns();
}

void UIHomePanel::RefreshPackageIcon() {
    // The icon is looked up by name each time and may be absent; the column is laid out again in
    // either case.
    if (SceneObject* icon = mLeftTable->Object().Find("DiscountPackageIcon"))
        if (auto* package = icon->Get<UIViewSon>())
            package->Refresh();
    mLeftTable->Reposition();
}

void UIHomePanel::ArrangeColumns() {
    mLeftTable->Reposition();
    mRightTable->Reposition();
}

void UIHomePanel::PlaceCorners() {
    if (mScreenSize == UIMainPanel::ScreenSize())
        return;
    mScreenSize = UIMainPanel::ScreenSize();
    // Both corners take their height from the right one, and only x follows the screen: a width of
    // 1080 puts them at 540 and -540.
    const float y = mTopRight->LocalPosition().y;
    mTopRight->SetLocalPosition({mScreenSize.x / 2, y});
    mTopLeft->SetLocalPosition({-mScreenSize.x / 2, y});
}

void UIHomePanel::ShowLevel(int level) {
    const auto* row = TableManager::GetRecord<Record_Level>(level);
    // Past the last level the button says what the preview it opens says, in the plain look of no level in particular,
    // also when the level just won had a look of its own.
    m_Level->SetText(row ? CommonTools::FormatLan("UI_Home_Button2", level)
                         : CommonTools::FormatLan("UI_Home_NoLevel"));
    // A missing row falls to the plain sprite here and to an empty mark below, so nothing of the
    // previous level's look remains.
    m_StartButton->SetSpriteName(row && row->Type != 0 ? "Btn_bg_long_play2" : "Btn_bg_long_play");
    m_Difficulty->SetSpriteName(row ? DifficultyMark(*row) : "");
    // DifficultyMark gives an empty name for any difficulty but 1 and 2, and the clip is then not
    // started.
    if (!m_Difficulty->SpriteName().empty())
        mDifficultyAnim->Play("Anm_UIhomepanel_diffculty");
}

Routine UIHomePanel::CelebrateWin(int starNum) {
    // The start button names the next level from the first frame: the one just won is behind the player, and a
    // button that still named it would read as not yet updated. The sparkle and the chime celebrate the step.
    m_StarReward->Welcome(starNum, m_StartButton->Object().WorldPosition());
    // The steps are half a second apart: the stars set off at 0, the sparkle follows at 0.5, and
    // the chime and the bar's final state come at 1 second.
    co_await Wait::Seconds(kCelebrationStepSeconds);

    AddEffect("UIEffect/Eff_startbutton_1", &m_StartButton->Object());
    co_await Wait::Seconds(kCelebrationStepSeconds);

    SoundManager::Instance().Play("yxw13");
    m_StarReward->Refresh();
}

void UIHomePanel::OnStartButton() {
    if (BLock())
        return;
    // The mode is set before either screen opens, so a level begun from this button counts as a
    // normal one.
    GlobalData::SetGameMode(GameMode::Normal);
    const int level = GlobalData::CurrentLevel();
    // The usual path: the guide has been shown already, or the player has not reached the level
    // that opens pre-war props.
    if (Prefs::GetInt(PlayerKey::PreWarPropGuideFlag) != 0 || level < GameConfig::PreWarPropOpenLevel()) {
        UIManager::OpenUI<UILevelReviewPanel>(level);
        return;
    }
    // Saved before the guide opens, so it is offered from this button once. With an opening level
    // of 8, a first tap at level 8 or later leads to the guide's own level, and the next tap to
    // the current one.
    Prefs::SetInt(PlayerKey::PreWarPropGuideFlag, 1);
    UIManager::OpenUI<UIPreWPropGuide1Panel>(GameConfig::PreWarPropGuideLevel());
}

void UIHomePanel::OnSignButton() {
    if (BLock())
        return;
    UIManager::OpenAndAnnounce("UISignPanel");
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::SignButton);
}

} // namespace vexa
