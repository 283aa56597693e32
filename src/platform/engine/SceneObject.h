#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Ref.h"

namespace vexa {

class Component;
class PausableClock;
struct TemplateNode;

/// Whether a search also enters objects that are switched off.
enum class Search { ActiveOnly, All };

/// What stays the same when an object changes its parent.
enum class Keep { Local, World };

/// A node of the scene tree: a name, a transform, children and components. The scene owns it; hold a `Ref`.
/// Include Component.h to use the component templates.
class SceneObject final : public Trackable {
public:
    /// An empty active object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    /// A deep copy under `parent`, with the same name, local transform and active flag. Parts that lie inside the
    /// original are bound to their copies.
    SceneObject& Clone(SceneObject* parent) const;

    /// It leaves the tree and its components are disabled at once. It stays readable until the frame ends; then its
    /// components get `OnDestroy` and it is freed.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top of the tree down to this one, as "a/b/c".
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    /// Its own layer if it was given one, else its parent's.
    Layer GetLayer() const { return mLayer; }
    void SetLayer(Layer layer);

    /// Its own flag.
    bool IsActive() const { return mActive; }
    /// It and all its ancestors are active, and it is not destroyed.
    bool IsActiveInTree() const { return mActiveInTree; }
    void SetActive(bool active);

    /// None at the top of the tree.
    SceneObject* Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    /// Makes it the last child. Under a destroyed parent it is destroyed too; a destroyed object does not move.
    void SetParent(SceneObject* parent, Keep keep = Keep::Local);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return int(mChildren.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const { return *mChildren.at(size_t(index)); }
    /// A snapshot, so the loop over it may destroy or move them.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The object at "a/b/c" below this one, active or not.
    SceneObject* Find(std::string_view path) const;
    /// The first object of that name anywhere below this one.
    SceneObject* FindDescendant(std::string_view name, Search search = Search::All) const;

    /// Makes it and what lies below it run on `clock` instead of game time: their tweens, clips, particles and
    /// whatever else steps with `StepOf` stand still while that clock does. None gives it back its parent's time.
    void SetClock(PausableClock* clock);
    /// The clock of the nearest object on it or above it that was given one; none for game time.
    PausableClock* Clock() const;

    /// Visits it and what lies below it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit, Search search = Search::All) {
        visit(*this);
        for (const auto& child : mChildren)
            if (search == Search::All || child->mActive)
                child->ForEachInTree(visit, search);
    }

    Vec2 LocalPosition() const { return mPosition; }
    void SetLocalPosition(Vec2 position);
    Vec2 LocalScale() const { return mScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// Degrees counter-clockwise, read back in [0, 360).
    float LocalAngle() const { return mAngle; }
    void SetLocalAngle(float degrees);

    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    float WorldAngle() const;
    void SetWorldAngle(float degrees);
    /// The product of the scales along the way up.
    Vec2 WorldScale() const;
    const Affine& WorldTransform() const {
        if (mWorldStale)
            RefreshWorld();
        return mWorld;
    }
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse().Point(point); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }
    /// On an active object its created and enabled hooks run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// Its first component that is a `T`.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// The nearest one on it or above it.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !mParent ? own : mParent->GetInParents<T>();
    }
    /// The first one on it or below it. Its own active flag is not asked.
    template <class T>
    T* GetInTree(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child)
            if (search == Search::All || (*child)->mActive)
                found = (*child)->GetInTree<T>(search);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInTree(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        const auto collect = [&found](const SceneObject& object) {
            for (const auto& component : object.mComponents)
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
        };
        ForEachInTree(collect, search);
        return found;
    }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Scene;

    explicit SceneObject(std::string name);

    /// Puts a loose object into the tree; `parent` none is the top.
    static SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// These only link and unlink; no hook runs.
    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach(const SceneObject& child);
    std::unique_ptr<Component> Detach(const Component& component);

    void Inherit();
    void InheritFlags(std::vector<Component*>& affected);
    void MarkMoved();
    void RefreshWorld() const;

    std::string mName;
    std::string mTag;
    SceneObject* mParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    /// Its element's `<data>`, kept for clones.
    std::shared_ptr<const TemplateNode> mData;
    Vec2 mPosition{};
    Vec2 mScale{1, 1};
    float mAngle = 0;
    mutable Affine mWorld;
    mutable bool mWorldStale = true;
    std::optional<Layer> mOwnLayer;
    Layer mLayer;
    Ref<PausableClock> mClock;
    bool mActive = true;
    bool mActiveInTree = false;
};

} // namespace vexa
