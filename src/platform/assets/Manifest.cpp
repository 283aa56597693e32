/*
 * Builds the bundle list from JSON, together with an index from asset path to bundle that answers
 * which bundle holds an asset.
 */
#include "platform/assets/Manifest.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLayout.h"
#include "platform/base/JsonFields.h"

namespace vexa {

void Manifest::AssetRecord::Fields(JsonFields& field) {
    field("path", path);
}

void Manifest::Bundle::Fields(JsonFields& field) {
    field("bundleName", bundleName)("assets", assets)("depends", depends);
}

std::shared_ptr<Manifest> Manifest::FromBytes(const std::string& bytes, const std::string& /*path*/) {
    auto manifest = std::make_shared<Manifest>();
    for (Bundle& bundle : FromJson<std::vector<Bundle>>(Json::Parse(bytes)["bundles"]))
        manifest->AddBundle(std::move(bundle));
    return manifest;
}

std::shared_ptr<Manifest> Manifest::FromBundleFile(const std::string& file) {
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(file);
    if (!bundle)
        return nullptr;
    // A damaged manifest makes LoadAsset give null, which the cast passes on.
    return std::static_pointer_cast<Manifest>(
        bundle->LoadAsset(AssetLayout::kManifestAsset, AssetType::Of<Manifest>()));
}

void Manifest::AddBundle(Bundle bundle) {
    for (const AssetRecord& asset : bundle.assets)
        mAssetDic[asset.path] = mBundles.size();
    mBundles.push_back(std::move(bundle));
}

const Manifest::Bundle* Manifest::GetBundleByAssetName(const std::string& path) const {
    const auto found = mAssetDic.find(path);
    // An empty path finds nothing, even if a record has one.
    return path.empty() || found == mAssetDic.end() ? nullptr : &mBundles[found->second];
}

} // namespace vexa
