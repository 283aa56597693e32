/*
 * Recycles scene objects by path. Getting one takes a marker off the idle list or makes and marks
 * a new object; releasing it puts the marker back and hangs the object below the inactive root.
 * The marker carries the path and the idle flag, so a release needs only the object. The lists do
 * not keep objects alive, so each marker is checked before use.
 */
#include "framework/resource/GameObjectPool.h"

namespace vexa {

GameObjectPool::GameObjectPool(const std::string& name, Create onCreate, ObjectCallback onGet, ObjectCallback onRelease)
    : GameObjectPool(name, std::move(onCreate), nullptr, std::move(onGet), std::move(onRelease)) {}

GameObjectPool::GameObjectPool(const std::string& name, Create onCreate, CreateAsync onCreateAsync,
                               ObjectCallback onGet, ObjectCallback onRelease)
    : mRootName("#Pool#" + name), mOnCreate(std::move(onCreate)), mOnCreateAsync(std::move(onCreateAsync)),
      mOnGet(std::move(onGet)), mOnRelease(std::move(onRelease)) {
    Root();
}

SceneObject* GameObjectPool::GetObj(const std::string& path) {
    SceneObject* object = TakeIdle(path);
    if (!object) {
        object = mOnCreate(path);
        if (!object)
            return nullptr;
        Mark(*object, path);
    }
    mOnGet(object);
    return object;
}

void GameObjectPool::GetObjAsync(const std::string& path, ObjectCallback callback) {
    // The callback comes before `onGet` here. Both are held by value and `Mark` is static, so an
    // object that arrives late is handed out without touching the pool's members.
    const auto handOut = [callback = std::move(callback), onGet = mOnGet](SceneObject* object) {
        callback(object);
        onGet(object);
    };
    if (SceneObject* idle = TakeIdle(path)) {
        handOut(idle);
        return;
    }
    // Tested only when nothing is idle, so a pool without a background maker can still serve what
    // it has.
    if (!mOnCreateAsync)
        throw std::logic_error(mRootName + " cannot make objects in the background");
    mOnCreateAsync(path, [path, handOut](SceneObject* made) {
        if (made)
            handOut(&Mark(*made, path).Object());
    });
}

// Objects go straight to the idle list, with neither `mOnGet` nor `mOnRelease` called. A count of
// zero or less makes none.
void GameObjectPool::PreLoad(const std::string& path, int count) {
    for (int i = 0; i < count; ++i)
        if (SceneObject* object = mOnCreate(path))
            Store(Mark(*object, path));
}

void GameObjectPool::Release(SceneObject* object) {
    if (!object || object->IsDestroyed())
        return;
    PoolObject* marker = object->Get<PoolObject>();
    if (!marker) {
        Log::Error("{0} 并非对象池创建", object->Name());
        return;
    }
    // Listing an idle object twice would hand it to two takers. After disposal no path is listed,
    // so a late release does nothing until its path is served anew.
    if (marker->mIdle || !mAssetDict.contains(marker->mKey))
        return;
    // Stored first, so the callback sees the object already idle and below the root.
    Store(*marker);
    mOnRelease(object);
}

void GameObjectPool::DisposeManagedObjects() {
    // The lists are emptied before anything is destroyed, so a release set off by the destruction
    // finds no path to return to.
    for (const auto& [path, idle] : std::exchange(mAssetDict, {}))
        for (const Ref<PoolObject>& marker : idle)
            if (marker)
                marker->Object().Destroy();
    SceneObject* root = mRoot.GetIfAlive();
    if (!root)
        return;
    // What is left below the root was handed out and never moved. It belongs to its taker, and stays hidden.
    for (SceneObject* taken : root->Children()) {
        taken->SetActive(false);
        taken->SetParent(nullptr);
    }
    root->Destroy();
}

/// Made anew for a pool that is used after its disposal.
SceneObject& GameObjectPool::Root() {
    if (!mRoot.GetIfAlive()) {
        mRoot = &SceneObject::Create(mRootName);
        mRoot->SetActive(false);
    }
    return *mRoot;
}

SceneObject* GameObjectPool::TakeIdle(const std::string& path) {
    // The lookup creates an empty list for a new path, and that is what later lets `Release`
    // accept its objects.
    std::vector<Ref<PoolObject>>& idle = mAssetDict[path];
    while (!idle.empty()) {
        // Dead markers are dropped on the way. With A, B, C listed and C destroyed, C is
        // discarded, B is returned and A stays.
        PoolObject* marker = idle.back().GetIfAlive();
        idle.pop_back();
        if (marker) {
            marker->mIdle = false;
            return &marker->Object();
        }
    }
    return nullptr;
}

void GameObjectPool::Store(PoolObject& marker) {
    marker.mIdle = true;
    mAssetDict[marker.mKey].emplace_back(&marker);
    marker.Object().SetParent(&Root());
}

PoolObject& GameObjectPool::Mark(SceneObject& object, const std::string& path) {
    // An object that has a marker already keeps that one and only its path is overwritten.
    PoolObject& marker = object.GetOrAdd<PoolObject>();
    marker.mKey = path;
    return marker;
}

} // namespace vexa
