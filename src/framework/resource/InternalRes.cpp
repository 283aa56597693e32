/*
 * Carries one asset entry from request to result. `BeginLoadAsync` starts the load, `LogicFrame`
 * collects it, and `InvokeCallbacks` tells the waiting handles; the last `DelRef` takes the entry
 * out of its module.
 */
#include "framework/resource/InternalRes.h"

#include "framework/resource/ResMngr.h"

namespace vexa {

InternalRes::InternalRes(ResMngr& resMngr, std::string path, AssetType type)
    : mResMngr(&resMngr), mPath(std::move(path)), mType(type) {}

std::string InternalRes::ChangeNameExt(const std::string& path, AssetType type) {
    // "ui/icon.png" stays as it is. In "v1.2/icon" the slash is found last, so the extension is
    // added, as it is to "icon.", where nothing follows the dot.
    const size_t mark = path.find_last_of("./");
    const bool hasExtension = mark != std::string::npos && path[mark] == '.' && mark + 1 < path.size();
    return hasExtension ? path : path + type.extension;
}

float InternalRes::Progress() const {
    if (mAsset)
        return 1;
    return mRequest ? mRequest->Progress() : 0;
}

void InternalRes::DelRef() {
    if (--mRefCount != 0 || !mResMngr)
        return;
    // This drops the module's pointers to the entry; the handle being disposed still holds one,
    // which keeps `Unload` valid.
    mResMngr->RemoveRes(*this);
    Unload();
}

void InternalRes::BeginLoadAsync() {
    // A failed entry counts as settled, so without this reset a new attempt would start no
    // request.
    mFailed = false;
    if (!LoadAsync())
        Fail();
}

void InternalRes::LogicFrame() {
    if (!mRequest || !mRequest->IsDone())
        return;
    mFailed = !SetAsset(mRequest->Result());
    mRequest.reset();
}

void InternalRes::InvokeCallbacks() {
    // The queue is emptied first, so a handle added during a callback waits for the next round.
    for (const std::weak_ptr<Res>& waiting : std::exchange(mCallbackQueue, {}))
        if (const std::shared_ptr<Res> handle = waiting.lock())
            handle->InvokeCallback();
}

bool InternalRes::SetAsset(std::shared_ptr<Asset> asset) {
    mAsset = std::move(asset);
    return mAsset != nullptr;
}

} // namespace vexa
