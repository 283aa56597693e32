/*
 * Keeps the head of the battle screen in step with the running game. BeginLevel or BeginClassic
 * chooses which of two layouts is active and resets its texts; from then on a score message leads
 * to Refresh, which reads the statistics anew and passes the score on to ShowScore. The brick
 * total and goal score taken in BeginLevel are the base for the percentage, the bar, the star
 * marks and the star count. The classic row counter bypasses this path and is written straight
 * from its own message.
 */
#include "ui/battle/hud/BattleScore.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "game/GameManager.h"
#include "game/LevelDataManager.h"
#include "game/classic/Game_Classic.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/battle/GameFlow.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(BattleScore);

GameStatistics RunningStatistics() {
    const GameBase* game = GameManager::Instance().CurrentGame();
    return game ? game->Statistics() : GameStatistics{};
}

void BattleScore::Describe(Fields& fields) {
    fields.Part("levelMode", mBaseMode).Part("scoreCentre", mNormalCenter).Part("level", m_Level);
    fields.Part("score", m_Score).Part("score", m_ScoreAni).Part("progress", m_Progress);
    fields.Part("starBar", m_ScoreProgress).Parts("star", m_Stars);
    fields.Part("classicMode", mClassicsMode).Part("rows", m_FallRow).Part("best", m_BestScore);
}

void BattleScore::OnCreate() {
    AddMessageListener(UIEvt::ScoreChange, &BattleScore::Refresh);
    AddMessageListener(DataEvt::ClassicsFallRow, [this](const EventValues<DataEvt::ClassicsFallRow>& values) {
        m_FallRow->SetText(std::to_string(values.Get<0>()));
    });
}

// The level id has to be set first, because the goal score and the star marks are looked up by it.
// PlaceStarMarks has to follow the goal score, which it divides by.
void BattleScore::BeginLevel(int level) {
    mLevelId = std::to_string(level);
    if (const auto& data = LevelDataManager::Instance().CurrentLevelData()) {
        m_allHpBrick = CommonTools::AllHpBrickOfLevel(*data);
        mGoalScore = CommonTools::GoalScoreOfLevel(*data, mLevelId);
    }
    mBaseMode->SetActive(true);
    mClassicsMode->SetActive(false);
    mNormalCenter->SetActive(GlobalData::GameMode() != GameMode::Weekly);
    m_Level->SetText(GameFlow::Title(level));
    m_Score->SetText("0");
    m_Progress->SetText("0%");
    m_ScoreProgress->SetValue(0);
    for (SceneObject* star : m_Stars)
        star->SetActive(false);
    PlaceStarMarks();
}

void BattleScore::BeginClassic() {
    mBaseMode->SetActive(false);
    mClassicsMode->SetActive(true);
    m_FallRow->SetText("0");
    m_BestScore->SetText(std::to_string(Game_Classic::BestScore()));
}

void BattleScore::PlaceStarMarks() {
    const auto* row = TableManager::GetRecord<Record_Level>(mLevelId);
    // With a threshold of 600, a goal of 2000 and a bar 400 wide, the share is 0.3 and the mark
    // lands at (0.3 - 0.5) * 400 = -80, left of the middle. The star's parent is moved because the
    // star itself is switched on and off.
    const auto place = [this](const SceneObject& star, int threshold, float usualShare) {
        const float share = threshold > 0 && mGoalScore > 0 ? float(threshold) / float(mGoalScore) : usualShare;
        UI_Extensions::LocalPositionX(*star.Parent(), (Clamp01(share) - 0.5f) * m_ScoreProgress->BackgroundWidth());
    };
    place(*m_Stars.at(0), row ? row->OneStarScore : 0, CommonTools::kOneStarShare);
    place(*m_Stars.at(1), row ? row->TwoStarScore : 0, CommonTools::kTwoStarShare);
}

// The division rounds down, so 299 of 300 bricks shows 99% and 100% waits for the last one.
void BattleScore::Refresh() {
    if (GlobalData::GameMode() == GameMode::Classics)
        return;
    const GameStatistics statistics = RunningStatistics();
    // Bricks that are born during play can take the count past the level's own.
    const int percent = m_allHpBrick > 0 ? std::min(statistics.Bricks() * 100 / m_allHpBrick, 100) : 100;
    m_Progress->SetText(fmt::format("{}%", percent));
    if (GlobalData::GameMode() != GameMode::Weekly)
        ShowScore(statistics.Score());
}

void BattleScore::ShowScore(int score) {
    m_ScoreAni->Play();
    m_Score->SetText(std::to_string(score));
    // Without a goal the bar keeps its value, while the stars are still worked out.
    if (mGoalScore > 0)
        m_ScoreProgress->SetValue(float(score) / float(mGoalScore));
    const int stars = StarsFor(score);
    for (int i = 0; i < std::ssize(m_Stars); ++i)
        m_Stars[i]->SetActive(i < stars);
}

int BattleScore::StarsFor(int score) const {
    return CommonTools::StarsOfScore(mLevelId, score, mGoalScore);
}

// Returns the text last written to the label, not a fresh count.
std::string BattleScore::ProgressText() const {
    return m_Progress->Text();
}

} // namespace vexa
