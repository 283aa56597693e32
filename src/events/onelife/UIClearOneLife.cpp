/*
 * Draws the event's screens and icon from the record that Activity_ClearOneLife keeps. The main
 * screen compares the stages last shown with those now cleared, runs the bar up or down between
 * the two in OnUpdate, and loads the matching picture in the background. Taking a chest changes
 * the event first and then redraws through Refresh, while the old and new pictures change places
 * once both the reward has been shown and the new picture has arrived. The other panels show a
 * chest's contents, warn before a stage is left, and demonstrate a loss.
 */
#include "events/onelife/UIClearOneLife.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "config/rows/EventRows.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "framework/PlayerKey.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/Tween.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/menus/UISubductionPanel.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

// The steps are taken per update, not per second. A full bar takes 125 updates to fill at the
// winning step and 34 to empty at the losing one.
constexpr float kWinStep = 0.008f;
constexpr float kLossStep = 0.03f;
// Counted in updates, like the steps above.
constexpr int kHelpPause = 20;
constexpr int kHelpLitPieces = 4;
constexpr float kSlideSeconds = 0.5f;

// The result can be null, so entry points such as taps, loads and updates check it. ShowStages,
// StartResult, LoadPicture and ShowChest do not, because Refresh has checked for them.
Activity_ClearOneLife* OneLifeEvent() {
    return ActivityManager::GetActivity<Activity_ClearOneLife>();
}

} // namespace

VEXA_COMPONENT(ClearOneLifeEffect);
VEXA_COMPONENT(UIClearOneLife);
VEXA_COMPONENT(UIClearOneLifeAward);
VEXA_COMPONENT(UIClearOneLifeHalfWay);
VEXA_COMPONENT(UIClearOneLifeHelp);
VEXA_COMPONENT(UIClearOneLifeBuy);
VEXA_COMPONENT(UIClearOneLifeIcon);

// The picture.

void ClearOneLifeEffect::Describe(Fields& fields) {
    fields.Parts("piece", mEffect);
}

// Lights the first count pieces and remembers the last one lit. A count of 3 lights pieces 0 to 2
// and stores 2, which Close uses as its end.
void ClearOneLifeEffect::ShowInfo(int count) {
    for (int i = 0; i < std::ssize(mEffect); ++i) {
        mEffect[size_t(i)]->SetActive(i < count);
        if (i < count)
            m_open_index = i;
    }
}

// Plays the closing clip on the pieces up to the last one lit, so ShowInfo has to come first.
// Pieces without a clip player are passed over.
void ClearOneLifeEffect::Close() {
    for (int i = 0; i <= m_open_index && i < std::ssize(mEffect); ++i)
        if (auto* clips = mEffect[size_t(i)]->Get<ClipPlayer>())
            clips->Play("Anm_ClearOneLife_tu_off");
}

// Markers before the current one look passed, those after it look ahead. The texts share the lit
// colour up to and including the current marker. There may be fewer texts than icons.
void OneLifeMarkers::SetAt(int current, Color lit, Color ahead) const {
    for (size_t i = 0; i < icons.size(); ++i) {
        const int at = int(i);
        icons[i]->SetSpriteName(at == current ? "OL_leve_bg2" : at < current ? "OL_level_bg1" : "OL_leve_bg3");
        if (i < texts.size())
            texts[i]->SetTint(at <= current ? lit : ahead);
    }
}

// The event screen.

