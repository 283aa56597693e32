#pragma once

#include "ui/core/UIView.h"

namespace vexa {

/// Blocks the screen while a login or a record sync is pending.
class UINetWaitPanel final : public UIView {};

/// Blocks the screen while a purchase or a restore is pending.
class UIBuyWaitPanel final : public UIView {};

} // namespace vexa
