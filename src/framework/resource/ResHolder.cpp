#include "framework/resource/ResHolder.h"

#include "framework/resource/ResMngr.h"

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
    Keep(ResMngr::LoadAssetResAsync(path, type, std::move(callback)));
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
