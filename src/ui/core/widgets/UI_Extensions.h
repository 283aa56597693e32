#pragma once

#include "platform/engine/Component.h"

/// Setters for one axis of an object's local position or scale; the other axis is kept.
namespace vexa::UI_Extensions {

inline void LocalPositionX(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y});
}
inline void LocalPositionY(SceneObject& object, float y) {
    object.SetLocalPosition({object.LocalPosition().x, y});
}
inline void LocalPositionX(const Component& component, float x) {
    LocalPositionX(component.Object(), x);
}
inline void LocalPositionY(const Component& component, float y) {
    LocalPositionY(component.Object(), y);
}
inline void LocalScaleX(SceneObject& object, float x) {
    object.SetLocalScale({x, object.LocalScale().y});
}
inline void LocalScaleY(SceneObject& object, float y) {
    object.SetLocalScale({object.LocalScale().x, y});
}

/// Shows the object afresh, which starts its clips and particles again.
inline void Restart(SceneObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

} // namespace vexa::UI_Extensions
