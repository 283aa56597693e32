#include "ui/home/modes/ModeStart.h"

#include "data/GlobalData.h"
#include "game/merge/CombineParam.h"
#include "sdk/SDKHelper.h"
#include "ui/battle/guides/UIBeginerGuidePanel.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/merge/UICombinePanel.h"
#include "ui/battle/merge/UIShootMergeSelectPanel.h"
#include "ui/core/UIManager.h"

namespace vexa::ModeStart {
namespace {

/// The piece that a first merge game begins with.
constexpr int kFirstMergePiece = 512;

} // namespace

void Classic() {
    GlobalData::SetGameMode(GameMode::Classics);
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIBattlePanel>(UIBattlePanel::kClassicLevel);
    UIManager::OpenUI<UIBeginerGuidePanel>(GlobalData::CurrentLevel());
    // Whatever the player chose in the campaign, the endless mode aims with the golden line exactly when it is owned.
    GlobalData::SetUseGoldLine(SDKHelper::IsHaveGoldenAim());
    GlobalData::Instance().subject.Notify(DataEvt::PropChange);
}

void Merge() {
    GlobalData::SetGameMode(GameMode::Combine);
    UIManager::HideAllUI(true);
    // A player who has never scored goes straight into a game; later ones choose how to begin.
    if (GlobalData::GetCombineScore() <= 0)
        UIManager::OpenUI<UICombinePanel>(CombineParam{.initNum = kFirstMergePiece, .canLookNext = true});
    else
        UIManager::OpenUI<UIShootMergeSelectPanel>();
}

std::string ClassicBest() {
    return GlobalData::GetUserData("classicMode", "bestScore").value_or("0");
}

} // namespace vexa::ModeStart
