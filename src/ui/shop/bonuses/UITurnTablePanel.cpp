#include "ui/shop/bonuses/UITurnTablePanel.h"

#include <cmath>

#include "config/GameConfig.h"
#include "config/TableManager.h"
#include "framework/sound/SoundManager.h"
#include "game/GameBase.h"
#include "game/GameManager.h"
#include "game/buffs/BoardBuffs.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Label.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/VideoButton.h"

namespace vexa {
namespace {

constexpr const char* kScriptedSpins = "TurnTableType";
constexpr float kSpeedUpSeconds = 0.8f;
constexpr float kSlowDownFrom = 1.5f;
/// The bonus goes out this long after the screen starts to close, while its closing clip plays.
constexpr double kBonusDelay = 0.7;

struct Sector {
    BlockType kind;
    DirctionType direction;
    int bricks;
};

Sector SectorOf(int id) {
    switch (id) {
    case 1:
        return {BlockType::Cannon, DirctionType::None, 1};
    case 2:
        return {BlockType::Laser, DirctionType::Horizontal, 1};
    case 3:
        return {BlockType::Scatter, DirctionType::None, 1};
    case 4:
        return {BlockType::Laser, DirctionType::Vertical, 1};
    case 5:
        return {BlockType::Prism, DirctionType::None, 1};
    case 6:
        return {BlockType::Laser, DirctionType::Cross, 2};
    default:
        return {BlockType::None, DirctionType::None, 0};
    }
}

float Wrap(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

} // namespace

int UITurnTablePanel::DrawSector() {
    const std::vector<const Record_Buff*>& rows = TableManager::Rows<Record_Buff>();
    const int given = Prefs::GetInt(kScriptedSpins);
    const auto scripted = GameConfig::TurnTableAwards();
    const Record_Buff* chosen = nullptr;
    if (given >= 0 && given < int(scripted.size())) {
        chosen = TableManager::GetRecord<Record_Buff>(std::to_string(scripted[std::size_t(given)]));
        Prefs::SetInt(kScriptedSpins, given + 1);
    }
    if (!chosen)
        chosen = GetRandom(rows);
    if (!chosen) {
        Log::Error("The turntable has no sector to land on");
        return 0;
    }
    return text::ParseInt(chosen->ID).value_or(0);
}

const Record_Buff* GetRandom(const std::vector<const Record_Buff*>& rows, int roll) {
    if (rows.size() < 2)
        return nullptr;
    int sum = 0;
    for (const Record_Buff* row : rows) {
        sum += std::max(row->Weights, 0);
        if (row->Weights > 0 && sum >= roll)
            return row;
    }
    return nullptr;
}

const Record_Buff* GetRandom(const std::vector<const Record_Buff*>& rows) {
    int total = 0;
    for (const Record_Buff* row : rows)
        total += std::max(row->Weights, 0);
    if (total <= 0)
        return nullptr;
    return GetRandom(rows, Random::Range(1, total + 1));
}

// A sector.

VEXA_COMPONENT(UITurnTableItem);

void UITurnTableItem::Describe(Fields& fields) {
    fields.Attribute("sector", ID).Part("caption", mTitle);
}

void UITurnTableItem::OnStart() {
    if (const auto* row = TableManager::GetRecord<Record_Buff>(ID); row && !row->Text.empty())
        mTitle->SetLanguageText(row->Text);
}

// The wheel.

VEXA_COMPONENT(UITurnTablePanel);

void UITurnTablePanel::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("close", mCloseButton).Part("video", mADButton).Part("stopGlow", mEff);
    fields.Part("stopBurst", mEff_Open).Parts("yellow", mYellow).Parts("blue", mBlue).Part("disc", mRotateTrans);
}

void UITurnTablePanel::OnCreate() {
    // The spin is the game's: its video draws the sector, spends the wheel's one use in that game and gives the game
    // its bonus, even when this screen has closed before the reward was told. The screen only turns the disc to it.
    mADButton->Grant = [this]() -> Action {
        GameBase* game = GameManager::Instance().CurrentGame();
        if (mRewarded || !game)
            return {};
        mWon = std::make_shared<int>(0);
        return {game, [game, won = mWon] { *won = WinSpin(*game); }};
    };
    mADButton->Rewarded = {this, &UITurnTablePanel::Spin};
    AddButtonEvent(mCloseButton, &UITurnTablePanel::OnCloseButton);
    mADButton->Object().SetActive(false);
    mCloseButton->SetActive(false);
    mEff->SetActive(false);
    mEff_Open->SetActive(false);
}

void UITurnTablePanel::ShowPanel() {
    UIDockedView::ShowPanel();
    // The game stands still under the wheel, so that a bonus won on it comes once the wheel has gone, however it goes.
    // Once for each showing, so that the game is let go as often as it was held.
    if (!std::exchange(mHolding, true))
        GameManager::Instance().SujectMsg(SceneEvt::PauseGame);
}

void UITurnTablePanel::OnDisable() {
    LetGameGo();
}

void UITurnTablePanel::LetGameGo() {
    if (std::exchange(mHolding, false))
        GameManager::Instance().SujectMsg(SceneEvt::RestorGame);
}

void UITurnTablePanel::OnStart() {
    StartRoutine(ShowButton());
    Scheduler::Every(1, 0.5, {this, &UITurnTablePanel::LoopShowLight1});
}

Routine UITurnTablePanel::ShowButton() {
    co_await Wait::Seconds(0.5);
    mADButton->Object().SetActive(true);
    mCloseButton->SetActive(true);
}

int UITurnTablePanel::WinSpin(GameBase& game) {
    const int sector = DrawSector();
    if (sector == 0)
        return 0;
    UIManager::Notify(UIEvt::CloseTurnTable); // the wheel's one spin in this game is spent
    // On the game's clock, which stands still while the wheel shows: the bricks come once it has gone.
    game.GrantAfter(kBonusDelay, [sector] { SendBonus(sector); });
    return sector;
}

void UITurnTablePanel::Spin() {
    SpinTo(mWon ? *mWon : 0);
}

void UITurnTablePanel::SpinTo(int sector) {
    if (std::exchange(mRewarded, true))
        return;
    ID = sector;
    const auto* row = ID ? TableManager::GetRecord<Record_Buff>(std::to_string(ID)) : nullptr;
    TargetAngel = row ? row->Angel : 0;
    if (!row) {
        // Nothing to land on: the player keeps the wheel's one use of this game.
        mRewarded = false;
        return;
    }
    Scheduler::Every(1, 0.2, {this, &UITurnTablePanel::LoopShowLight});
    mADButton->Object().SetActive(false);
    mCloseButton->SetActive(false);
    StartRoutine(StartRotate());
}

Routine UITurnTablePanel::StartRotate() {
    co_await Wait::Seconds(0.5);
    isRotate = true;
    isbegin = true;
    mCurTime = 0;
    SoundManager::Instance().Play("V7yx03");
}

float UITurnTablePanel::DiscAngle() const {
    return mRotateTrans->LocalAngle();
}

float UITurnTablePanel::DistanceToTarget() const {
    return Wrap(mRotateTrans->LocalAngle() - TargetAngel);
}

void UITurnTablePanel::OnUpdate() {
    if (!isRotate)
        return;
    const float delta = Time::Delta();
    mCurTime += delta;
    const float step = startDur * delta;
    if (mCurTime >= mRotateTime && step >= DistanceToTarget()) {
        // The slow phase has reached or passed the target in this frame: it stops there, whatever the frame rate.
        mRotateTrans->SetLocalAngle(TargetAngel);
        isRotate = false;
        StartRoutine(ClosePanel());
        return;
    }
    mRotateTrans->SetLocalAngle(Wrap(mRotateTrans->LocalAngle() - step));
    if (mCurTime <= kSpeedUpSeconds && startDur >= kStartSpeed)
        startDur += 20;
    else if (mCurTime >= kSlowDownFrom && mCurTime <= mRotateTime && startDur >= kStartSpeed)
        startDur -= 10;
    else if (mCurTime >= mRotateTime && startDur >= kStartSpeed)
        startDur += -150 / (DistanceToTarget() + 180) * 1.3f;
}

Routine UITurnTablePanel::ClosePanel() {
    SoundManager::Instance().Play("V7yx04");
    mEff->SetActive(true);
    mEff_Open->SetActive(true);
    co_await Wait::Seconds(3);
    LetGameGo();
    Close();
}

void UITurnTablePanel::SendBonus(int sector) {
    const Sector bonus = SectorOf(sector);
    BlockData brick;
    brick.mBlockType = bonus.kind;
    brick.mDirType = bonus.direction;
    GameManager::Instance().SujectMsg<SceneEvt::AddBuff>(
        BuffList{std::make_shared<GameBuf_InitAddBrick>(brick, bonus.bricks, "GameEffect/Eff_ZhuanP", 0.4f)});
    SoundManager::Instance().Play("V7yx05");
    AnalyticsThinkingdata::Instance().TrackQdSpin(sector);
}

void UITurnTablePanel::OnCloseButton() {
    if (isbegin)
        return;
    mCloseButton->SetActive(false);
    mADButton->Cancel();
    mADButton->Object().SetActive(false);
    Close();
}

void UITurnTablePanel::SetLights(bool yellow, bool blue) {
    for (const Ref<SceneObject>& light : mYellow)
        light->SetActive(yellow);
    for (const Ref<SceneObject>& light : mBlue)
        light->SetActive(blue);
}

void UITurnTablePanel::LoopShowLight1() {
    isChangeLight1 = !isChangeLight1;
    if (!isbegin)
        SetLights(isChangeLight1, !isChangeLight1);
}

void UITurnTablePanel::LoopShowLight() {
    isChangeLight = !isChangeLight;
    if (isRotate)
        SetLights(isChangeLight, !isChangeLight);
    else
        SetLights(isChangeLight, isChangeLight);
}

} // namespace vexa
