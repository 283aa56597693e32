#pragma once

#include "framework/Disposable.h"
#include "platform/assets/AssetType.h"
#include "platform/engine/Delegate.h"

namespace vexa {

class InternalRes;

/// A handle on an asset, which stays loaded until all its handles are disposed. Dropping one does not dispose it.
class Res : public Disposable {
public:
    using Callback = Delegate<void(Res&)>;

    virtual const std::string& Path() const = 0;
    virtual float Progress() const = 0;
    /// True while there is no asset.
    virtual bool IsInvalid() const = 0;
    virtual const std::shared_ptr<Asset>& GetAsset() const = 0;

    /// None when the asset is missing or of another kind.
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(GetAsset());
    }

    void AddLoadedCallback(Callback callback) { mLoadedCallback.Add(std::move(callback)); }
    void InvokeCallback() { mLoadedCallback(*this); }

protected:
    void DisposeManagedObjects() override { mLoadedCallback.Clear(); }

private:
    Event<Res&> mLoadedCallback;
};

/// The handle that `ResMngr` gives out: one counted reference to an entry.
class ResImpl final : public Res {
public:
    explicit ResImpl(std::shared_ptr<InternalRes> entry);

    const std::string& Path() const override;
    float Progress() const override;
    bool IsInvalid() const override;
    const std::shared_ptr<Asset>& GetAsset() const override;

private:
    void DisposeManagedObjects() override;

    std::shared_ptr<InternalRes> mRes;
};

} // namespace vexa
