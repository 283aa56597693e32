#pragma once

namespace vexa {

class SceneObject;

/// The alpha that dims an object and everything below it: its panel's, else its widget's; 1 when it has neither.
float AlphaOf(const SceneObject& object);
/// An object that has neither is given a bare widget.
void SetAlphaOf(SceneObject& object, float alpha);

} // namespace vexa
