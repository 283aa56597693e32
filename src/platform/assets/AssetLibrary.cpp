/*
 * Finds the bundle that holds an asset through the manifest, opens it on first use and has it
 * decode the asset. The manifest and the open bundles are kept until the data folder changes,
 * while loaded assets are not kept. The two verify methods try to open bundles and describe the
 * first that fails; they do not read the assets inside.
 */
#include "platform/assets/AssetLibrary.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLayout.h"
#include "platform/assets/Manifest.h"
#include "platform/base/Log.h"
#include "platform/base/ProgramFolders.h"
#include "platform/engine/Engine.h"

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vexa {

AssetLibrary& AssetLibrary::Get() {
    return Engine::Service<AssetLibrary>();
}

AssetLibrary::AssetLibrary() : mDataFolder(ProgramFolders::Assets()) {}

void AssetLibrary::SetDataFolder(std::string folder) {
    mDataFolder = std::move(folder);
    // Both were read from the old folder. Bundle pointers from OpenBundle end here, unless
    // something else shares the bundle.
    mManifest.reset();
    mBundles.clear();
}

std::string AssetLibrary::Verify() {
    // An unreadable manifest arrives here as an empty one, so no bundles at all means that the
    // manifest's own bundle is at fault.
    if (GetManifest().Bundles().empty())
        return Problem(AssetLayout::kManifestBundle);
    for (const Manifest::Bundle& bundle : GetManifest().Bundles())
        if (!OpenBundle(bundle.bundleName))
            return Problem(bundle.bundleName);
    return {};
}

std::string AssetLibrary::VerifyHolders(const std::vector<std::string>& paths) {
    std::vector<std::string> waiting;
    for (const std::string& path : paths) {
        const Manifest::Bundle* holder = GetManifest().GetBundleByAssetName(path);
        if (!holder)
            return Problem(AssetLayout::kManifestBundle); // which lists every asset that the game needs
        waiting.push_back(holder->bundleName);
    }
    for (std::set<std::string> seen; !waiting.empty();) {
        const std::string name = std::move(waiting.back());
        waiting.pop_back();
        // Bundles may share dependencies or depend on each other in a circle; each name is
        // followed once, so the loop ends.
        if (!seen.insert(name).second)
            continue;
        if (!OpenBundle(name))
            return Problem(name);
        // Dependencies are bare names, so their records are looked up here. A name without a
        // record must still open, but adds nothing to follow.
        for (const Manifest::Bundle& bundle : GetManifest().Bundles())
            if (bundle.bundleName == name)
                waiting.insert(waiting.end(), bundle.depends.begin(), bundle.depends.end());
    }
    return {};
}

std::string AssetLibrary::Problem(const std::string& bundle) const {
    const std::string file = BundleFile(bundle);
    // With an error code the check does not throw; a file that cannot be examined is reported as
    // missing.
    std::error_code ignored;
    return fmt::format("the asset bundle {} is {}", file,
                       std::filesystem::exists(file, ignored) ? "damaged" : "missing");
}

std::optional<std::string> AssetLibrary::Read(const std::string& path) {
    // TextAsset only keeps the bytes, so this works for paths with other extensions too. The cast
    // fits because Load decodes with the type given here.
    const auto asset = std::static_pointer_cast<TextAsset>(Load(path, AssetType::Of<TextAsset>()));
    return asset ? std::optional(asset->Bytes()) : std::nullopt;
}

bool AssetLibrary::Has(const std::string& path) {
    return GetManifest().GetBundleByAssetName(path) != nullptr;
}

std::vector<std::string> AssetLibrary::Paths() {
    std::vector<std::string> paths;
    for (const Manifest::Bundle& bundle : GetManifest().Bundles())
        for (const Manifest::AssetRecord& asset : bundle.assets)
            paths.push_back(asset.path);
    return paths;
}

std::shared_ptr<Asset> AssetLibrary::Load(const std::string& path, AssetType type) {
    const Manifest::Bundle* record = GetManifest().GetBundleByAssetName(path);
    const AssetBundle* bundle = record ? OpenBundle(record->bundleName) : nullptr;
    if (!bundle) {
        Log::Error("no bundle holds the asset {}", path);
        return nullptr;
    }
    return bundle->LoadAsset(path, type);
}

const Manifest& AssetLibrary::GetManifest() {
    if (!mManifest)
        mManifest = Manifest::FromBundleFile(BundleFile(AssetLayout::kManifestBundle));
    // An empty manifest stands in for one that cannot be read, so callers need no null check and
    // the file is not tried again until the folder changes.
    if (!mManifest)
        mManifest = std::make_shared<Manifest>();
    return *mManifest;
}

const AssetBundle* AssetLibrary::OpenBundle(const std::string& name) {
    std::shared_ptr<AssetBundle>& bundle = mBundles[name];
    // A failed open leaves a null entry, so the next call tries again.
    if (!bundle)
        bundle = AssetBundle::Open(BundleFile(name));
    return bundle.get();
}

std::string AssetLibrary::BundleFile(const std::string& name) const {
    return mDataFolder + "/" + AssetLayout::kBundleFolder + name;
}

} // namespace vexa
