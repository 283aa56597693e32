#pragma once

#include "platform/assets/AssetType.h"

#include <map>
#include <optional>
#include <vector>

namespace vexa {

class AssetBundle;
class Manifest;

/// Knows where the built assets are, and reads those that the platform layer itself needs (atlases, the start scene).
/// It keeps nothing that it loads; the game counts its references in `ResMngr`.
class AssetLibrary {
public:
    static AssetLibrary& Get();

    /// The read-only data folder, `ProgramFolders::Assets` unless another is set.
    const std::string& DataFolder() const { return mDataFolder; }
    void SetDataFolder(std::string folder);

    /// One line that says which bundle is missing or damaged; empty when all are sound.
    std::string Verify();
    /// The same, of the bundles that hold these assets (paths with their extensions) and those that they depend on.
    std::string VerifyHolders(const std::vector<std::string>& paths);

    /// `path` has no extension. Logs the cause and gives none when it fails.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(path + T::kExtension, AssetType::Of<T>()));
    }

    /// These take and give paths with their extensions.
    std::optional<std::string> Read(const std::string& path);
    bool Has(const std::string& path);
    std::vector<std::string> Paths();

private:
    friend class Engine;
    AssetLibrary();

    std::shared_ptr<Asset> Load(const std::string& path, AssetType type);
    const Manifest& GetManifest();
    const AssetBundle* OpenBundle(const std::string& name);
    std::string BundleFile(const std::string& name) const;
    std::string Problem(const std::string& bundle) const;

    std::string mDataFolder;
    std::shared_ptr<Manifest> mManifest;
    std::map<std::string, std::shared_ptr<AssetBundle>> mBundles;
};

} // namespace vexa
