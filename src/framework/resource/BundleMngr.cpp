/*
 * Loads assets out of bundle files, using an index built from the manifest. A blocking load opens
 * the asset's bundle chain and reads the asset at once. A background load takes two stages: the
 * files of the chain are opened first, and Update then requests the asset from its open bundle, or
 * fails the entry once nothing is left to wait for. Both ways count their uses in the shared
 * Bundle records, so Init must have filled these before an asset can be found.
 */
#include "framework/resource/BundleMngr.h"

#include "framework/resource/AssetUtility.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLayout.h"
#include "platform/assets/Manifest.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace vexa {
namespace {

using Bundle = BundleMngr::Bundle;

/// The entry of an asset that comes out of a bundle.
class AssetBundleRes final : public InternalRes {
public:
    AssetBundleRes(BundleMngr& module, const std::string& path, AssetType type)
        : InternalRes(module, path, type), mBundleMngr(module) {}

    using InternalRes::Fail;
    using InternalRes::NeedsRequest;

    bool Load() override { return SetAsset(mBundleMngr.LoadAssetFromBundle(AssetPath(), Type())); }

    // The task holds its own reference to the bundle and copies of path and type, so ClearAll can
    // drop the manager's reference while the task still runs.
    void RequestFrom(std::shared_ptr<AssetBundle> bundle) {
        StartRequest(
            [bundle = std::move(bundle), path = AssetPath(), type = Type()] { return bundle->LoadAsset(path, type); });
    }

private:
    // Success here means that the bundles are open or on their way; the asset itself is requested
    // later, by UpdateBundleLoadedQueue.
    bool LoadAsync() override { return mBundleMngr.LoadAssetFromBundleAsync(AssetPath()); }
    void Unload() override { mBundleMngr.UnloadBundle(AssetPath()); }

    BundleMngr& mBundleMngr;
};

std::string ToLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

/// Says of a bundle that would not open whether its file is missing or damaged, as a cut one is.
void LogUnopened(std::string_view load, const std::string& file) {
    // With an error code the check does not throw; a file that cannot be examined is reported as
    // missing.
    std::error_code ignored;
    const bool exists = std::filesystem::exists(file, ignored);
    Log::Error("{}: the bundle {} is {}", load, file, exists ? "damaged" : "missing");
}

// Takes over from a background load still under way by dropping its request, so that Update cannot
// later replace the bundle opened here. One that is already open just gains a use.
bool OpenNow(Bundle* bundle) {
    if (!bundle->assetBundle) {
        bundle->request.reset();
        bundle->assetBundle = AssetBundle::Open(bundle->BundlePath());
    }
    if (!bundle->assetBundle) {
        LogUnopened("LoadBundle", bundle->BundlePath());
        return false;
    }
    ++bundle->nRef;
    return true;
}

// True means open or under way, not loaded. A missing file is refused at once, while a damaged one
// shows up only when UpdateBundleAsyncQueue collects the result.
bool OpenInBackground(Bundle* bundle) {
    if (!bundle->assetBundle && !bundle->IsLoading()) {
        const std::string file = bundle->BundlePath();
        if (std::error_code ignored; !std::filesystem::exists(file, ignored)) {
            LogUnopened("LoadBundleAsync", file);
            return false;
        }
        bundle->request.emplace([file] { return AssetBundle::Open(file); });
    }
    ++bundle->nRef;
    return true;
}

} // namespace

std::string Bundle::BundlePath() const {
    return AssetUtility::AssetBundleInputPath() + bundleName;
}

bool BundleMngr::Init() {
    // Cleared first, so that a repeated Init that fails does not leave the module reporting ready.
    mInited = false;
    const std::string file = AssetUtility::AssetBundleInputPath() + AssetLayout::kManifestBundle;
    const std::shared_ptr<Manifest> manifest = Manifest::FromBundleFile(file);
    if (!manifest) {
        Log::Error("Init bundle manifest.asset failed. {0}", file);
        return false;
    }
    ReadManifest(*manifest);
    Log::Info("Init dict : Bundle {0} - Asset {1}", mBundleDict.size(), mAssetDict.size());
    mInited = true;
    return true;
}

// Both dictionaries point into mBundles, a deque because adding at its end leaves the earlier
// elements where they are. If two bundles list the same asset, the first keeps it.
void BundleMngr::ReadManifest(const Manifest& manifest) {
    mAssetDict.clear();
    mBundleDict.clear();
    mBundles.clear();
    for (const Manifest::Bundle& record : manifest.Bundles()) {
        Bundle& bundle = mBundles.emplace_back();
        bundle.bundleName = ToLower(record.bundleName);
        bundle.depends = record.depends;
        for (const Manifest::AssetRecord& asset : record.assets)
            if (!mAssetDict.emplace(asset.path, &bundle).second)
                Log::Error("dup asset name : {0}", asset.path);
        mBundleDict.emplace(bundle.bundleName, &bundle);
    }
}

void BundleMngr::Fini() {
    ResMngr::Fini();
    ClearAll();
}

void BundleMngr::ClearAll() {
    for (Bundle& bundle : mBundles) {
        bundle.request.reset();
        bundle.assetBundle.reset();
    }
}

