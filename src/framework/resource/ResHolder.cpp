#include "framework/resource/ResHolder.h"

#include "framework/resource/ResMngr.h"

namespace vexa {

std::shared_ptr<Asset> ResHolder::LoadAsset(const std::string& path, AssetType type) {
    const std::shared_ptr<Res> handle = ResMngr::LoadAssetRes(path, type);
    Keep(handle);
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
    for (const std::shared_ptr<Res>& handle : std::exchange(mResList, {}))
        handle->Dispose();
    ResMngr::DeleteHolder(*this);
}

} // namespace vexa
