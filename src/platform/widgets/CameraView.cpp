#include "platform/widgets/CameraView.h"

namespace vexa {

VEXA_COMPONENT(CameraView);

} // namespace vexa