// The order saves a frame: a bundle collected in the first step can serve its waiting assets in
// the second.
void BundleMngr::Update() {
    UpdateBundleAsyncQueue();
    UpdateBundleLoadedQueue();
    ResMngr::Update();
}

void BundleMngr::UpdateBundleAsyncQueue() {
    for (Bundle& bundle : mBundles) {
        if (!bundle.IsLoading() || !bundle.request->IsDone())
            continue;
        bundle.assetBundle = bundle.request->Result();
        // Ends the loading state on failure too; otherwise the entries waiting for this bundle
        // would never be failed.
        bundle.request.reset();
        if (!bundle.assetBundle)
            LogUnopened("LoadBundleAsync", bundle.BundlePath());
    }
}

void BundleMngr::UpdateBundleLoadedQueue() {
    for (const Entry& listed : LoadList()) {
        // The cast relies on CreateRes, which makes every entry of this manager an AssetBundleRes.
        auto& entry = static_cast<AssetBundleRes&>(*listed);
        if (!entry.NeedsRequest())
            continue;
        // Three outcomes: the whole chain is open and the asset is requested; something in it is
        // still loading and the entry waits for a later frame; or neither holds and it fails. An
        // inconsistent chain is empty, so it has nothing loading and fails as well.
        Bundle* bundle = BundleOf(entry.AssetPath());
        if (bundle && IsValid(*bundle))
            entry.RequestFrom(bundle->assetBundle);
        else if (!bundle || std::ranges::none_of(Chain(*bundle), &Bundle::IsLoading))
            entry.Fail(); // Nothing is on its way that could still bring the asset.
    }
}

ResMngr::Entry BundleMngr::CreateRes(const std::string& path, AssetType type) {
    return std::make_shared<AssetBundleRes>(*this, path, type);
}

Bundle* BundleMngr::BundleOf(const std::string& assetPath) const {
    const auto found = mAssetDict.find(assetPath);
    return found == mAssetDict.end() ? nullptr : found->second;
}

std::shared_ptr<Asset> BundleMngr::LoadAssetFromBundle(const std::string& assetPath, AssetType type) {
    Bundle* bundle = BundleOf(assetPath);
    if (!bundle)
        Log::Error("Not find bundle where the asset : {0}", assetPath);
    return bundle && LoadBundle(*bundle) ? bundle->assetBundle->LoadAsset(assetPath, type) : nullptr;
}

bool BundleMngr::LoadAssetFromBundleAsync(const std::string& assetPath) {
    Bundle* bundle = BundleOf(assetPath);
    if (!bundle)
        Log::Error("Not find bundle where the asset: {0}", assetPath);
    return bundle && LoadBundleAsync(*bundle);
}

void BundleMngr::UnloadBundle(const std::string& assetPath) {
    if (Bundle* bundle = BundleOf(assetPath))
        UnloadBundle(*bundle);
}

// The chain puts dependencies first, and opening stops at the first failure. The test for empty is
// needed because all_of is true of an empty chain.
bool BundleMngr::LoadBundle(Bundle& bundle) {
    const std::vector<Bundle*> chain = Chain(bundle);
    return !chain.empty() && std::ranges::all_of(chain, OpenNow);
}

bool BundleMngr::LoadBundleAsync(Bundle& bundle) {
    const std::vector<Bundle*> chain = Chain(bundle);
    return !chain.empty() && std::ranges::all_of(chain, OpenInBackground);
}

// Walks the same chain as loading, so a bundle counted twice there is released twice here. Only
// the counts change; no file is closed.
void BundleMngr::UnloadBundle(Bundle& bundle) {
    for (Bundle* link : Chain(bundle))
        if (--link->nRef < 0)
            Log::Info("UnloadBundle ref < 0 - {0}", link->bundleName);
}

bool BundleMngr::IsValid(Bundle& bundle) const {
    const std::vector<Bundle*> chain = Chain(bundle);
    return !chain.empty() && std::ranges::all_of(chain, [](const Bundle* link) { return !!link->assetBundle; });
}

std::vector<Bundle*> BundleMngr::Chain(Bundle& bundle) const {
    std::vector<Bundle*> chain;
    if (!AppendChain(bundle, chain, 0))
        chain.clear();
    return chain;
}

// A bundle reached by two routes is listed twice: if A needs B and C, and both need D, the chain
// is D, B, D, C, A. Without a cycle the depth stays below the number of bundles, so exceeding it
// proves one: with two bundles that need each other, the walk stops at depth 3.
bool BundleMngr::AppendChain(Bundle& bundle, std::vector<Bundle*>& chain, size_t depth) const {
    if (depth > mBundles.size()) {
        Log::Error("The bundle {0} depends on itself", bundle.bundleName);
        return false;
    }
    for (const std::string& name : bundle.depends) {
        const auto found = mBundleDict.find(name);
        if (found == mBundleDict.end()) {
            Log::Error("Not find bundle : {0}", name);
            return false;
        }
        if (!AppendChain(*found->second, chain, depth + 1))
            return false;
    }
    chain.push_back(&bundle);
    return true;
}

} // namespace vexa
