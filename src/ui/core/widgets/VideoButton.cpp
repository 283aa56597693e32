/*
 * Moves between idle, waiting for a video and playing one. A tap or Refresh leads to waiting when
 * none is ready, a loaded message ends the wait, and the close of the video leads back to idle.
 * State changes go through SetState, which also swaps the button and the spinner.
 */
#include "ui/core/widgets/VideoButton.h"

#include "platform/widgets/TapArea.h"
#include "sdk/SDKManager.h"

namespace vexa {

VEXA_COMPONENT(VideoButton);

void VideoButton::Describe(Fields& fields) {
    fields.Part("watch", mWatch).Part("loading", mLoading).Attribute("playsWhenLoaded", mPlaysWhenLoaded);
    fields.Choice("source", mSource,
                  "None Shop Sign StarBox PropClearLine3 AddBall GoldAnim SubThr TimeChest MergeAddBrick MergePreview "
                  "GiftBarrier LuckyProp BattleSceneAddBall LuckyRoulette PlayResReturnAddBall TryBall "
                  "TryBrokenEffect TurnTable");
}

void VideoButton::OnCreate() {
    AddButtonEvent(mWatch, &VideoButton::OnTap);
    AddMessageListener(SDKEvent::RewardBasedVideoLoaded, &VideoButton::OnVideoLoaded);
}

void VideoButton::Refresh() {
    if (mState == State::Idle && !SDKManager::Instance().IsRewardedVideoReady())
        SetState(State::Waiting);
}

void VideoButton::Cancel() {
    // Withdraws the callback that Play handed over, so that the end of a running video is no
    // longer told here.
    SDKManager::Instance().ClearRewardedAdEvent({this, &VideoButton::OnVideoClosed});
    SetState(State::Idle);
}

void VideoButton::SetOffered(bool offered) {
    if (auto* area = mWatch->Get<TapArea>())
        area->SetEnabled(offered);
}

void VideoButton::OnTap() {
    // A tap is reported a moment late, so it may find the offer taken or withdrawn.
    if (mState != State::Idle || !IsRunning())
        return;
    Tapped();
    if (SDKManager::Instance().IsRewardedVideoReady(mSource))
        Play();
    else
        SetState(State::Waiting);
}

void VideoButton::OnVideoLoaded() {
    if (mState != State::Waiting)
        return;
    // A button that is not running returns to idle instead, and a new tap is needed to start the
    // video.
    if (mPlaysWhenLoaded && IsRunning())
        Play();
    else
        SetState(State::Idle);
}

void VideoButton::Play() {
    // Set before the call: a close reported during it would otherwise have its Idle overwritten
    // with Playing.
    SetState(State::Playing);
    SDKManager::Instance().ShowRewardedAd({this, &VideoButton::OnVideoClosed}, mSource, {}, Grant ? Grant() : Action{});
}

void VideoButton::OnVideoClosed(bool rewarded) {
    // Idle comes first, so that a Rewarded handler already finds IsPlaying false.
    SetState(State::Idle);
    if (rewarded)
        Rewarded();
}

void VideoButton::SetState(State state) {
    const bool wasWaiting = std::exchange(mState, state) == State::Waiting;
    const bool waiting = state == State::Waiting;
    // Going between Idle and Playing changes nothing in sight, so listeners hear of the spinner
    // alone.
    if (waiting == wasWaiting)
        return;
    mWatch->SetActive(!waiting);
    mLoading->SetActive(waiting);
    WaitingChanged(waiting);
}

} // namespace vexa
