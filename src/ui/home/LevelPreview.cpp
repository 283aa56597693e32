#include "ui/home/LevelPreview.h"

#include "config/TableManager.h"
#include "config/rows/FrameworkRows.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr std::string_view kPreview = "UILevelReviewPanel";

} // namespace

void OpenLevelPreview(int level) {
    if (TableManager::GetRecord<Record_view>(kPreview)) {
        UIManager::OpenAndAnnounce(kPreview, level);
        return;
    }
    // A build without the preview starts the level at once.
    UIManager::HideAllUI(true);
    UIManager::OpenUI<UIBattlePanel>(level);
}

} // namespace vexa
