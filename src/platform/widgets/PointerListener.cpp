/*
 * Finds or adds an object's listener, and the TapArea it hears through.
 */
#include "platform/widgets/PointerListener.h"

#include "platform/widgets/TapArea.h"

namespace vexa {

PointerListener& PointerListener::Of(SceneObject& object) {
    object.GetOrAdd<TapArea>();
    return object.GetOrAdd<PointerListener>();
}

} // namespace vexa
