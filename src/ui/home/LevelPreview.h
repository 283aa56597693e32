#pragma once

namespace vexa {

/// Shows a campaign level's preview, from which the player starts it.
void OpenLevelPreview(int level);

} // namespace vexa
