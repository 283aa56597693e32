/*
 * Ties a handle to its entry: construction counts one reference, disposal gives it back, and
 * queries are passed on.
 */
#include "framework/resource/Res.h"

#include "framework/resource/InternalRes.h"

namespace vexa {

ResImpl::ResImpl(std::shared_ptr<InternalRes> entry) : mRes(std::move(entry)) {
    mRes->AddRef();
}

const std::string& ResImpl::Path() const {
    return mRes->Path();
}

float ResImpl::Progress() const {
    return mRes->Progress();
}

bool ResImpl::IsInvalid() const {
    return mRes->IsInvalid();
}

const std::shared_ptr<Asset>& ResImpl::GetAsset() const {
    return mRes->GetAsset();
}

void ResImpl::DisposeManagedObjects() {
    Res::DisposeManagedObjects();
    // The pointer stays set, so a disposed handle can still be asked for its path.
    mRes->DelRef();
}

} // namespace vexa
