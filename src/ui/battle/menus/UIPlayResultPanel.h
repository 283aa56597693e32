#pragma once

#include "data/ResultData.h"
#include "ui/core/UIView.h"

namespace vexa {

class ResultCard;
class UIWaveMask;
class VideoButton;

/// Closes every game. It is opened with a `ResultData`, books what that earns or costs, and offers the ways on.
class UIPlayResultPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    /// Whether the level played was the furthest that the player had reached.
    bool IsNewestLevel() const { return mResultData.currentLevel == mResultData.maxLevel; }
    bool IsFirstPass() const;

    void ShowButtons();
    void CreditCoins() const;
    void EndTrials() const;
    void ShowCoinBank();
    void RefreshOffer();
    void AskForRating();
    void OnRatingKnown(bool succeeded, const std::string& hasRated, std::int64_t serverTime);
    /// Asks for a rating once the player has left the result for home, when the backend said it was due.
    void RateOnLeaving() const;

    void ClickContinue();
    void ClickReturn();
    void ReturnWithExtraBalls();
    void ClickHome();

    Ref<ResultCard> mCard;
    Ref<SceneObject> m_ContinueButton;
    Ref<SceneObject> m_ReturnButton;
    Ref<VideoButton> m_ReturnAddBallButton;
    Ref<SceneObject> m_HomeButton;
    Ref<SceneObject> m_Vit_Sprite;
    Ref<SceneObject> mStarCollectMode;
    Ref<SceneObject> m_UIClearAd;
    float mAdStripY = 0;
    Ref<SceneObject> mPigBankIcon;
    Ref<UIWaveMask> mPigBankWave;

    ResultData mResultData;
    /// The backend has said that this player has not rated the game yet.
    bool mRatingDue = false;
};

} // namespace vexa
