/*
 * Fills the panel from a copy of the guide's row, then runs a second, self-playing game whose
 * camera feeds the demo view. The demo lives from StartDemo to StopDemo, and OnUpdate drives it
 * frame by frame. It shares the battle screen's wheel with the real game, so the wheel's lock is
 * saved before the demo starts and put back after it stops. OK ends the demo first; a brick's
 * panel then closes at once, a prop's after the picture's flight.
 */
#include "ui/battle/guides/UIGuidePanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/PropId.h"
#include "framework/Debuger.h"
#include "game/LevelDataManager.h"
#include "game/demo/Game_Guid.h"
#include "platform/animation/Tween.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/CameraView.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TapArea.h"
#include "ui/battle/hud/BattleTurnTable.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/hud/UIBattlePropItem.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIGuidePanel);

namespace {

constexpr float kFlyStepSeconds = 0.3f;

BattleTurnTable* TurnTable() {
    const UIBattlePanel* battle = UIBattlePanel::Instance();
    SceneObject* wheel = battle ? battle->Object().Find("Top/wheel") : nullptr;
    return wheel ? wheel->Get<BattleTurnTable>() : nullptr;
}

/// The world position of the battle screen's button for the prop that has this picture, if the screen is open.
std::optional<Vec2> PropButtonOf(std::string_view icon) {
    UIBattlePanel* battle = UIBattlePanel::Instance();
    if (!battle)
        return std::nullopt;
    // The row carries no prop id, so the button is found by comparing pictures; the first item
    // whose prop has the same picture wins.
    for (UIBattlePropItem* item : battle->Object().GetAllInTree<UIBattlePropItem>(Search::All))
        if (const Record_Prop* prop = TableManager::GetProp(item->Id()); prop && prop->Icon == icon)
            return item->Object().WorldPosition();
    return std::nullopt;
}

/// A prop's row names the prop by its picture.
bool IsMissile(const Record_Guide& row) {
    const Record_Prop* missile = TableManager::GetProp(PropId::Boom);
    return row.bProp && missile && missile->Icon == row.Icon;
}

} // namespace

void UIGuidePanel::Describe(Fields& fields) {
    fields.Part("prop", mProps).Part("brick", mBricks).Part("propPicture", mProp_Sprite);
    fields.Part("propText", mProp_Text).Part("brickText", mBrick_Text).Part("ok", mOKBtn);
    fields.Part("content", mShrinkObj).Part("flyingPicture", mFlySprite).Part("demo", mDemoView);
}

void UIGuidePanel::OnCreate() {
    AddButtonEvent(mOKBtn, &UIGuidePanel::OnClickOkBtn);
}

void UIGuidePanel::ShowPanel() {
    // Without a row the panel still opens, but with its pictures and texts as they stand and no
    // demo.
    if (const auto* row = m_Param.As<Record_Guide>()) {
        mGuidRecord = *row;
        mFlySprite->SetSpriteName(mGuidRecord.Icon);
        // The native size follows the picture, so it is set after the sprite's name.
        mFlySprite->SetNativeSize();
        mFlySprite->SetActive(false);
        mProps->SetActive(mGuidRecord.bProp);
        mBricks->SetActive(!mGuidRecord.bProp);
        if (mGuidRecord.bProp) {
            mProp_Sprite->SetSpriteName(mGuidRecord.Icon);
            mProp_Sprite->SetNativeSize();
        }
        Label& text = mGuidRecord.bProp ? *mProp_Text : *mBrick_Text;
        text.SetActive(true);
        text.SetText(CommonTools::FormatLan(mGuidRecord.Info));
        StartDemo();
    }
    UIView::ShowPanel();
}

// Ends a demo that is still running before it reads the next level. A level file that cannot be
// read costs only the demo: the error is logged and the panel still shows picture and text.
void UIGuidePanel::StartDemo() {
    StopDemo();
    std::shared_ptr<LevelData> level;
    try {
        level = LevelDataManager::ReadLevelFile(mGuidRecord.VideoSources);
    } catch (const std::exception& error) {
        Log::Error("The guide {} has no demo: {}", mGuidRecord.ID, error.what());
        return;
    }
    // Read before the demo game exists, because its volleys change the lock. Without a wheel the
    // value stays empty, and StopDemo then leaves the lock alone.
    if (const BattleTurnTable* wheel = TurnTable())
        mTurnTableLock = wheel->IsLocked();
    mGameIns = std::make_unique<Game_Guid>();
    mGameIns->Init(*UIManager::UIRoot(), std::move(level));
    mDemoView->SetCamera(mGameIns->GameCamera());
    mGameIns->SetAimDic({0, 1});
    // The volley alone would not show what the missile does.
    if (IsMissile(mGuidRecord))
        mGameIns->ShowMissile();
    mGameIns->Start();
}

// Does nothing when no demo runs, so the OK button, Destory and OnDestroy can all call it, in
// whatever order they come.
void UIGuidePanel::StopDemo() {
    if (!mGameIns)
        return;
    mGameIns->Stop();
    Engine::Retire(std::move(mGameIns));
    if (BattleTurnTable* wheel = TurnTable(); wheel && mTurnTableLock)
        wheel->SetLocked(*mTurnTableLock);
    mTurnTableLock.reset();
}

void UIGuidePanel::OnUpdate() {
    if (mGameIns)
        mGameIns->Update();
}

void UIGuidePanel::Destory() {
    StopDemo();
    UIView::Destory();
}

void UIGuidePanel::OnClickOkBtn() {
    StopDemo();
    if (mGuidRecord.bProp)
        Fly();
    else
        Close();
}

void UIGuidePanel::Fly() {
    const std::optional<Vec2> button = PropButtonOf(mGuidRecord.Icon);
    const SceneObject* parent = mFlySprite->Object().Parent();
    // WorldToLocal puts the button into the space of the picture's parent, which is what MoveLocal
    // expects. If no button is found, the picture flies to the parent's origin.
    const Vec2 to = button && parent ? parent->WorldToLocal(*button) : Vec2{};
    // The panel stays open for another 0.6 seconds, 0.3 to shrink and 0.3 to fly; a second press
    // in that time would start the flight again.
    mOKBtn->GetOrAdd<TapArea>().SetEnabled(false);
    Tween::Scale(*mShrinkObj, 0.f, kFlyStepSeconds);
    DelayCall(kFlyStepSeconds, [this, to] {
        mFlySprite->SetActive(true);
        Tween::MoveLocal(mFlySprite->Object(), to, kFlyStepSeconds).Ease(Ease::InOut);
        DelayCall(kFlyStepSeconds, [this] { Close(); });
    });
}

} // namespace vexa