void UIClearOneLife::Describe(Fields& fields) {
    EventScreen::Describe(fields);
    fields.Part("center", mCenter).Part("chestTexture", mChestTexture).Part("chestValue", mChestValue);
    fields.Parts("closedChestPlace", mClosedChestPlaces).Parts("openChestPlace", mOpenChestPlaces);
    fields.Attribute("slideIn", mSlideIn)
        .Attribute("slideOut", mSlideOut)
        .Attribute("finishedChestAlpha", mFinishedChestAlpha);
    fields.Part("bar", mChestPlan).Part("upLevel", mUpLevelEffect).Part("upPhase", mUpPhaseEffect);
    fields.Parts("phase", mPhaseObj).Parts("slide", mPhaseSlide);
    fields.Parts("marker1", mMarkers[0].icons).Parts("markerText1", mMarkers[0].texts);
    fields.Parts("marker2", mMarkers[1].icons).Parts("markerText2", mMarkers[1].texts);
    fields.Parts("marker3", mMarkers[2].icons).Parts("markerText3", mMarkers[2].texts);
    fields.Attribute("markerLitColor", mMarkerLit).Attribute("markerAheadColor", mMarkerAhead);
    fields.Part("addVit", mAddVit).Part("vit", mVitText).Part("help", mHelpBtn).Part("close", mCloseBtn);
    fields.Part("start", mStartBtn).Part("take", mGetBtn).Part("chest", mChestBtn).Part("finished", mFinished);
}

void UIClearOneLife::OnStart() {
    if (const std::int64_t today = CommonTools::GetAllDay(); Prefs::GetInt(PlayerKey::ClearOneLifeShowRed) != today) {
        // Remembers that the screen was opened today, which is the value the icon's red dot is
        // checked against.
        Prefs::SetInt(PlayerKey::ClearOneLifeShowRed, int(today));
        ActivityManager::SubjectMsg(ActivityEvt::ClearOneLifeDataChange);
    }
    AddButtonEvent(mStartBtn, &UIClearOneLife::OnStartLevel);
    AddButtonEvent(mGetBtn, &UIClearOneLife::TakeChest);
    AddButtonEvent(mChestBtn, &UIClearOneLife::OnChest);
    AddButtonEvent(mAddVit, [] { UIManager::OpenUI<UIClearOneLifeBuy>(); });
    AddButtonEvent(mHelpBtn, [] { UIManager::OpenUI<UIClearOneLifeHelp>(); });
    AddButtonEvent(mCloseBtn, [this] { CloseToIcon("Anm_UIClearOneLife_off", kIconPath); });
    AddMessageListener(DataEvt::VitChange, &UIClearOneLife::ShowVit);
    ShowVit();
    Refresh();
    mHelpDue = OneLifeEvent() && Activity_ClearOneLife::PushHelpUI();
}

// Tried again on each update until this screen is the last one in the shown list. The stored flag
// is cleared only after the help has opened, so a visit that ends sooner leaves the help due for
// the next one.
void UIClearOneLife::OpenHelpWhenOnTop() {
    // The first visit's lesson belongs right above this screen, not above the other greetings still queued on it.
    const std::vector<UIView*> shown = UIManager::ShownScreens();
    if (!mHelpDue || shown.empty() || shown.back() != this)
        return;
    mHelpDue = false;
    UIManager::OpenUI<UIClearOneLifeHelp>();
    Activity_ClearOneLife::SetPushHelpUI(false);
}

// The order matters: ShowStages sets initial_num, which StartResult and the loaded picture compare
// with the cleared stages.
void UIClearOneLife::Refresh() {
    if (!OneLifeEvent() || !OneLifeEvent()->GetClearOneLifeInfo())
        return;
    ShowStages();
    StartResult();
    LoadPicture();
}

void UIClearOneLife::ShowStages() {
    Activity_ClearOneLife* event = OneLifeEvent();
    // Has to be read before PlayActionFinished, which clears it. A second Refresh without new
    // progress therefore finds both counts equal and animates nothing.
    initial_num = event->GetShowLevelIndex();
    event->PlayActionFinished();
    const ClearOneLifeInfo& info = *event->GetClearOneLifeInfo();
    // The clamp keeps the index into the three marker rows in range, whatever the record holds.
    mPhase = std::clamp(info.phase, 1, Activity_ClearOneLife::kMaxPhase);
    for (size_t i = 0; i < mPhaseObj.size(); ++i)
        mPhaseObj[i]->SetActive(int(i) + 1 == mPhase);
    mShown = &mMarkers[size_t(mPhase - 1)];
    mShown->SetAt(initial_num, mMarkerLit, mMarkerAhead);
    m_level_lenght = int(mShown->icons.size());
    // With four markers the step is 1/3, so two cleared stages put the target at about 0.67. The
    // lower bound of 1 prevents a division by zero when there is a single marker.
    slide_base_value = 1.0f / float(std::max(1, m_level_lenght - 1));
    target_value = slide_base_value * float(info.level_index);
    slide_value = slide_base_value * float(initial_num);
    if (size_t(mPhase - 1) < mPhaseSlide.size())
        mPhaseSlide[size_t(mPhase - 1)]->SetValue(slide_value);
    ShowChest();
}

