/*
 * Registers the two wait screens, which use UIView's behaviour unchanged.
 */
#include "ui/core/dialogs/WaitPanels.h"

namespace vexa {

VEXA_COMPONENT(UINetWaitPanel);
VEXA_COMPONENT(UIBuyWaitPanel);

} // namespace vexa
