#pragma once

#include "framework/resource/InternalRes.h"
#include "framework/resource/ResMngr.h"

#include <map>

namespace vexa {

class AssetBundle;
class Manifest;

/// The back end of the shipped game: it finds each asset's bundle in the manifest, and loads the bundle after those it
/// depends on. A bundle stays loaded until the module stops, whatever its count.
class BundleMngr final : public ResMngr {
public:
    /// A bundle of the manifest and how far it is loaded.
    struct Bundle {
        std::string bundleName;
        std::vector<std::string> depends;
        /// Loads not yet released, its own and as a dependency.
        int nRef = 0;
        std::shared_ptr<AssetBundle> assetBundle;
        std::optional<BackgroundLoad<AssetBundle>> request;

        bool IsLoading() const { return request.has_value(); }
        std::string BundlePath() const;
    };

    /// Reads the manifest. Without one the module never becomes ready.
    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return mInited; }
    void Update() override;

    /// These take paths with their extensions.
    std::shared_ptr<Asset> LoadAssetFromBundle(const std::string& assetPath, AssetType type);
    /// Starts loading the asset's bundle; the asset itself is asked for once that is ready.
    bool LoadAssetFromBundleAsync(const std::string& assetPath);
    void UnloadBundle(const std::string& assetPath);
    Bundle* BundleOf(const std::string& assetPath) const;

    bool LoadBundle(Bundle& bundle);
    bool LoadBundleAsync(Bundle& bundle);
    void UnloadBundle(Bundle& bundle);
    /// Whether it and all that it depends on are loaded.
    bool IsValid(Bundle& bundle) const;
    void ClearAll();

private:
    Entry CreateRes(const std::string& path, AssetType type) override;

    void ReadManifest(const Manifest& manifest);
    /// All that the bundle depends on, depth first, and then itself; empty when the manifest is inconsistent.
    std::vector<Bundle*> Chain(Bundle& bundle) const;
    bool AppendChain(Bundle& bundle, std::vector<Bundle*>& chain, size_t depth) const;
    void UpdateBundleAsyncQueue();
    void UpdateBundleLoadedQueue();

    std::deque<Bundle> mBundles;
    std::unordered_map<std::string, Bundle*> mAssetDict;
    std::map<std::string, Bundle*> mBundleDict;
    bool mInited = false;
};

} // namespace vexa