// Fewer stages than were shown means a loss, more means a win, and equal counts leave the bar at
// rest.
void UIClearOneLife::StartResult() {
    const int stages = OneLifeEvent()->GetClearOneLifeInfo()->level_index;
    if (stages < initial_num) {
        level_result = ClearOneLifeLevelResult::Faild;
        // On the first showing no picture is loaded yet, and OnPicture plays the closing instead.
        if (m_effect)
            m_effect->Close();
    } else if (initial_num < stages) {
        level_result = ClearOneLifeLevelResult::Successed;
        mUpLevelEffect->SetActive(true);
    }
}

void UIClearOneLife::OnUpdate() {
    // Stands before the early return below, because the help must also open while the bar is at
    // rest.
    OpenHelpWhenOnTop();
    if (level_result == ClearOneLifeLevelResult::Successed) {
        slide_value += kWinStep;
        if (slide_value >= target_value) {
            slide_value = target_value;
            level_result = ClearOneLifeLevelResult::None;
        }
    } else if (level_result == ClearOneLifeLevelResult::Faild) {
        slide_value -= kLossStep;
        // A loss runs down to zero and not to target_value, since it leads back to the start of
        // the phase.
        if (slide_value <= 0) {
            slide_value = 0;
            level_result = ClearOneLifeLevelResult::None;
        }
    } else {
        return;
    }
    if (size_t(mPhase - 1) < mPhaseSlide.size())
        mPhaseSlide[size_t(mPhase - 1)]->SetValue(slide_value);
    if (mShown)
        mShown->SetAt(int(slide_value / slide_base_value + 0.9f), mMarkerLit, mMarkerAhead);
}

void UIClearOneLife::LoadPicture() {
    LoadAssetAsy<Template>(OneLifeEvent()->GetEffectName(), &UIClearOneLife::OnPicture);
}

void UIClearOneLife::OnPicture(std::shared_ptr<Template> picture) {
    SceneObject* copy = Copy(mCenter, picture.get());
    const Activity_ClearOneLife* event = OneLifeEvent();
    // The load ends later, so the event and its record are checked afresh here.
    if (!copy || !event || !event->GetClearOneLifeInfo())
        return;
    m_effect = copy->Get<ClearOneLifeEffect>();
    const int stages = event->GetClearOneLifeInfo()->level_index;
    if (m_effect) {
        if (stages < initial_num) {
            // After a loss the pieces from before it are lit first, so that there is something to
            // close.
            m_effect->ShowInfo(initial_num);
            m_effect->Close();
        } else {
            m_effect->ShowInfo(stages);
        }
    }
    // The first picture stays in the center as mEffectObj1. Each later one becomes mEffectObj2,
    // replaces the second picture before it and starts at mSlideIn, where it waits for TrySlide.
    if (!mEffectObj1) {
        mEffectObj1 = copy;
        return;
    }
    if (mEffectObj2 && mEffectObj2 != mEffectObj1)
        mEffectObj2->Destroy();
    mEffectObj2 = copy;
    copy->SetLocalPosition(mSlideIn);
    load_finished = true;
    TrySlide();
}

