/*
 * Pauses the current game while the panel is up and routes each button to its way on. `ShowPanel`
 * stores the level, lays the panel out for the game mode, draws the switches and then pauses.
 * Continuing lifts the pause, whereas going home or starting again passes through `ConfirmQuit`,
 * which books the unfinished game before it leaves. The switch states live in `GlobalData`, and
 * the panel redraws from there after each click.
 */
#include "ui/battle/menus/UIPausePanel.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "game/merge/Game_Combine.h"
#include "platform/widgets/Label.h"
#include "sdk/StatisticsOfClicks.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/merge/UICombinePanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/dialogs/UIConfirmPanel.h"

namespace vexa {

VEXA_COMPONENT(UIPausePanel);

namespace {

// The button needs two children, "open" and "close", of which one is active at a time.
void ShowSwitch(const SceneObject& button, bool on) {
    UIElement::SetActive(button.Find("open"), on);
    UIElement::SetActive(button.Find("close"), !on);
}

// Takes the half-way result from whichever game panel is up, the ball game's first. With neither
// up, nothing is booked.
void BookMidwayQuit() {
    if (const UIBattlePanel* battle = UIBattlePanel::Instance())
        EventLevel::BookQuit(battle->GetHalfWayResultData());
    else if (const auto* merge = UIManager::GetPanelScript<UICombinePanel>())
        EventLevel::BookQuit(merge->GetHalfWayResultData());
}

/// Asks first; a yes books the game as given up and then calls `leave`.
void ConfirmQuit(const std::string& questionKey, bool costsEnergy, Action leave) {
    // A refusal books nothing and leaves the pause panel as it is.
    UIConfirmPanel::ShowConfirm(CommonTools::FormatLan(questionKey), costsEnergy, [leave](bool confirmed) {
        if (!confirmed || !leave)
            return;
        // Must precede `leave`: the half-way result comes from the open game panel, and leaving
        // moves on to another screen.
        BookMidwayQuit();
        leave();
    });
}

} // namespace

void UIPausePanel::Describe(Fields& fields) {
    fields.Part("heading", m_Title).Part("coins", m_coin_obj).Part("energy", mStarCollectMode);
    fields.Part("mergeMode", mShootMergeMode).Part("best", mComBestScore).Part("score", mComCurScore);
    fields.Part("ballModes", mPublicObj).Part("BallsButton", m_BallButton).Part("HelpButton", m_HelpButton);
    fields.Part("Sound", m_SoundButton).Part("Music", m_MusicButton);
    fields.Part("twoButtons", mTwoBtnParent).Part("threeButtons", mThreeBtnParent).Part("ReturnButton", m_ReturnButton);
    fields.Parts("HomeButton", m_HomeButtons).Parts("ContinueButton", m_ContinueButtons);
}

void UIPausePanel::OnCreate() {
    StatisticsOfClicks::Instance().StatisticsButtonClick();
    for (SceneObject* button : m_HomeButtons)
        AddButtonEvent(button, &UIPausePanel::ClickHome);
    for (SceneObject* button : m_ContinueButtons)
        AddButtonEvent(button, &UIPausePanel::ClickContinue);
    AddButtonEvent(m_ReturnButton, &UIPausePanel::ClickReturn);
    AddButtonEvent(m_SoundButton, &UIPausePanel::ClickSound);
    AddButtonEvent(m_MusicButton, &UIPausePanel::ClickMusic);
    AddButtonEvent(m_BallButton, [] { UIManager::OpenAndAnnounce("UIBallSelectPanel"); });
    AddButtonEvent(m_HelpButton, [] { UIManager::OpenAndAnnounce("UIDescriptionPanel"); });
}

void UIPausePanel::ShowPanel() {
    // Opened without a level, the panel uses 0.
    mLevel = m_Param.Or(0);
    ShowMode();
    ShowSwitches();
    UIView::ShowPanel();
    GameManager::Instance().PauseGame(true);
}

void UIPausePanel::ShowMode() {
    const GameMode mode = GlobalData::GameMode();
    // These two modes cannot be started again from here, so they get the row of two buttons,
    // without `m_ReturnButton`.
    const bool canReplay = mode != GameMode::Weekly && mode != GameMode::ClearOneLife;
    m_Title->SetText(GameFlow::Title(mLevel));
    mThreeBtnParent->SetActive(canReplay);
    mTwoBtnParent->SetActive(!canReplay);
    mStarCollectMode->SetActive(mode == GameMode::StarCollect);
    m_coin_obj->SetActive(mode != GameMode::StarCollect);
    mShootMergeMode->SetActive(mode == GameMode::Combine);
    mPublicObj->SetActive(mode != GameMode::Combine);

    // The cast gives null for any other kind of game, and also when there is no current game, so
    // the merge scores are filled in only for a merge game.
    if (const auto* merge = dynamic_cast<const Game_Combine*>(GameManager::Instance().CurrentGame())) {
        mComBestScore->SetText(std::to_string(GlobalData::GetCombineScore()));
        mComCurScore->SetText(std::to_string(merge->CurScore()));
    }
}

void UIPausePanel::ShowSwitches() {
    ShowSwitch(*m_SoundButton, GlobalData::SoundState());
    ShowSwitch(*m_MusicButton, GlobalData::MusicState());
}

void UIPausePanel::ClickSound() {
    GlobalData::SetSoundState(!GlobalData::SoundState());
    ShowSwitches();
}

void UIPausePanel::ClickMusic() {
    // Music is switched through `SoundManager`, while sound is only a stored flag. `ShowSwitches`
    // then reads the stored state, so the switch shows what was kept and not what was asked for.
    SoundManager::Instance().SetMusicOn(!GlobalData::MusicState());
    ShowSwitches();
}

// The one handler in this class that undoes the `PauseGame(true)` of `ShowPanel`.
void UIPausePanel::ClickContinue() {
    Close();
    GameManager::Instance().PauseGame(false);
}

void UIPausePanel::ClickHome() {
    // A true result means that the event's own warning has taken over, so the common question must
    // not be asked as well.
    if (EventLevel::WarnOfQuit())
        return;
    // An endless game keeps its best score when it is left.
    const char* question = GlobalData::GameMode() == GameMode::Classics ? "UI_Battle_LeaveEndless" : "UI_Home_Text12";
    ConfirmQuit(question, false, {this, [] { GameFlow::GoToLauncher(); }});
}

void UIPausePanel::ClickReturn() {
    // Energy is checked before the question, so a player who cannot start again is not asked to
    // give up the game. Only StarCollect has the question mention a cost in energy.
    if (GameFlow::CanPlayAgainOrOfferEnergy())
        ConfirmQuit("UI_Home_Text13", GlobalData::GameMode() == GameMode::StarCollect,
                    {this, [this] { GameFlow::PlayAgain(mLevel); }});
}

} // namespace vexa
