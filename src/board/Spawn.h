#pragma once

#include <string>

namespace vexa {

class SceneObject;

/// Makes an instance of the template at the parent's origin. A missing template is logged and gives null.
SceneObject* Spawn(const std::string& path, SceneObject* parent);

/// Makes the object a child at the parent's origin, at the parent's size.
void PutUnder(SceneObject& object, SceneObject* parent);

} // namespace vexa
