#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// The card on the result screen that shows one native ad.
class NativeUI : public Component {
    // TODO: its parts, SetInfo and its template
};

} // namespace vexa
