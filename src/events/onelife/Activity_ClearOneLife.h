#pragma once

#include <array>
#include <map>

#include "data/GameRecord.h"
#include "events/EnergyActivity.h"

namespace vexa {

struct ResultData;

using Config_ClearOneLife = EnergyConfig;

/// Clear-one-life: three phases of 3, 5 and 7 stages, each with a chest at its end. One loss sends the player back to
/// the start of the phase. Phases and stages count from 1.
class Activity_ClearOneLife final : public EnergyActivity {
public:
    static constexpr const char* kId = "onelife";
    static constexpr int kMaxPhase = 3;
    static constexpr int kCurrentPhase = -1;

    /// How many stages a phase has; 0 when there is no such phase.
    static int PhaseLength(int phase);

    std::string ActivityId() const override { return kId; }

    /// Each is null until the round is set up.
    const ClearOneLifeInfo* GetClearOneLifeInfo() const { return mData.get(); }
    const Config_ClearOneLife* GetClearOneLifeConfig() const { return Config(); }

    /// The level of the next stage, which stays the same until it is entered.
    int GetLevel();
    /// "2-4" for the fourth stage of the second phase.
    std::string GetLevelName() const;
    /// 2004 for that same stage, once it has been entered.
    int GetEnterLevelName() const { return mEnterLevelName; }

    /// Enters the stage.
    void ReduceOneVit() override;
    /// A won stage, with its refund.
    void SuccessedAddLevel();
    void FailedReduceGrade();
    void HalfWayQuit(const ResultData& result);

    bool CanGetChest() const;
    bool ClearOneLifeFinished() const;
    void OpenBox(int phase);
    void EnterNextPhase();

    /// The stages cleared as the player last saw them; the map animates from there and then says so.
    int GetShowLevelIndex() const;
    void PlayActionFinished() { mShownLevelIndex.reset(); }
    /// The template of a phase's picture. Two sets alternate with the round's number.
    std::string GetEffectName(int phase = kCurrentPhase) const;
    /// Set in the player's first round ever, until the help has been shown; it is stored, so that a help that was
    /// never seen comes at the next visit, also after a restart.
    static bool PushHelpUI();
    static void SetPushHelpUI(bool push);

private:
    std::optional<Energy> StoredEnergy() const override;
    void SaveRound() override { SaveClearOneLifeABData(); }
    /// Keeps the progress in the player's record and sends it.
    void SaveClearOneLifeABData();
    void ReadLoginData() override;
    void Join(const ActivityData& row) override;

    void SetUpRound();
    int DrawLevel();
    void MoveTo(int stagesCleared);

    std::shared_ptr<ClearOneLifeInfo> mData;
    /// For each phase, the levels that each stage chooses from.
    std::array<std::map<int, std::vector<int>>, kMaxPhase> mPhaseLevels;
    int mDrawnLevel = 0;
    int mEnterLevelName = 0;
    std::optional<int> mShownLevelIndex;
};

} // namespace vexa
