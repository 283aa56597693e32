#pragma once

#include "framework/Disposable.h"
#include "platform/engine/Component.h"

#include <map>

namespace vexa {

/// Marks an object that a pool made, so that it can be given back without naming its path.
class PoolObject final : public Component {
public:
    const std::string& Key() const { return mKey; }

private:
    friend class GameObjectPool;

    std::string mKey;
    bool mIdle = false;
};

/// Keeps idle scene objects by asset path and hands them out again, the last released first. Its owner says how they
/// are made. Idle objects are hidden by hanging below the pool's inactive root; whoever gets one moves it out.
class GameObjectPool final : public Disposable, public Trackable {
public:
    using ObjectCallback = Delegate<void(SceneObject*)>;
    /// Gives none when the path names nothing.
    using Create = std::function<SceneObject*(const std::string& path)>;
    using CreateAsync = std::function<void(const std::string& path, ObjectCallback made)>;

    GameObjectPool(const std::string& name, Create onCreate, ObjectCallback onGet = {}, ObjectCallback onRelease = {});
    GameObjectPool(const std::string& name, Create onCreate, CreateAsync onCreateAsync, ObjectCallback onGet,
                   ObjectCallback onRelease);

    /// An idle object or a new one; none when it cannot be made.
    SceneObject* GetObj(const std::string& path);
    /// Calls back at once with an idle object, later with a new one, and never when none can be made.
    void GetObjAsync(const std::string& path, ObjectCallback callback);
    void PreLoad(const std::string& path, int count);
    /// An object that is idle already, or whose path this pool has never served, stays where it is.
    void Release(SceneObject* object);

private:
    /// Destroys the idle objects; those handed out are not touched.
    void DisposeManagedObjects() override;

    SceneObject& Root();
    SceneObject* TakeIdle(const std::string& path);
    void Store(PoolObject& marker);
    static PoolObject& Mark(SceneObject& object, const std::string& path);

    std::string mRootName;
    Ref<SceneObject> mRoot;
    Create mOnCreate;
    CreateAsync mOnCreateAsync;
    ObjectCallback mOnGet;
    ObjectCallback mOnRelease;
    std::map<std::string, std::vector<Ref<PoolObject>>> mAssetDict;
};

} // namespace vexa
