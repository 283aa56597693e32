#pragma once

#include "platform/assets/AssetType.h"

#include <unordered_map>
#include <vector>

namespace vexa {

class JsonFields;

/// The list of all bundles, with the assets that each holds and the bundles it depends on.
class Manifest final : public Asset {
public:
    struct AssetRecord {
        std::string path; ///< With its extension.
        void Fields(JsonFields& field);
    };
    struct Bundle {
        std::string bundleName;
        std::vector<AssetRecord> assets;
        std::vector<std::string> depends;
        void Fields(JsonFields& field);
    };

    static constexpr const char* kExtension = ".asset";
    static std::shared_ptr<Manifest> FromBytes(const std::string& bytes, const std::string& path);
    /// Reads it out of its own bundle; none when that is missing or damaged.
    static std::shared_ptr<Manifest> FromBundleFile(const std::string& file);

    void AddBundle(Bundle bundle);
    const std::vector<Bundle>& Bundles() const { return mBundles; }
    /// The last bundle that lists the path, if any.
    const Bundle* GetBundleByAssetName(const std::string& path) const;

private:
    std::vector<Bundle> mBundles;
    std::unordered_map<std::string, size_t> mAssetDic;
};

} // namespace vexa
