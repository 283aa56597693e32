/*
 * Turns one finished game into the parts and numbers of the result card. `Show` derives visibility
 * from the game mode and the win flag, then passes the figures to `ShowEndless` or
 * `ShowWeeklyWin`. What moves afterwards runs in routines: `ShowStars` brings in the stars and
 * raises `StarsShown`, and `CountGems` counts the weekly gems upwards. Classics figures are read
 * live from the current game and the stored totals, so `Show` has to run before those change.
 */
#include "ui/battle/menus/ResultCard.h"

#include <algorithm>
#include <array>

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "game/classic/Game_Classic.h"
#include "platform/widgets/Label.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/GameFlow.h"

namespace vexa {

VEXA_COMPONENT(ResultCard);

namespace {

// Indexed together with `m_Stars`, so the star count of a win must not exceed three: `at` throws
// beyond that.
constexpr std::array kStarEffects{"UIEffect/Eff_Jiesuan", "UIEffect/Eff_Jiesuan1", "UIEffect/Eff_Jiesuan2"};
constexpr double kStarInterval = 0.3;
constexpr double kGemBonusDelay = 0.9;
constexpr double kGemInterval = 0.1;

// Yields 0 when there is no current game.
int RowsSurvived() {
    const GameBase* game = GameManager::Instance().CurrentGame();
    return game ? game->RoundCount() : 0;
}

} // namespace

void ResultCard::Describe(Fields& fields) {
    fields.Part("won", m_Succes).Part("lost", m_Fail).Part("gameOver", mGameOver).Part("heading", m_Title);
    fields.Parts("star", m_Stars).Part("cheer", mCheer).Part("comfort", mComfort).Part("energyBack", mEnergyBack);
    fields.Part("scoreGroup", m_Score_obj).Part("scoreCaption", mScoreCaption).Part("score", m_Score);
    fields.Part("best", mBestScore).Part("coinsEarned", mCoinsEarned).Part("coinTotal", mCoin);
    fields.Part("weekly", mWeeklySuccess).Part("gems", mWeeklyGem).Part("gemBurst", mWeeklyGemEffect);
    fields.Part("combo", mComboCount).Part("bonus", mWeeklyAdd);
}

void ResultCard::Show(const ResultData& result) {
    const GameMode mode = GlobalData::GameMode();
    const bool endless = mode == GameMode::Classics || mode == GameMode::Combine;
    const bool weeklyWin = result.bSuc && mode == GameMode::Weekly;
    m_Title->SetText(GameFlow::Title(result.currentLevel));
    m_Score->SetText(std::to_string(result.score));
    m_Succes->SetActive(result.bSuc);
    // An endless game that did not succeed counts as over, not as lost, so it shows `mGameOver`
    // alone.
    m_Fail->SetActive(!result.bSuc && !endless);
    mGameOver->SetActive(endless);
    m_Score_obj->SetActive(mode != GameMode::Weekly && mode != GameMode::StarCollect);
    mCheer->SetActive(result.bSuc && !weeklyWin);
    mComfort->SetActive(!result.bSuc && !endless && mode != GameMode::Normal);
    mEnergyBack->SetActive(result.bSuc && mode == GameMode::StarCollect);
    mWeeklySuccess->SetActive(weeklyWin);

    if (mode == GameMode::Classics) {
        mScoreCaption->SetLanguageText("UI_Battle_Rows");
        // These coins are not in the purse yet, hence the sum: with 200 held and 15 earned the
        // card shows 215.
        ShowEndless(RowsSurvived(), Game_Classic::BestScore(), result.coin_count,
                    GlobalData::Coins() + result.coin_count);
    } else if (mode == GameMode::Combine) {
        ShowEndless(result.mCurScore, result.mBestScore, result.mCurCoin, GlobalData::Coins());
    } else if (weeklyWin) {
        ShowWeeklyWin(result.gem_count);
    }
    // A loss starts no routine, so `StarsShown` is not raised for it.
    if (result.bSuc)
        StartRoutine(ShowStars(result.star));
}

void ResultCard::ShowEndless(int score, int best, int coins, int purse) {
    m_Score->SetText(std::to_string(score));
    // The best as it stood before this game, so that a run that beats it shows by how much.
    mBestScore->SetText(std::to_string(best));
    mCoinsEarned->SetText(fmt::format("x{}", coins));
    mCoin->SetText(std::to_string(purse));
}

void ResultCard::ShowWeeklyWin(int gemsPickedUp) {
    const EventLevel::WeeklyPrize prize = EventLevel::WeeklyPrizeFor(gemsPickedUp);
    // Without a combo both labels keep the text they had.
    if (prize.combo > 0) {
        mComboCount->SetText(fmt::format("{} x{}", CommonTools::FormatLan("UI_Weekgame_text25"), prize.combo));
        mWeeklyAdd->SetText(fmt::format("x{}%", prize.percent));
    }
    StartRoutine(CountGems(gemsPickedUp, prize.gems));
}

/// The first star drops in with the card, and the next ones a moment apart.
Routine ResultCard::ShowStars(int count) {
    for (int i = 0; i < count; ++i) {
        SoundManager::Instance().Play("yxw04");
        AddEffect(kStarEffects.at(i), m_Stars.at(i));
        // Only the third star has no pause after it. One star therefore raises `StarsShown` after
        // 0.3 s, and two or three after 0.6 s.
        if (i + 1 < std::ssize(kStarEffects))
            co_await Wait::Seconds(kStarInterval);
    }
    StarsShown();
}

Routine ResultCard::CountGems(int from, int to) {
    mWeeklyGem->SetText(fmt::format("x{}", from));
    // From 5 to 8, the card holds x5 for 0.9 s, then shows x6, x7 and x8 at 0.1 s steps. With no
    // bonus there is no delay, the burst shows at once and the loop does not run.
    if (from < to)
        co_await Wait::Seconds(kGemBonusDelay);
    mWeeklyGemEffect->SetActive(true);
    for (int gems = from + 1; gems <= to; ++gems) {
        co_await Wait::Seconds(kGemInterval);
        mWeeklyGem->SetText(fmt::format("x{}", gems));
    }
}

} // namespace vexa
