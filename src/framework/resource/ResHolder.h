#pragma once

#include "framework/resource/Res.h"

#include <unordered_map>
#include <vector>

namespace vexa {

/// Keeps everything that was loaded through it, until it is disposed. `ResMngr::CreateHolder` makes one.
/// Paths have no extension. An asset that is missing or of another kind is none.
class ResHolder final : public Disposable, public Trackable {
public:
    template <class T>
    using Callback = Delegate<void(std::shared_ptr<T>)>;

    /// Loads at once. Each path is held once, however often it is asked for.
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

    /// How many handles it holds: one for each path, and one for each background load on its way.
    std::size_t HandleCount() const { return mHeld.size() + mResList.size(); }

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
    /// Moves the handle of a background load that has arrived to the handles by path, or lets it go when the path is
    /// held already.
    void Settle(const Res& arrived);
    void DisposeManagedObjects() override;

    std::unordered_map<std::string, std::shared_ptr<Res>> mHeld; ///< By path.
    std::vector<std::shared_ptr<Res>> mResList;                  ///< Background loads on their way.
};

} // namespace vexa
