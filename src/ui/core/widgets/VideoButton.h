#pragma once

#include "sdk/RewardADSource.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

/// Offers a rewarded video: every screen's video button is one. Tapped while none is ready, it gives way to a spinner
/// until one has loaded. What the video pays comes from `Grant`, which the ad service runs even after the button and
/// its screen are gone; `Rewarded` only tells the screen, while it is there.
class VideoButton final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    /// Shows the spinner without waiting for a tap, if no video is ready.
    void Refresh() override;
    /// Stops waiting for a video, and for the end of one that is playing. Destroying it does the same.
    void Cancel();

    /// Whether a tap may start a video: off, the button stays in sight but takes no tap.
    void SetOffered(bool offered);
    /// Whether a video that it started has not been told yet: what it pays is still to be settled.
    bool IsPlaying() const { return mState == State::Playing; }

    Action Tapped;
    /// Asked as the video starts for what it pays: a closure that holds nothing of a screen. Unset, it pays nothing
    /// but what `Rewarded` does while the screen is there.
    std::function<Action()> Grant;
    /// The video was watched to its end, after its grant has paid.
    Action Rewarded;
    /// Told when the spinner comes and goes.
    Delegate<void(bool)> WaitingChanged;

private:
    enum class State { Idle, Waiting, Playing };

    void OnCreate() override;
    void OnTap();
    void OnVideoLoaded();
    void OnVideoClosed(bool rewarded);
    void Play();
    void SetState(State state);

    Ref<SceneObject> mWatch;
    Ref<SceneObject> mLoading;
    RewardADSource mSource = RewardADSource::None;
    bool mPlaysWhenLoaded = false;
    State mState = State::Idle;
};

} // namespace vexa
