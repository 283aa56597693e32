/*
 * Runs a highlight round a ring of cells to a result that was drawn before the run begins. The
 * video's grant draws and stores the result and writes it to a shared integer, from which the
 * reward callback starts the run. The run is a list of cells and waits laid out in advance; the
 * frame update plays it back, then shows the caption and returns the buttons. The stored id lets a
 * later showing put the frame back on the last result.
 */
#include "ui/shop/bonuses/UILuckyRoulettePanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/Tween.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "sdk/SDKManager.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/shop/bonuses/UITurnTablePanel.h"

namespace vexa {
namespace {

// The id of the last result; 0 stands for none.
constexpr const char* kResultKey = "Bufftype";
constexpr const char* kVideoCountKey = "CurrentBuffLookVedioCount";
// Also ends the layout when the target lies outside the ring and so can never be met.
constexpr int kMostSteps = 100;
constexpr int kLightCycle = 3;
constexpr int kFlashes = 12;
/// A cell's result caption is the key "UI_Luckyroulette_text" followed by its id plus this.
constexpr int kCaptionOffset = 2;
constexpr const char* kIconPath = "LuckyRoulettleItem/LuckyRouletteIcon";

void SetAlpha(Label& label, float alpha) {
    label.SetAlpha(alpha);
}

} // namespace

// Plays the run through on paper, counting a lap whenever the cursor is at cell 0. With 8 cells,
// target 3 and the default schedule, it gives 8 steps speeding up from 0.072 to 0.016 seconds, 16
// at 0.016, then 19 slowing from 0.026 to 0.206: 43 steps, the last on cell 3.
std::vector<StopData> BuildRouletteSteps(int cells, int target, const RouletteSchedule& schedule) {
    std::vector<StopData> steps;
    if (cells <= 0)
        return steps;
    // The cursor is the cell the highlight stands on and next the one it moves to, always one
    // ahead.
    int cursor = 0;
    int next = 0;
    int up = 0, middle = 0, down = 0;
    bool speeding = true, slowing = false;
    float sumUp = 0, sumDown = 0;
    while (int(steps.size()) < kMostSteps) {
        next = (next + 1) % cells;
        // The lap goes to the phase of the step before, as the flags are renewed only below. The
        // very first step already counts as a speeding lap, so a SUloopTime of 2 gives one full
        // lap of speeding up.
        if (cursor == 0) {
            if (speeding && !slowing)
                ++up;
            else if (!speeding && !slowing)
                ++middle;
            else if (slowing && !speeding)
                ++down;
        }
        speeding = up < schedule.SUloopTime;
        slowing = middle >= schedule.loopTime;
        float wait = schedule.startDur - sumUp;
        if (speeding) {
            sumUp += schedule.durUpVal;
            wait = schedule.startDur - sumUp;
        } else if (slowing) {
            sumDown += schedule.durDownVal;
            wait = schedule.startDur - sumUp + sumDown;
        }
        // The step before has already moved the highlight to the target, so the run ends without
        // adding another. The slowing laps must be complete first, or the run would stop at an
        // earlier pass over the target.
        if (cursor == target && down >= schedule.SDloopTime && slowing)
            break;
        steps.push_back({next, wait});
        cursor = (cursor + 1) % cells;
    }
    return steps;
}

VEXA_COMPONENT(UILuckyRouletteItem);

void UILuckyRouletteItem::Describe(Fields& fields) {
    fields.Attribute("cell", ID);
}

// The screen.

VEXA_COMPONENT(UILuckyRoulettePanel);

void UILuckyRoulettePanel::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("close", mCloseButton).Part("cells", mGrid).Part("video", mADButton);
    fields.Part("result", mLabel1).Part("resultName", mLabel2).Parts("light", mlights).Part("frame", mWin);
    fields.Part("frameGlow", mWinBG);
    fields.Attribute("startDur", mSchedule.startDur).Attribute("durUpVal", mSchedule.durUpVal);
    fields.Attribute("durDownVal", mSchedule.durDownVal).Attribute("SUloopTime", mSchedule.SUloopTime);
    fields.Attribute("loopTime", mSchedule.loopTime).Attribute("SDloopTime", mSchedule.SDloopTime);
}

