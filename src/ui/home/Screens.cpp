#include "ui/home/Screens.h"

#include "config/TableManager.h"
#include "config/rows/FrameworkRows.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/core/UIManager.h"

namespace vexa {

bool OpenIfBuilt(std::string_view panelId, ScreenParam param) {
    if (!TableManager::GetRecord<Record_view>(panelId))
        return false;
    UIManager::OpenAndAnnounce(panelId, std::move(param));
    return true;
}

void OpenLevelPreview(int level) {
    if (OpenIfBuilt("UILevelReviewPanel", level))
        return;
    // A build without the preview starts the level at once.
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIBattlePanel>(level);
}

} // namespace vexa
