#include "sdk/NativeUI.h"

namespace vexa {

VEXA_COMPONENT(NativeUI);

} // namespace vexa
