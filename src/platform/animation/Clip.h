#pragma once

#include "platform/animation/Keyframes.h"
#include "platform/engine/SceneObject.h"

namespace vexa {

/// An object that clips animate.
struct ClipTarget {
    Ref<SceneObject> object;
    /// How far `offset` keys have moved it from where the layout put it.
    Vec2 offset{};
};

/// The keys that a clip has for one object.
class ClipTrack {
public:
    /// Takes an attribute of a `<clip>` or `<track>`; false when the name is no property.
    bool Read(const TemplateNode& node, std::string_view name);
    float Length() const { return mLength; }
    bool NeedsWidget() const { return !mColor.IsEmpty() || !mSize.IsEmpty(); }
    void Apply(ClipTarget& target, float time) const;

private:
    template <class T>
    bool ReadKeys(const TemplateNode& node, std::string_view name, std::string_view property, Keyframes<T>& keys);

    Keyframes<Vec2> mPosition;
    Keyframes<Vec2> mOffset;
    Keyframes<Vec2> mScale;
    Keyframes<Vec2> mSize;
    Keyframes<float> mAngle;
    Keyframes<float> mAlpha;
    Keyframes<Color> mColor;
    Keyframes<bool> mActive;
    float mLength = 0;
};

/// A named keyframe animation of an object and its descendants, read from a `<clip>` element.
class Clip {
public:
    /// Adds the objects that it animates to `targets`, which the clips of one player share. Throws when the element
    /// is malformed or names an object that is not below `root`.
    Clip(const TemplateNode& node, SceneObject& root, std::vector<ClipTarget>& targets);

    const std::string& Name() const { return mName; }
    float Length() const { return mLength; }
    bool Loops() const { return mLoops; }
    void Apply(std::vector<ClipTarget>& targets, float time) const;

private:
    struct Binding {
        ClipTrack track;
        size_t target = 0;
        float delay = 0;
    };

    void AddTrack(const TemplateNode& node, SceneObject& root, std::vector<ClipTarget>& targets);

    std::string mName;
    std::vector<Binding> mBindings;
    float mLength = 0;
    bool mLoops = false;
};

} // namespace vexa
