#pragma once

#include "platform/assets/AssetType.h"

#include <mutex>

struct zip;

namespace vexa {

/// An open archive of assets. Any thread may read from it.
class AssetBundle {
public:
    /// None when the file is missing or is no archive.
    static std::shared_ptr<AssetBundle> Open(const std::string& file);

    AssetBundle(zip* archive, std::string file) : mArchive(archive), mFile(std::move(file)) {}
    ~AssetBundle();

    /// The bytes of the asset at `path`, which has its extension. Throws when they are missing or damaged.
    std::string Read(const std::string& path) const;
    /// Logs the cause and gives none when it fails.
    std::shared_ptr<Asset> LoadAsset(const std::string& path, AssetType type) const;

private:
    mutable std::mutex mMutex;
    zip* mArchive;
    std::string mFile;
};

} // namespace vexa
