#include "ui/battle/guides/UILockedPropGuide.h"

#include <algorithm>

#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "data/PropId.h"

namespace vexa {

VEXA_COMPONENT(UILockedPropGuide);

namespace {

/// Whether the bar that the player's progress gets has a locked slot, on a level after the tutorial's first.
bool HasLockedSlotsToExplain() {
    const int progress = GlobalData::CurrentLevel();
    return std::ranges::any_of(TableManager::Rows<Record_BeginGuide>(), [progress](const Record_BeginGuide* row) {
        return row->OpenLevel < progress && progress <= row->EndLevel &&
               row->PropItem.find(PropId::UnKnown) != std::string::npos;
    });
}

} // namespace

void UILockedPropGuide::OnCreate() {
    AddMessageListener(UIEvt::ShowRecycle, &UILockedPropGuide::Leave);
}

void UILockedPropGuide::OnStart() {
    if (GlobalData::GameMode() != GameMode::Normal || !HasLockedSlotsToExplain())
        Leave();
}

void UILockedPropGuide::Leave() {
    SetActive(false);
    Object().Destroy();
}

} // namespace vexa
