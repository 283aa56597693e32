/*
 * Makes scene objects from templates loaded by path, and moves existing ones under another parent.
 */
#include "board/Spawn.h"

#include "framework/resource/ResMngr.h"
#include "platform/engine/Template.h"

namespace vexa {

SceneObject* Spawn(const std::string& path, SceneObject* parent) {
    const auto source = ResMngr::LoadAsset<Template>(path);
    return source ? &source->Instantiate(parent) : nullptr;
}

void PutUnder(SceneObject& object, SceneObject* parent) {
    object.SetParent(parent);
    // Set after the parent, since local values are relative to it.
    object.SetLocalPosition({0, 0});
    object.SetLocalScale(1);
}

} // namespace vexa
