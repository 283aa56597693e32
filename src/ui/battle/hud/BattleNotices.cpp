/*
 * Shows short notices over the board in answer to battle messages, with ShowFor as the shared way
 * to show one and hide it after a time. Begin decides once per game whether a warning also brings
 * the strong rim. FitBoard needs the new game to be the current one, as it takes camera and
 * borders from it, and it converts board positions through screen space into this object's own
 * space.
 */
#include "ui/battle/hud/BattleNotices.h"

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/RewardRecords.h"
#include "framework/sound/SoundManager.h"
#include "game/GameArea.h"
#include "game/GameManager.h"
#include "game/Game_Normal.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "ui/core/UIManager.h"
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
    fields.Attribute("rimSide", mRimSide).Attribute("rimAbove", mRimAbove).Attribute("rimBelow", mRimBelow);
}

void BattleNotices::OnCreate() {
    AddMessageListener(UIEvt::RoundBeg, [this] { UI_Extensions::Restart(*m_TopEff); });
    AddMessageListener(UIEvt::Warning, &BattleNotices::Warn);
    // A shot takes the rim away before its three seconds are up. The pending call to hide it
    // stays, and the next ShowFor cancels it.
    AddMessageListener(UIEvt::BeginShoot, [this] { m_jingshi->SetActive(false); });
    AddMessageListener(UIEvt::BulletSpeedUp, [this] { ShowFor(*m_JiaSu, kSpeedUpSeconds); });
    AddMessageListener(UIEvt::ShowPropLabel, &BattleNotices::ShowLuckyProp);
}

void BattleNotices::Begin(int level) {
    // Level 19 gets only the wash and the sound, level 20 the rim too; Classics mode has the rim
    // on all levels.
    mWarnsStrongly = level >= kFirstStrongWarningLevel || GlobalData::GameMode() == GameMode::Classics;
}

void BattleNotices::FitBoard() {
    const auto* game = dynamic_cast<const Game_Normal*>(GameManager::Instance().CurrentGame());
    const Camera* screen = UIManager::UICamera();
    // Games of another kind than Game_Normal leave the notices where they are.
    if (!game || !screen)
        return;
    const Camera& board = game->Area().GameCamera();
    const Rect borders = game->Area().Borders();
    const auto toLocal = [&](Vec2 world) {
        // The board and the interface have separate cameras, so a point goes from board world to
        // screen, then to interface world, then to local.
        return Object().WorldToLocal(screen->ScreenToWorld(board.WorldToScreen(world)));
    };
    const Vec2 low = toLocal(borders.min);
    const Vec2 high = toLocal(borders.max);
    const float middle = (low.x + high.x) / 2;
    const float width = high.x - low.x;

    // The round's glint runs along the top of the board and the danger wash along its foot; the rim goes round it.
    if (auto* glint = m_TopEff->Get<Widget>()) {
        glint->SetWidth(width);
        // Half the height is taken off because the position is the middle of the widget: the
        // glint's upper edge then meets the board's top. The wash sits on the foot in the same
        // way.
        m_TopEff->SetLocalPosition({middle, high.y - glint->Height() / 2});
    }
    if (auto* wash = m_JingGao->Get<Widget>()) {
        wash->SetWidth(width);
        m_JingGao->SetLocalPosition({middle, low.y + wash->Height() / 2});
    }
    if (auto* rim = m_jingshi->Get<Widget>()) {
        const float top = high.y + mRimAbove;
        const float bottom = low.y - mRimBelow;
        // Both sides stand out equally, but top and bottom may differ, so the rim's middle can
        // leave the board's. With a board from -400 to 400, 30 above and 10 below, the rim runs
        // from -410 to 430: height 840, middle at 10.
        rim->SetSize({width + 2 * mRimSide, top - bottom});
        m_jingshi->SetLocalPosition({middle, (top + bottom) / 2});
    }
}

void BattleNotices::Warn() {
    UI_Extensions::Restart(*m_JingGao);
    SoundManager::Instance().Play("yxn13");
    if (mWarnsStrongly)
        ShowFor(*m_jingshi, kStrongWarningSeconds);
}

void BattleNotices::ShowLuckyProp(const EventValues<UIEvt::ShowPropLabel>& values) {
    const auto* row = TableManager::GetRecord<Record_LuckyProp>(static_cast<int>(values.Get<0>().type));
    // A bonus type without a row in the table shows nothing.
    if (!row)
        return;
    mLuckyPropLabel->SetLanguageText(row->Con);
    ShowFor(*mLuckyProp, kLuckyPropSeconds);
}

void BattleNotices::ShowFor(SceneObject& notice, double seconds) {
    UI_Extensions::Restart(notice);
    // Drops the hiding call of an earlier showing. A lucky notice shown at 0 and again at 2
    // seconds would otherwise vanish at 3; now it stays until 5.
    Scheduler::CancelCalls(notice);
    Scheduler::After(seconds, {&notice, [&notice] { notice.SetActive(false); }});
}

} // namespace vexa
