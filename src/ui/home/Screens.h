#pragma once

#include <string_view>

#include "ui/core/ScreenParam.h"

namespace vexa {

/// Opens a screen by its view id when the game has it, and answers whether it did. Screens that the home pages lead to
/// but that a build may lack are opened this way, so that such a build stays quiet.
bool OpenIfBuilt(std::string_view panelId, ScreenParam param = {});

/// Shows a campaign level's preview, from which the player starts it.
void OpenLevelPreview(int level);

} // namespace vexa
