#include "ui/battle/hud/BattleNotices.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/RewardRecords.h"
#include "framework/sound/SoundManager.h"
#include "platform/widgets/Label.h"
#include "ui/core/widgets/UI_Extensions.h"

namespace vexa {

VEXA_COMPONENT(BattleNotices);

namespace {

constexpr int kFirstStrongWarningLevel = 20;
constexpr double kStrongWarningSeconds = 3;
constexpr double kSpeedUpSeconds = 0.3;
constexpr double kLuckyPropSeconds = 3;

} // namespace

void BattleNotices::Describe(Fields& fields) {
    fields.Part("newRound", m_TopEff).Part("warning", m_JingGao).Part("strongWarning", m_jingshi);
    fields.Part("speedUp", m_JiaSu).Part("lucky", mLuckyProp).Part("luckyText", mLuckyPropLabel);
}

void BattleNotices::OnCreate() {
    AddMessageListener(UIEvt::RoundBeg, [this] { UI_Extensions::Restart(*m_TopEff); });
    AddMessageListener(UIEvt::Warning, &BattleNotices::Warn);
    AddMessageListener(UIEvt::BeginShoot, [this] { m_jingshi->SetActive(false); });
    AddMessageListener(UIEvt::BulletSpeedUp, [this] { ShowFor(*m_JiaSu, kSpeedUpSeconds); });
    AddMessageListener(UIEvt::ShowPropLabel, &BattleNotices::ShowLuckyProp);
}

void BattleNotices::Begin(int level) {
    mWarnsStrongly = level >= kFirstStrongWarningLevel || GlobalData::GameMode() == GameMode::Classics;
}

void BattleNotices::Warn() {
    UI_Extensions::Restart(*m_JingGao);
    SoundManager::Instance().Play("yxn13");
    if (mWarnsStrongly)
        ShowFor(*m_jingshi, kStrongWarningSeconds);
}

void BattleNotices::ShowLuckyProp(const EventArgs& args) {
    const auto* row = TableManager::GetRecord<Record_LuckyProp>(static_cast<int>(args.Get<LuckyPropData>(0).type));
    if (!row)
        return;
    mLuckyPropLabel->SetLanguageText(row->Con);
    ShowFor(*mLuckyProp, kLuckyPropSeconds);
}

void BattleNotices::ShowFor(SceneObject& notice, double seconds) {
    UI_Extensions::Restart(notice);
    Scheduler::CancelCalls(notice);
    Scheduler::After(seconds, {&notice, [&notice] { notice.SetActive(false); }});
}

} // namespace vexa
