#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
struct ResultData;

/// The face of the result screen: won or lost, the stars, and the figures of the mode that was played.
class ResultCard final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    /// Call it before the result is booked.
    void Show(const ResultData& result);

    /// The last star of a win has appeared.
    Event<> StarsShown;

private:
    void ShowEndless(int score, int best, int coins, int purse);
    void ShowWeeklyWin(int gemsPickedUp);
    Routine ShowStars(int count);
    Routine CountGems(int from, int to);

    Ref<SceneObject> m_Succes;
    Ref<SceneObject> m_Fail;
    Ref<SceneObject> mGameOver;
    Ref<Label> m_Title;
    std::vector<Ref<SceneObject>> m_Stars;

    Ref<SceneObject> mCheer;
    Ref<SceneObject> mComfort;
    Ref<SceneObject> mEnergyBack;
    Ref<SceneObject> m_Score_obj;
    Ref<Label> mScoreCaption;
    Ref<Label> m_Score;

    Ref<Label> mBestScore;
    Ref<Label> mCoinsEarned;
    Ref<Label> mCoin;

    Ref<SceneObject> mWeeklySuccess;
    Ref<Label> mComboCount;
    Ref<Label> mWeeklyAdd;
    Ref<Label> mWeeklyGem;
    Ref<SceneObject> mWeeklyGemEffect;
};

} // namespace vexa
