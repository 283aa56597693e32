/*
 * Turns a `<clip>` element into tracks of keys and poses scene objects from them. Construction
 * reads the clip's own attributes as a first track and each `<track>` child as a further one,
 * resolves the object that each moves, and throws on a child, attribute or target it does not
 * know. Applying writes the values for a given time straight into the objects. Tracks refer to
 * objects by index into a target list that the caller keeps and must pass in both times.
 */
#include "platform/animation/Clip.h"

#include "platform/animation/Fade.h"
#include "platform/widgets/Widget.h"

namespace vexa {
namespace {

[[noreturn]] void Reject(const TemplateNode& node, std::string_view problem, std::string_view name) {
    throw std::runtime_error(fmt::format("{}: {} \"{}\"", node.where, problem, name));
}

// The name, loop and length belong to the `<clip>` alone; on a `<track>` they are taken for
// properties, and AddTrack rejects them.
bool IsSetting(const TemplateNode& node, std::string_view name) {
    return name == "target" || name == "delay" ||
           (node.tag == "clip" && (name == "name" || name == "loop" || name == "length"));
}

SceneObject& FindTarget(const TemplateNode& node, SceneObject& root) {
    const std::string name = node.Get<std::string>("target");
    SceneObject* found = name.empty() ? &root : root.Find(name);
    // An empty name has already given the root, so this second search runs only after Find has
    // failed.
    if (!found && !(found = root.FindDescendant(name)))
        Reject(node, "the clip finds no object named", name);
    return *found;
}

// Keeps one entry per object, so that clips which move the same object share its current offset.
// The index stays right when the vector grows, where a pointer would not.
size_t IndexOf(SceneObject& object, std::vector<ClipTarget>& targets) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].object == &object)
            return i;
    targets.push_back({&object});
    return targets.size() - 1;
}

} // namespace

bool ClipTrack::Read(const TemplateNode& node, std::string_view name) {
    return ReadKeys(node, name, "pos", mPosition) || ReadKeys(node, name, "offset", mOffset) ||
           ReadKeys(node, name, "scale", mScale) || ReadKeys(node, name, "size", mSize) ||
           ReadKeys(node, name, "angle", mAngle) || ReadKeys(node, name, "alpha", mAlpha) ||
           ReadKeys(node, name, "color", mColor) || ReadKeys(node, name, "active", mActive);
}

template <class T>
bool ClipTrack::ReadKeys(const TemplateNode& node, std::string_view name, std::string_view property,
                         Keyframes<T>& keys) {
    if (name != property)
        return false;
    keys = node.Get<Keyframes<T>>(name);
    mLength = std::max(mLength, keys.Length());
    return true;
}

void ClipTrack::Apply(ClipTarget& target, float time) const {
    SceneObject* object = target.object.GetIfAlive();
    if (!object)
        return;
    // The position must come before the offset, which takes the old shift off again to find home.
    // With a pos of 10, an old offset of 2 and a new one of 3, this sets 12, home is 10 and the
    // result is 13.
    if (!mPosition.IsEmpty())
        object->SetLocalPosition(mPosition.At(time) + target.offset);
    if (!mOffset.IsEmpty()) {
        const Vec2 home = object->LocalPosition() - target.offset;
        target.offset = mOffset.At(time);
        object->SetLocalPosition(home + target.offset);
    }
    if (!mScale.IsEmpty())
        object->SetLocalScale(mScale.At(time));
    if (!mAngle.IsEmpty())
        object->SetLocalAngle(mAngle.At(time));
    if (!mAlpha.IsEmpty())
        SetAlphaOf(*object, mAlpha.At(time));
    if (!mSize.IsEmpty())
        object->GetOrAdd<Widget>().SetSize(mSize.At(time));
    if (!mColor.IsEmpty())
        object->GetOrAdd<Widget>().SetTint(mColor.At(time));
    if (!mActive.IsEmpty())
        object->SetActive(mActive.At(time));
}

Clip::Clip(const TemplateNode& node, SceneObject& root, std::vector<ClipTarget>& targets)
    : mName(node.Get<std::string>("name")), mLoops(node.Get<bool>("loop")) {
    AddTrack(node, root, targets);
    for (const TemplateNode& child : node.children) {
        if (child.tag != "track")
            Reject(child, "a clip holds tracks, not", child.tag);
        AddTrack(child, root, targets);
    }
    // A given length replaces the one worked out from the tracks, whether shorter or longer.
    mLength = node.Get("length", mLength);
}

void Clip::AddTrack(const TemplateNode& node, SceneObject& root, std::vector<ClipTarget>& targets) {
    SceneObject& object = FindTarget(node, root);
    Binding binding{.target = IndexOf(object, targets), .delay = node.Get<float>("delay")};
    for (const auto& [name, text] : node.attributes)
        if (!IsSetting(node, name) && !binding.track.Read(node, name))
            Reject(node, "a clip cannot animate", name);
    if (binding.track.NeedsWidget() && !object.Get<Widget>())
        Reject(node, "color and size need a widget on", object.Name());
    // A delay of 0.5 and a last key at 0.3 make the clip at least 0.8 long.
    mLength = std::max(mLength, binding.delay + binding.track.Length());
    mBindings.push_back(std::move(binding));
}

// During a track's delay its time is negative, so its first value already shows.
void Clip::Apply(std::vector<ClipTarget>& targets, float time) const {
    for (const Binding& binding : mBindings)
        binding.track.Apply(targets[binding.target], time - binding.delay);
}

} // namespace vexa
