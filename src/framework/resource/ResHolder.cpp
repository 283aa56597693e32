#include "framework/resource/ResHolder.h"

#include "framework/resource/ResMngr.h"

#include <algorithm>

namespace vexa {

std::shared_ptr<Asset> ResHolder::LoadAsset(const std::string& path, AssetType type) {
    // The global holder lives as long as the game and is asked for a ball's or a brick's template at every spawn; one
    // more handle each time would grow without end.
    if (const auto held = mHeld.find(path); held != mHeld.end() && !held->second->IsInvalid())
        return held->second->GetAsset();
    // A missing asset is tried again, as on its first ask.
    const std::shared_ptr<Res> handle = ResMngr::LoadAssetRes(path, type);
    if (IsDisposed() || mHeld.contains(path))
        handle->Dispose();
    else
        mHeld.emplace(path, handle);
    return handle->GetAsset();
}

void ResHolder::Lend(const std::string& path, AssetType type, const Res::Callback& callback) {
    const std::shared_ptr<Res> handle = ResMngr::LoadAssetRes(path, type);
    try {
        callback(*handle);
    } catch (...) {
        handle->Dispose();
        throw;
    }
    handle->Dispose();
}

void ResHolder::Request(const std::string& path, AssetType type, Res::Callback callback) {
    // The callback runs only through a handle that this holder keeps, but it may end the holder.
    Keep(ResMngr::LoadAssetResAsync(path, type,
                                    [this, life = GetLifeline(), callback = std::move(callback)](Res& arrived) {
                                        callback(arrived);
                                        if (life.Exists())
                                            Settle(arrived);
                                    }));
}

void ResHolder::Settle(const Res& arrived) {
    const auto listed = std::ranges::find(mResList, &arrived, &std::shared_ptr<Res>::get);
    if (listed == mResList.end())
        return;
    std::shared_ptr<Res> handle = std::move(*listed);
    mResList.erase(listed);
    if (mHeld.contains(handle->Path()))
        handle->Dispose();
    else
        mHeld.emplace(handle->Path(), std::move(handle));
}

void ResHolder::Keep(std::shared_ptr<Res> handle) {
    // Effects outlive their game and may still load through its holder; nobody would ever release that.
    if (IsDisposed())
        handle->Dispose();
    else
        mResList.push_back(std::move(handle));
}

void ResHolder::DisposeManagedObjects() {
    for (const auto& [path, handle] : std::exchange(mHeld, {}))
        handle->Dispose();
    for (const std::shared_ptr<Res>& handle : std::exchange(mResList, {}))
        handle->Dispose();
    ResMngr::DeleteHolder(*this);
}

} // namespace vexa