void UIClearOneLife::ShowChest() {
    const Activity_ClearOneLife* event = OneLifeEvent();
    const ClearOneLifeInfo& info = *event->GetClearOneLifeInfo();
    const auto* row = TableManager::GetRecord<Record_ClearOneLifeAward>(mPhase);
    if (!row)
        return;
    // A chest is in one of three states: closed with the start button, ready with the take button,
    // or finished with neither. Ready and finished both count as open for the texture and the bar.
    const bool finished = event->ClearOneLifeFinished();
    const bool ready = !finished && event->CanGetChest();
    const bool open = finished || ready;
    mFinished->SetActive(finished);
    mStartBtn->SetActive(!open);
    mGetBtn->SetActive(ready);
    if (open) {
        // Once finished, level_index is one past the last stage, so the full count comes from the
        // table row and not from the record.
        mChestValue->SetText(fmt::format("{}/{}", row->Num, row->Num));
        mChestPlan->SetWidth(float(kMaxWidth));
    } else {
        mChestValue->SetText(fmt::format("{}/{}", info.level_index, m_level_lenght));
        mChestPlan->SetWidth(float(EventScreens::BarWidthCut(info.level_index, m_level_lenght, kMaxWidth)));
    }
    mChestTexture->SetAlpha(finished ? mFinishedChestAlpha : 1.0f);
    if (EventScreens::SetChestTexture(mChestTexture.Get(), open ? row->Open_Texture : row->Close_Texture)) {
        const std::vector<Ref<SceneObject>>& places = open ? mOpenChestPlaces : mClosedChestPlaces;
        // The row's ID doubles as a place number that counts from 1. An ID that is no number or
        // has no place leaves the chest where it is.
        if (const auto number = text::ParseInt(row->ID); number && *number >= 1 && *number <= int(places.size())) {
            const SceneObject& place = *places[size_t(*number - 1)];
            mChestTexture->Object().SetLocalPosition(place.LocalPosition());
            mChestTexture->Object().SetLocalScale(place.LocalScale());
        }
    }
    // The old effect goes first, or effects would pile up on the chest with each redraw.
    if (mChestEffect)
        mChestEffect->Destroy();
    // The choice yields a temporary string, which the reference keeps alive to the end of the
    // method. A finished chest gets no effect.
    const std::string& effect = finished ? std::string() : ready ? row->Open_Effect : row->Close_Effect;
    if (!effect.empty())
        mChestEffect = PlayEffect(effect, &mChestTexture->Object());
}

// Checks again that the chest is due, as both the take button and the chest itself lead here.
void UIClearOneLife::TakeChest() {
    Activity_ClearOneLife* event = OneLifeEvent();
    if (!event || !event->GetClearOneLifeInfo() || !event->CanGetChest() || event->ClearOneLifeFinished())
        return;
    // Copied now, because EnterNextPhase raises the phase in the record. Opening chest 1 must list
    // phase 1 even though the player then stands in phase 2.
    const int phase = event->GetClearOneLifeInfo()->phase;
    const auto* row = TableManager::GetRecord<Record_ClearOneLifeAward>(phase);
    EventScreens::ClaimChest(
        phase, row ? row->Award : std::string(),
        [](std::string chest) { GlobalData::SendAction(ABClearOneLifeReward{std::move(chest)}); },
        [event](int chest) {
            event->OpenBox(chest);
            event->EnterNextPhase();
        },
        {this, &UIClearOneLife::OnRewardShown});
    Refresh();
}

// The old picture leaves at once. The new one follows when it has loaded.
void UIClearOneLife::OnRewardShown() {
    mUpPhaseEffect->SetActive(true);
    if (mEffectObj1)
        Tween::MoveLocal(*mEffectObj1, mSlideOut, kSlideSeconds);
    play_condition = true;
    TrySlide();
}

// Called both when the picture arrives and when the reward has been shown. Whichever comes second
// starts the slide, so the order of the two does not matter.
void UIClearOneLife::TrySlide() {
    if (load_finished && play_condition && mEffectObj2)
        Tween::MoveLocal(*mEffectObj2, {}, kSlideSeconds);
}

