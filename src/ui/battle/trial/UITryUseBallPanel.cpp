/*
 * Plays an endless demo of the lent ball and, in a second panel, shows that ball's picture and
 * name again at the end of the trial. ShowPanel takes the ball id, Init dresses the launcher and
 * the balls for it, and ReSetToBegin starts a round. OnUpdate then steps the round until all balls
 * are back, and schedules the next ReSetToBegin after a pause.
 */
#include "ui/battle/trial/UITryUseBallPanel.h"

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "config/TableManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/battle/trial/TryBallDemo.h"

namespace vexa {

VEXA_COMPONENT(UITryUseBallPanel);
VEXA_COMPONENT(UITryUseBallEndPanel);

namespace {

constexpr double kReplayDelay = 1;

void ShowBall(Sprite& sprite, const std::string& ballId) {
    // An unknown id leaves the sprite with the picture it had, while ShowName clears its label.
    if (const auto* row = TableManager::GetRecord<Record_Ball>(ballId))
        sprite.SetSpriteName(row->Icon);
}

void ShowName(Label& label, const std::string& ballId) {
    const auto* row = TableManager::GetRecord<Record_Ball>(ballId);
    label.SetText(row ? CommonTools::FormatLan(row->BallName) : std::string());
}

} // namespace

void UITryUseBallPanel::Describe(Fields& fields) {
    fields.Part("gotIt", GotItButton).Part("launcher", shootPoint).Part("ballCount", BallNum);
    fields.Part("ballName", mBallName);
    fields.Part("ball", mTryBallDemo).Parts("demoBrick", mTryBricks);
}

void UITryUseBallPanel::OnCreate() {
    AddButtonEvent(GotItButton, [this] { Close(); });
}

void UITryUseBallPanel::ShowPanel() {
    UIView::ShowPanel();
    // Opened without an id, the panel keeps the one from its last showing.
    mTryBallId = m_Param.Or(mTryBallId);
    Init();
    ReSetToBegin();
}

void UITryUseBallPanel::Init() {
    ShowBall(*shootPoint, mTryBallId);
    ShowName(*mBallName, mTryBallId);
    if (Sprite* look = mTryBallDemo->Object().Get<Sprite>())
        ShowBall(*look, mTryBallId);
    mTryBalls.Fill(*mTryBallDemo);
    const auto* row = TableManager::GetRecord<Record_Ball>(mTryBallId);
    // The trails are set after Fill, on the balls that the volley then holds; without a ball
    // record the path is empty and they get none.
    for (UITryBallMove* ball : mTryBalls.Balls())
        ball->SetMoveEffect(row ? row->MoveEffect : std::string());
}

void UITryUseBallPanel::ReSetToBegin() {
    ifBegin = true;
    mTryBalls.Reset();
    for (UITryBrick* brick : mTryBricks)
        brick->ReSet();
    BallNum->SetText(mTryBalls.Counter());
}

void UITryUseBallPanel::OnUpdate() {
    if (ifBegin && StepDemo(mTryBalls, shootPoint->Object().WorldPosition(), beginDric, *BallNum)) {
        // Clearing the flag stops the stepping during the pause, so the replay is scheduled once
        // per round and not again on each frame.
        ifBegin = false;
        DelayCall(kReplayDelay, &UITryUseBallPanel::ReSetToBegin);
    }
}

void UITryUseBallEndPanel::Describe(Fields& fields) {
    fields.Part("gotIt", GotItButton).Part("ballPicture", ball).Part("ballName", mBallName);
}

void UITryUseBallEndPanel::OnCreate() {
    AddButtonEvent(GotItButton, [this] { Close(); });
    // This panel reads the ball from the configuration, not from the parameter it was opened with.
    ShowBall(*ball, GameConfig::TryUserBallID());
    ShowName(*mBallName, GameConfig::TryUserBallID());
}

} // namespace vexa
