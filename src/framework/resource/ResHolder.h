#pragma once

#include "framework/resource/Res.h"

#include <vector>

namespace vexa {

/// Keeps everything that was loaded through it, until it is disposed. `ResMngr::CreateHolder` makes one.
/// Paths have no extension. An asset that is missing or of another kind is none.
class ResHolder final : public Disposable {
public:
    template <class T>
    using Callback = Delegate<void(std::shared_ptr<T>)>;

    std::shared_ptr<Asset> LoadAsset(const std::string& path, AssetType type);

    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, AssetType::Of<T>()));
    }

    /// Lends the asset to the callback and releases it straight afterwards.
    template <class T>
    void LoadAsset(const std::string& path, Callback<T> callback) {
        Lend(path, AssetType::Of<T>(), Typed<T>(std::move(callback)));
    }

    /// Calls back in a later update of the module, unless the holder is disposed by then.
    template <class T>
    void LoadAssetAsync(const std::string& path, Callback<T> callback) {
        Request(path, AssetType::Of<T>(), Typed<T>(std::move(callback)));
    }

private:
    template <class T>
    static Res::Callback Typed(Callback<T> callback) {
        return [callback = std::move(callback)](Res& res) { callback(res.As<T>()); };
    }

    static void Lend(const std::string& path, AssetType type, const Res::Callback& callback);
    void Request(const std::string& path, AssetType type, Res::Callback callback);
    void Keep(std::shared_ptr<Res> handle);
    void DisposeManagedObjects() override;

    std::vector<std::shared_ptr<Res>> mResList;
};

} // namespace vexa
