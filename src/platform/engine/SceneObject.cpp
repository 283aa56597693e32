/*
 * Keeps a tree in which each object owns its children and components, and works out what is
 * inherited from above. Create, Clone and SetParent all end in Place, which attaches the object,
 * marks its world transform stale and then settles its flags. Layer and active state are pushed
 * down at once, while world transforms are cached and computed again when needed. Destroy only
 * detaches an object and hands it to the scene, which frees it later, so plain pointers stay good
 * while hooks run.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scheduler.h"

namespace vexa {
namespace {

template <class T>
auto Locate(const std::vector<std::unique_ptr<T>>& items, const T& item) {
    return std::ranges::find(items, &item, &std::unique_ptr<T>::get) - items.begin();
}

template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& items, const T& item) {
    // The item must be in the list, as the end position cannot be read from.
    const auto place = items.begin() + Locate(items, item);
    // Moved out first, because erasing the slot would otherwise free the item.
    std::unique_ptr<T> taken = std::move(*place);
    items.erase(place);
    return taken;
}

} // namespace

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {}

SceneObject::~SceneObject() {
    // While the rest of the object is still whole, for the sake of their destructors.
    std::exchange(mChildren, {});
    // The list is already empty when the components' destructors run, and the children are gone.
    std::exchange(mComponents, {});
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    return Place(ObjectBuilder::Copy(*this), parent);
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : Scene::Current().Top();
    SceneObject& placed = holder.Attach(std::move(object));
    // Comes before Inherit, so that hooks run from there do not read a world transform from the
    // old place.
    placed.MarkMoved();
    // Whatever is placed under a destroyed holder is destroyed too. The returned reference still
    // holds until the scene frees it.
    if (holder.IsDestroyed())
        placed.Destroy();
    else
        placed.Inherit();
    return placed;
}

void SceneObject::Destroy() {
    if (IsDestroyed())
        return;
    // The whole subtree is marked before any hook can run.
    ForEachInTree([](SceneObject& object) {
        object.MarkDestroyed();
        for (const auto& component : object.mComponents)
            component->MarkDestroyed();
    });
    // Detach leaves mParent set, so a destroyed object can still work out its path and world
    // position until it is freed.
    Scene::Current().Bury(mParent->Detach(*this));
    // The object now counts as inactive, and this tells the components below it that were active.
    Inherit();
}

void SceneObject::DestroyAfter(double seconds) {
    Scheduler::After(seconds, {this, &SceneObject::Destroy});
}

void SceneObject::SetClock(PausableClock* clock) {
    mClock = clock;
}

PausableClock* SceneObject::Clock() const {
    // The nearest clock wins, starting with the object's own.
    for (const SceneObject* object = this; object; object = object->mParent)
        if (PausableClock* clock = object->mClock)
            return clock;
    return nullptr;
}

void SceneObject::DestroyChildren() {
    // Children() is a copy, which matters because Destroy takes each child out of mChildren.
    for (SceneObject* child : Children())
        child->Destroy();
}

std::string SceneObject::Path() const {
    return Parent() ? mParent->Path() + "/" + mName : mName;
}

void SceneObject::SetLayer(Layer layer) {
    mOwnLayer = layer;
    Inherit();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(mActive, active) != active)
        Inherit();
}

/// All flags are settled before the first hook runs, so hooks see a consistent tree and may change it.
void SceneObject::Inherit() {
    std::vector<Component*> affected;
    InheritFlags(affected);
    // An object that a hook destroys is only buried, not freed, so the remaining pointers stay
    // good.
    for (Component* component : affected)
        component->Synchronize();
}

void SceneObject::InheritFlags(std::vector<Component*>& affected) {
    // The object's own layer wins, then the parent's, then the default.
    mLayer = mOwnLayer.value_or(mParent ? mParent->mLayer : Layer());
    const bool active = mActive && mParent && mParent->mActiveInTree && !IsDestroyed();
    const bool changed = std::exchange(mActiveInTree, active) != active;
    // Visited even when the active state is unchanged, since the layer may differ. Children go
    // first, so components deeper in the tree are synchronized before those above them.
    for (const auto& child : mChildren)
        child->InheritFlags(affected);
    if (changed)
        for (const auto& component : mComponents)
            affected.push_back(component.get());
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // A destroyed object is no longer in its parent's list, so Detach could not find it.
    if (IsDestroyed())
        return;
    // IsWithin is also true for the object itself, so it cannot become its own parent either.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    // The fields are set directly, not through the setters, so that components hear of one move,
    // from Place. The position comes first because the world position also depends on the old
    // angle and scale.
    if (keep == Keep::World) {
        const Vec2 outerScale = parent ? parent->WorldScale() : Vec2{1, 1};
        mPosition = parent ? parent->WorldToLocal(WorldPosition()) : WorldPosition();
        // With a world angle of 90 under a parent at 30, the local angle becomes 60.
        mAngle = WrapAngle(WorldAngle() - (parent ? parent->WorldAngle() : 0));
        // A zero scale cannot be divided by, so the local scale then stays as it was. Otherwise a
        // world scale of 2 under a parent of 4 gives 0.5.
        if (outerScale.x != 0 && outerScale.y != 0)
            mScale = WorldScale() / outerScale;
    }
    Place(mParent->Detach(*this), parent);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children(mChildren.size());
    std::ranges::transform(mChildren, children.begin(), &std::unique_ptr<SceneObject>::get);
    return children;
}

int SceneObject::SiblingIndex() const {
    return mParent ? int(Locate(mParent->mChildren, *this)) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (IsDestroyed())
        return;
    std::unique_ptr<SceneObject> self = mParent->Detach(*this);
    auto& siblings = mParent->mChildren;
    // The index counts the list without this object: in A B C, moving A to 1 gives B A C, and to
    // 99 gives B C A. A negative index means the front.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mName != path.substr(0, slash))
            continue;
        // Goes on to the next child of the same name when the rest of the path fails: with two
        // children "a", of which only the second has a "b", "a/b" is still found.
        if (SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name, Search search) const {
    for (const auto& child : mChildren) {
        // Skips the whole branch below an inactive child. The flag is the child's own, so the
        // state of this object and those above it plays no part.
        if (search == Search::ActiveOnly && !child->mActive)
            continue;
        // Depth first: a match deep inside one child comes before a later sibling of that name.
        if (SceneObject* found = child->mName == name ? child.get() : child->FindDescendant(name, search))
            return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(mPosition, position) != position)
        MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(mScale, scale) != scale)
        MarkMoved();
}

void SceneObject::SetLocalAngle(float degrees) {
    // Wrapped before the comparison, so the stored angle is compared with one in the same form.
    const float angle = WrapAngle(degrees);
    if (std::exchange(mAngle, angle) != angle)
        MarkMoved();
}

void SceneObject::SetWorldPosition(Vec2 position) {
    SetLocalPosition(mParent ? mParent->WorldToLocal(position) : position);
}

float SceneObject::WorldAngle() const {
    return mParent ? WrapAngle(mParent->WorldAngle() + mAngle) : mAngle;
}

void SceneObject::SetWorldAngle(float degrees) {
    SetLocalAngle(degrees - (mParent ? mParent->WorldAngle() : 0));
}

Vec2 SceneObject::WorldScale() const {
    // Multiplies the scales up the chain, leaving the angles in between out of account.
    return mParent ? mParent->WorldScale() * mScale : mScale;
}

void SceneObject::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(mWorldStale, true))
        return;
    // Runs only when the object goes from fresh to stale: two moves with no refresh in between
    // give one call.
    for (const auto& component : mComponents)
        component->OnTransformChanged();
    for (const auto& child : mChildren)
        child->MarkMoved();
}

void SceneObject::RefreshWorld() const {
    const Affine local = Affine::From(mPosition, mAngle, mScale);
    // Asks the parent first, which keeps the rule that MarkMoved relies on: nothing below a stale
    // object is fresh.
    mWorld = mParent ? mParent->WorldTransform() * local : local;
    mWorldStale = false;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // Marked before Synchronize, so the component never passes for a live one there.
    if (IsDestroyed())
        added.MarkDestroyed();
    added.Synchronize();
    return added;
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    // Sets the link only; stale marks and inherited flags are left to Place.
    child->mParent = this;
    return *mChildren.emplace_back(std::move(child));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->mObject = this;
    return *mComponents.emplace_back(std::move(component));
}

// Does not clear the child's mParent: SetSiblingIndex uses it straight afterwards to put the child
// back.
std::unique_ptr<SceneObject> SceneObject::Detach(const SceneObject& child) {
    return Take(mChildren, child);
}

std::unique_ptr<Component> SceneObject::Detach(const Component& component) {
    return Take(mComponents, component);
}

} // namespace vexa