void UILuckyRoulettePanel::OnCreate() {
    // The result is the player's from the video on, kept where the roulette shows it, even when this screen has closed
    // before the reward was told; the screen only runs its highlight to it.
    mADButton->Grant = [this]() -> Action {
        // No grant is given during a run. Otherwise a fresh integer is shared with the action, so
        // that a late grant can still write to it after the screen has gone.
        if (m_isStart)
            return {};
        mWon = std::make_shared<int>(0);
        return [won = mWon] { *won = WinResult(); };
    };
    mADButton->Rewarded = {this, &UILuckyRoulettePanel::OnVideoRewarded};
    AddButtonEvent(mCloseButton, [this] { Close(); });
}

void UILuckyRoulettePanel::ShowPanel() {
    UIDockedView::ShowPanel();
    DelayCall(0.3, &UILuckyRoulettePanel::ShowCurrentBuff);
}

// Gives a position among the grid's children, not an id. An id that no cell carries falls back to
// the first cell.
int UILuckyRoulettePanel::GetPropIndex(const std::string& id) const {
    for (int i = 0; i < mGrid->ChildCount(); ++i)
        if (auto* cell = mGrid->Child(i).Get<UILuckyRouletteItem>(); cell && cell->Id() == id)
            return i;
    return 0;
}

void UILuckyRoulettePanel::ShowResult(int id) {
    mLabel1->SetText(CommonTools::FormatLan("UI_Luckyroulette_text2"));
    // Id 1 reads "UI_Luckyroulette_text3", since text2 is the line above it.
    mLabel2->SetText(CommonTools::FormatLan(fmt::format("UI_Luckyroulette_text{}", id + kCaptionOffset)));
}

void UILuckyRoulettePanel::ShowCurrentBuff() {
    const int stored = Prefs::GetInt(kResultKey);
    if (stored == 0) {
        SetAlpha(*mLabel1, 0);
        SetAlpha(*mLabel2, 0);
        return;
    }
    for (int i = 0; i < mGrid->ChildCount(); ++i) {
        auto* cell = mGrid->Child(i).Get<UILuckyRouletteItem>();
        // A cell whose id is no number parses to nothing and matches no result. When no cell
        // matches, frame and captions stay as they are.
        if (cell && text::ParseInt(cell->Id()) == stored) {
            SetPosition(i);
            SetAlpha(*mLabel1, 1);
            SetAlpha(*mLabel2, 1);
            ShowResult(stored);
            return;
        }
    }
}

// The video is counted before the draw, so it counts even when nothing can be drawn. An id that is
// no number becomes 0, which reads as no result.
int UILuckyRoulettePanel::WinResult() {
    Prefs::SetInt(kVideoCountKey, Prefs::GetInt(kVideoCountKey) + 1);
    const Record_Buff* buff = GetRandom(TableManager::Rows<Record_Buff>());
    if (!buff) {
        Log::Error("The lucky roulette has nothing to draw");
        return 0;
    }
    const int id = text::ParseInt(buff->ID).value_or(0);
    Prefs::SetInt(kResultKey, id);
    return id;
}

// Clears the last run and hides its result, then lays out the new one. The buttons stay hidden
// until the run ends, so the player can neither close the screen with its button nor start another
// video meanwhile.
void UILuckyRoulettePanel::RunTo(int id) {
    SoundManager::Instance().Play("V52yx08");
    mWin->SetActive(false);
    mWinBG->SetActive(false);
    m_pieceList.clear();
    m_time = 0;
    m_isStart = false;
    mPlayIndex = 0;
    SetAlpha(*mLabel1, 0);
    SetAlpha(*mLabel2, 0);
    mADButton->Object().SetActive(false);
    mCloseButton->SetActive(false);

    // Nothing was drawn, so no run will come to an end and bring the buttons back; they return
    // here.
    if (id == 0) {
        mADButton->Object().SetActive(true);
        mCloseButton->SetActive(true);
        return;
    }
    targetIndex = GetPropIndex(std::to_string(id));
    ReflashState(targetIndex);
    // Set last, once the steps are laid out, because OnUpdate plays them as soon as this is true.
    m_isStart = true;
}