// A chest that is due is taken by the tap; before that the tap shows what is inside. Once the
// challenge is finished it does nothing.
void UIClearOneLife::OnChest() {
    const Activity_ClearOneLife* event = OneLifeEvent();
    if (!event || !event->GetClearOneLifeInfo() || event->ClearOneLifeFinished())
        return;
    if (event->CanGetChest())
        TakeChest();
    else
        UIManager::OpenUI<UIClearOneLifeAward>(event->GetClearOneLifeInfo()->phase);
}

// No energy is spent here. The event keeps the drawn level until ReduceOneVit, so going back from
// the preview and starting again gives the same level.
void UIClearOneLife::OnStartLevel() {
    Activity_ClearOneLife* event = OneLifeEvent();
    if (!event || !event->GetClearOneLifeInfo())
        return;
    if (!event->EnoughVit()) {
        UIManager::OpenUI<UIClearOneLifeBuy>();
        return;
    }
    const int level = event->GetLevel();
    // The mode is set before the preview opens, so the preview comes up with this event's mode
    // already in force.
    GlobalData::SetGameMode(GameMode::ClearOneLife);
    UIManager::OpenUI<UILevelReviewPanel>(level);
}

void UIClearOneLife::ShowVit() {
    if (const Activity_ClearOneLife* event = OneLifeEvent())
        mVitText->SetText(event->GetVitString());
}

// The chest's contents.

void UIClearOneLifeAward::Describe(Fields& fields) {
    fields.Part("chestTexture", mChestTexture).Part("close", mCloseBtn).Part("award", mReward);
}

void UIClearOneLifeAward::OnCreate() {
    AddButtonEvent(mCloseBtn, [this] { Close(); });
}

// The parameter is the phase number. Without it, or without a row for it, the panel opens with its
// contents unchanged.
void UIClearOneLifeAward::ShowPanel() {
    UIView::ShowPanel();
    const int* phase = m_Param.As<int>();
    const auto* row = phase ? TableManager::GetRecord<Record_ClearOneLifeAward>(*phase) : nullptr;
    if (!row)
        return;
    if (const std::vector<AwardItem> awards = CommonTools::AnalysisAward(row->Award); !awards.empty()) {
        // Only the first award of the list is shown.
        EventScreens::FillAward(mReward.Get(), awards.front());
        EventScreens::SetChestTexture(mChestTexture.Get(), row->Close_Texture);
    }
}

// Leaving a stage.

void UIClearOneLifeHalfWay::Describe(Fields& fields) {
    fields.Part("leave", mSureBtn).Part("stay", mCancelBtn);
}

void UIClearOneLifeHalfWay::OnCreate() {
    AddButtonEvent(mSureBtn, &UIClearOneLifeHalfWay::Leave);
    AddButtonEvent(mCancelBtn, [this] { Close(); });
}

void UIClearOneLifeHalfWay::ShowPanel() {
    // Read before the base class shows the panel. Without a parameter the type keeps its earlier
    // value, and Leave decides by it.
    if (const CloseSource* source = m_Param.As<CloseSource>())
        type = *source;
    UIView::ShowPanel();
}

// Two ways out, and in each the loss is booked by one side only: the continue offer does it when
// the warning came from there, and otherwise HalfWayQuit does it here. The early return keeps the
// two apart.
void UIClearOneLifeHalfWay::Leave() {
    if (type == CloseSource::SubductionUI) {
        // The continue offer books the loss and opens the result; this warning has done its work.
        if (auto* offer = UIManager::GetPanelScript<UISubductionPanel>())
            offer->SureClose();
        Close();
        return;
    }
    Activity_ClearOneLife* event = OneLifeEvent();
    // The result is taken from the battle panel before GoHome leaves the battle. The player goes
    // home even if the event or the panel is gone.
    if (auto* battle = UIManager::GetPanelScript<UIBattlePanel>(); event && battle)
        event->HalfWayQuit(battle->GetHalfWayResultData());
    GameFlow::GoHome();
}

// The help.

