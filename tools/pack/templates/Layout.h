#pragma once

#include "pack/Element.h"

namespace vexa::pack {

/// Turns `anchor` and `inset` into plain `pos` and `size` throughout a flattened template.
/// They refer to the box of the nearest element above that has a `size`, or else to the canvas.
void ResolveLayout(Element& root);

/// Adds to an element's `pos`.
void MoveBy(Element& element, float x, float y);

/// False for the children that describe their parent (<component>, <data>) instead of being scene objects.
bool IsSceneObject(const Element& element);

} // namespace vexa::pack