void UILuckyRoulettePanel::ReflashState(int target) {
    // The ring's length is the number of table rows, while the target is a child's position in the
    // grid, so the grid needs one cell for each row.
    m_pieceList = BuildRouletteSteps(int(TableManager::Rows<Record_Buff>().size()), target, mSchedule);
}

void UILuckyRoulettePanel::OnUpdate() {
    if (!m_isStart || m_pieceList.empty())
        return;
    m_time += Time::Delta();
    if (mPlayIndex < int(m_pieceList.size())) {
        SetLight(mPlayIndex);
        const StopData& step = m_pieceList[std::size_t(mPlayIndex)];
        // The wait comes before the move. The clock restarts from zero at each move, so the
        // highlight goes at most one cell a frame, however short the wait.
        if (m_time >= step.waitTime) {
            m_time = 0;
            ++mPlayIndex;
            SetPosition(step.index);
        }
        return;
    }
    // All steps are played. The caption is read from the cell where the highlight stopped, so the
    // two agree.
    auto* cell = mGrid->Child(m_pieceList.back().index).Get<UILuckyRouletteItem>();
    ShowResult(cell ? text::ParseInt(cell->Id()).value_or(0) : 0);
    for (Label* label : {mLabel1.Get(), mLabel2.Get()})
        Tween::Alpha(label->Object(), 1, 0.8f);
    StartRoutine(SetLightShina());
    // Ends the run, so that this closing part happens once and the next video can be granted.
    m_isStart = false;
    mADButton->Object().SetActive(true);
    mCloseButton->SetActive(true);
    SoundManager::Instance().Play("V52yx09");
}

void UILuckyRoulettePanel::SetLight(int step) {
    // One light in three is lit and moves on with each step: step 4 lights index 1.
    for (std::size_t i = 0; i < mlights.size(); ++i)
        mlights[i]->SetSpriteName(step % kLightCycle == int(i) ? "LR_light" : "LR_light2");
}

void UILuckyRoulettePanel::SetPosition(int cell) {
    if (cell < 0 || cell >= mGrid->ChildCount())
        return;
    mWin->SetActive(true);
    mWinBG->SetActive(true);
    const Vec2 at = mGrid->Child(cell).WorldPosition();
    mWin->SetWorldPosition(at);
    mWinBG->SetWorldPosition(at);
}

// Twelve changes of 0.1 seconds take 1.2 seconds. The count is even, so the last change leaves the
// frame's glow switched on.
Routine UILuckyRoulettePanel::SetLightShina() {
    for (int state = 1; state <= kFlashes; ++state) {
        const bool odd = state % 2 == 1;
        for (const Ref<Sprite>& light : mlights)
            light->SetSpriteName(odd ? "LR_light" : "LR_light2");
        mWinBG->SetActive(!odd);
        co_await Wait::Seconds(0.1);
    }
}

void UILuckyRoulettePanel::OnVideoRewarded() {
    if (m_isStart || !mWon)
        return;
    // The exchange empties the pointer, so a second reward finds nothing to run. A grant that drew
    // nothing leaves 0, which RunTo answers by returning the buttons.
    RunTo(*std::exchange(mWon, nullptr));
}

// The order decides when several of these panels show: the level review comes first, then the main
// panel, then the play result. With none of them there is no place to dock.
std::optional<Vec2> UILuckyRoulettePanel::DockPosition() const {
    if (UIManager::IsPanelShow("UILevelReviewPanel"))
        return IconOn("UILevelReviewPanel", kIconPath);
    if (UIManager::IsPanelShow("UIMainPanel"))
        return RightHomeIcon(kIconPath);
    if (UIManager::IsPanelShow("UIPlayResultPanel"))
        return IconOn("UIPlayResultPanel", kIconPath);
    return std::nullopt;
}

// The icon.

VEXA_COMPONENT(UILuckyPouletteIcon);

void UILuckyPouletteIcon::Describe(Fields& fields) {
    fields.Part("LuckyRouletteIcon", mIcon);
}

void UILuckyPouletteIcon::OnCreate() {
    AddButtonEvent(mIcon, [] { UIManager::OpenUI<UILuckyRoulettePanel>(); });
}

} // namespace vexa
