/*
 * Shows the wheel button or its decoration by level, and opens the wheel panel on a tap unless the
 * lock is showing. The lock object's active state is itself the locked flag.
 */
#include "ui/battle/hud/BattleTurnTable.h"

#include "config/GameConfig.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(BattleTurnTable);

void BattleTurnTable::Describe(Fields& fields) {
    fields.Part("spin", mTable).Part("lock", mTurnTableLock).Part("used", mTurnTableState);
    fields.Part("decoration", mDecoration);
}

void BattleTurnTable::OnCreate() {
    AddButtonEvent(mTable, &BattleTurnTable::Open);
    AddMessageListener(UIEvt::BeginShoot, [this] { SetLocked(true); });
    AddMessageListener(UIEvt::RoundEnd, [this] { SetLocked(false); });
    AddMessageListener(UIEvt::CloseTurnTable, &BattleTurnTable::MarkUsed);
}

void BattleTurnTable::Begin(int level) {
    // The limit itself is excluded: with a limit of 10, level 11 is the first to get the wheel.
    const bool offered = level > GameConfig::OpenTurnTableLevel();
    mTable->SetActive(offered);
    mDecoration->SetActive(!offered);
}

void BattleTurnTable::Open() {
    if (IsLocked())
        return;
    UIManager::OpenUI("UITurnTablePanel");
}

void BattleTurnTable::MarkUsed() {
    // Has to be set before any later unlock, since SetLocked(false) at a round's end then still
    // keeps the lock on.
    isPlayTurnTable = true;
    SetLocked(true);
    mTurnTableState->SetActive(true);
}

} // namespace vexa
