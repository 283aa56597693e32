#pragma once

#include "platform/assets/AssetType.h"
#include "platform/assets/BackgroundLoad.h"
#include "platform/engine/Ref.h"

#include <optional>
#include <vector>

namespace vexa {

class Res;
class ResMngr;

/// The one entry that `ResMngr` keeps for a path: the asset, the count of its handles, and who waits for it.
/// Each back end derives the entry that knows where its assets come from.
class InternalRes {
public:
    InternalRes(ResMngr& resMngr, std::string path, AssetType type);
    virtual ~InternalRes() = default;

    /// The path with the type's extension, unless its last segment has one already.
    static std::string ChangeNameExt(const std::string& path, AssetType type);

    const std::string& Path() const { return mPath; }
    /// What the back end loads.
    virtual std::string AssetPath() const { return ChangeNameExt(mPath, mType); }
    AssetType Type() const { return mType; }
    const std::shared_ptr<Asset>& GetAsset() const { return mAsset; }
    bool IsInvalid() const { return !mAsset; }
    float Progress() const;

    void AddRef() { ++mRefCount; }
    /// The last one takes the entry out of its module and unloads it.
    void DelRef();

    /// Loads now, and answers whether there is an asset.
    virtual bool Load() = 0;
    /// Starts a background load. One that cannot start has failed.
    void BeginLoadAsync();
    /// Takes the result of a background load that has finished.
    void LogicFrame();
    /// Whether a background load has come to its end, with an asset or without.
    bool IsSettled() const { return mAsset || mFailed; }

    void AwaitCallback(std::weak_ptr<Res> handle) { mCallbackQueue.push_back(std::move(handle)); }
    /// Calls back the handles that are waiting now, oldest first.
    void InvokeCallbacks();

protected:
    virtual bool LoadAsync() = 0;
    virtual void Unload() {}

    bool SetAsset(std::shared_ptr<Asset> asset);
    bool NeedsRequest() const { return !IsSettled() && !mRequest; }
    void StartRequest(std::function<std::shared_ptr<Asset>()> load) { mRequest.emplace(std::move(load)); }
    void Fail() { mFailed = true; }

private:
    Ref<ResMngr> mResMngr;
    std::string mPath;
    AssetType mType;
    std::shared_ptr<Asset> mAsset;
    std::optional<BackgroundLoad<Asset>> mRequest;
    std::vector<std::weak_ptr<Res>> mCallbackQueue;
    int mRefCount = 0;
    bool mFailed = false;
};

} // namespace vexa