void UIClearOneLifeHelp::Describe(Fields& fields) {
    fields.Part("center", mEffectCenter).Part("notFinished", mNoFinshed).Part("ok", mBtn).Part("okText", mBtnText);
    fields.Part("text", mDescribe).Part("slide", mSlide);
    fields.Parts("marker", mMarkers.icons).Parts("markerText", mMarkers.texts);
    fields.Attribute("markerLitColor", mMarkerLit).Attribute("markerAheadColor", mMarkerAhead);
}

// Sets up the first page. The picture is that of the last phase, whichever phase the player is in,
// and the bar's value as laid out becomes the starting point of each replay.
void UIClearOneLifeHelp::OnStart() {
    AddButtonEvent(mBtn, &UIClearOneLifeHelp::OnButton);
    mBtnText->SetText(CommonTools::FormatLan("UI_Firstlife_Text19"));
    const Activity_ClearOneLife* event = OneLifeEvent();
    if (const std::string picture = event ? event->GetEffectName(Activity_ClearOneLife::kMaxPhase) : std::string();
        !picture.empty()) {
        LoadAssetAsy<Template>(picture, [this](std::shared_ptr<Template> loaded) {
            SceneObject* copy = Copy(mEffectCenter, loaded.get());
            m_effect = copy ? copy->Get<ClearOneLifeEffect>() : nullptr;
            if (m_effect)
                m_effect->ShowInfo(kHelpLitPieces);
        });
    }
    initial_value = slide_value = mSlide->Value();
    // At least two, so that the step below never divides by zero.
    length = std::max(2, int(mMarkers.icons.size()));
    base_value = 1.0f / float(length - 1);
    mMarkers.SetAt(int(slide_value / base_value + 0.9f), mMarkerLit, mMarkerAhead);
}

void UIClearOneLifeHelp::OnButton() {
    // The first press turns to the page about losing and starts its demonstration; the second
    // press closes the help.
    if (std::exchange(is_click, true)) {
        Close();
        return;
    }
    mBtnText->SetText(CommonTools::FormatLan("UI_Firstlife_Text20"));
    mDescribe->SetText(CommonTools::FormatLan("UI_Firstlife_Text8"));
    mNoFinshed->SetActive(true);
    play_state = PlaySlideState::Reduce;
    slide_value = initial_value;
    // The picture may not have loaded by now, in which case only the bar and the markers play.
    if (m_effect)
        m_effect->Close();
}

// Repeats for as long as the help is open: the bar runs down to zero, rests for kHelpPause updates
// and starts again from initial_value. From 0.5 the way down takes 63 updates.
void UIClearOneLifeHelp::OnUpdate() {
    if (play_state == PlaySlideState::Reduce) {
        slide_value -= kWinStep;
        if (slide_value <= 0) {
            slide_value = 0;
            play_state = PlaySlideState::Stop;
            mNoFinshed->SetActive(false);
        }
        mSlide->SetValue(slide_value);
        mMarkers.SetAt(int(slide_value / base_value + 0.9f), mMarkerLit, mMarkerAhead);
    } else if (play_state == PlaySlideState::Stop && ++frame >= kHelpPause) {
        frame = 0;
        mNoFinshed->SetActive(true);
        play_state = PlaySlideState::Reduce;
        slide_value = initial_value;
    }
}

// Ties the purchase panel to this event's energy; null when the event is not there.
EnergyActivity* UIClearOneLifeBuy::Event() const {
    return OneLifeEvent();
}

// The icon.

void UIClearOneLifeIcon::OnTap() {
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::ClearOneLifeButton);
    UIManager::OpenUI<UIClearOneLife>();
}

// The dot shows while a chest is waiting, however often the screen was opened. Otherwise it shows
// until the screen's first opening of the day, which stores the same day number.
bool UIClearOneLifeIcon::WantsRedDot() const {
    const Activity_ClearOneLife* event = OneLifeEvent();
    if (event && event->GetClearOneLifeInfo() && event->CanGetChest())
        return true;
    return CommonTools::GetAllDay() != Prefs::GetInt(PlayerKey::ClearOneLifeShowRed);
}

} // namespace vexa
