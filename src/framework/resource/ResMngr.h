#pragma once

#include "framework/SubModule.h"
#include "framework/resource/ResHolder.h"

#include <deque>
#include <unordered_map>

namespace vexa {

/// The module through which the game loads every asset, by its path without extension. It keeps one counted entry for
/// each path and runs the queue of background loads, whose callbacks come only in `Update`. A back end derived from it
/// decides where assets come from.
class ResMngr : public SubModule<ResMngr> {
public:
    /// The most entries that may be in flight, or waiting for their callbacks, at one time.
    static constexpr size_t kMaxLoadNum = 10;

    /// Reads bundles, unless the environment variable VEXA_ASSETS says "unpacked" or "none".
    static ResMngr& Instance();
    /// Chooses the back end; only before the first use.
    static void Install(std::unique_ptr<ResMngr> backEnd);

    /// What is loaded through it stays until the module stops.
    static ResHolder& GlobalHolder();
    /// The caller disposes it when done.
    static std::shared_ptr<ResHolder> CreateHolder();
    static void DeleteHolder(const ResHolder& holder);

    /// Through the global holder.
    static std::shared_ptr<Asset> LoadAsset(const std::string& path, AssetType type) {
        return GlobalHolder().LoadAsset(path, type);
    }
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        return GlobalHolder().LoadAsset<T>(path);
    }
    template <class T>
    static void LoadAssetAsync(const std::string& path, ResHolder::Callback<T> callback) {
        GlobalHolder().LoadAssetAsync<T>(path, std::move(callback));
    }

    /// The handles are the caller's to keep and to dispose.
    static std::shared_ptr<Res> LoadAssetRes(const std::string& path, AssetType type) {
        return Instance().LoadAssetSync(path, type);
    }
    template <class T>
    static std::shared_ptr<Res> LoadAssetRes(const std::string& path) {
        return LoadAssetRes(path, AssetType::Of<T>());
    }
    static std::shared_ptr<Res> LoadAssetResAsync(const std::string& path, AssetType type, Res::Callback callback) {
        return Instance().LoadAssetAsyncRes(path, type, std::move(callback));
    }
    template <class T>
    static std::shared_ptr<Res> LoadAssetResAsync(const std::string& path, Res::Callback callback) {
        return LoadAssetResAsync(path, AssetType::Of<T>(), std::move(callback));
    }
    static int CheckAliveResCount() { return Instance().AliveResCount(); }

    std::shared_ptr<Res> LoadAssetSync(const std::string& path, AssetType type);
    std::shared_ptr<Res> LoadAssetAsyncRes(const std::string& path, AssetType type, Res::Callback callback = {});
    void UnloadAssetRes(Res* handle);
    int AliveResCount() const { return static_cast<int>(mResDic.size()); }
    /// Disposes every holder and logs what is still held.
    void DestroyAllRes();

    bool Init() override { return true; }
    void Fini() override { DestroyAllRes(); }
    void Update() override;

protected:
    using Entry = std::shared_ptr<InternalRes>;

    virtual Entry CreateRes(const std::string& path, AssetType type) = 0;
    const std::vector<Entry>& LoadList() const { return mLoadList; }

private:
    friend class InternalRes;

    Entry CreateFreshRes(const std::string& path, AssetType type);
    void RemoveRes(const InternalRes& entry);
    /// Requests wait in the queue, and are admitted to the load list, at most ten at a time, to load and call back.
    void AppendResQueue(Entry entry);
    void AppendLoadedQueue(Entry entry);
    /// Takes the oldest request off the queue, which must not be empty.
    Entry PopResQueue();
    void UpdateLoadList();
    void UpdateAsyncQueue();

    std::unordered_map<std::string, Entry> mResDic;
    /// An entry stands in these once for each request.
    std::deque<Entry> mAsyncQueue;
    std::vector<Entry> mLoadList;
    std::vector<std::shared_ptr<ResHolder>> mHolderList;
    std::shared_ptr<ResHolder> mGlobalHolder;
};

} // namespace vexa
