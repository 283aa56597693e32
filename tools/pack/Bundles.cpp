/*
 * Groups built assets by top-level folder, packs a group into a zip archive in memory, and lists
 * all groups in a JSON manifest. A Bundle points to its assets instead of copying them, so the
 * vector given to GroupIntoBundles must outlive the bundles and not reallocate. Sorted names and a
 * fixed entry date keep the output repeatable.
 */
#include "pack/Bundles.h"

#include "platform/assets/AssetLayout.h"
#include "platform/base/Json.h"
#include "platform/base/UniqueHandle.h"

#include <zip.h>

#include <algorithm>
#include <map>

namespace vexa::pack {
namespace {

constexpr std::string_view kArtBundle = "art.bundle";
// The day takes the low five bits, the month the next four, and the years since 1980 the rest,
// which makes this 33.
constexpr zip_uint16_t kFirstDosDate = (1 << 5) | 1; // 1 January 1980: archives must not differ by their day.

// "Art/icons/a.png" gives "art.bundle" and "config.json" gives "root.bundle". Folders that differ
// only in case share a bundle.
std::string BundleNameOf(const std::string& path) {
    const size_t slash = path.find('/');
    std::string name = slash == std::string::npos ? "root" : path.substr(0, slash);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name + ".bundle";
}

void AddEntry(zip_t* archive, const BuiltAsset& asset) {
    const std::string name = AssetLayout::kEntryPrefix + asset.path;
    // The last 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
    // asset must live until then.
    zip_source_t* bytes = zip_source_buffer(archive, asset.bytes.data(), asset.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), bytes, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once zip_file_add has succeeded.
        zip_source_free(bytes);
        throw std::runtime_error("cannot bundle " + asset.path + ": " + zip_strerror(archive));
    }
    // Deflating these again would cost time and save next to nothing.
    const bool compressedAlready = name.ends_with(".png") || name.ends_with(".mp3");
    zip_set_file_compression(archive, index, compressedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
    zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

} // namespace

std::string Bundle::ToZip() const {
    const UniqueHandle<zip_source_t, zip_source_free> memory(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    UniqueHandle<zip_t, zip_discard> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr));
    if (!archive)
        throw std::runtime_error("cannot start the bundle " + name);
    zip_source_keep(memory.get()); // The archive takes a reference, and the bytes are read after it is closed.
    for (const BuiltAsset* asset : assets)
        AddEntry(archive.get(), *asset);
    // This is where the entries are compressed and written. On failure the archive still belongs
    // to the handle, which discards it during the throw.
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error("cannot finish the bundle " + name + ": " + zip_strerror(archive.get()));
    // A successful close has freed the archive, so the handle must not discard it too.
    std::ignore = archive.release();

    zip_stat_t stat;
    zip_source_stat(memory.get(), &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(memory.get());
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

std::vector<Bundle> GroupIntoBundles(const std::vector<BuiltAsset>& assets) {
    std::map<std::string, std::vector<const BuiltAsset*>, std::less<>> groups;
    for (const BuiltAsset& asset : assets)
        groups[BundleNameOf(asset.path)].push_back(&asset);

    std::vector<Bundle> bundles;
    for (const auto& [name, members] : groups) {
        Bundle& bundle = bundles.emplace_back(Bundle{name, members, {}});
        const bool hasTemplates = std::ranges::any_of(members, [](auto* a) { return a->path.ends_with(".prefab"); });
        // Added only when there is an art bundle, and never to the art bundle itself.
        if (hasTemplates && name != kArtBundle && groups.contains(kArtBundle))
            bundle.depends.emplace_back(kArtBundle);
    }
    return bundles;
}

// Paths are listed as the assets carry them, without the prefix that AddEntry puts before the
// names in the archive.
BuiltAsset WriteManifest(const std::vector<Bundle>& bundles) {
    Json::Array records;
    for (const Bundle& bundle : bundles) {
        Json::Array assets;
        for (const BuiltAsset* asset : bundle.assets)
            assets.emplace_back(Json::Object{{"path", asset->path}});
        const Json::Array depends(bundle.depends.begin(), bundle.depends.end());
        records.emplace_back(Json::Object{{"bundleName", bundle.name}, {"assets", assets}, {"depends", depends}});
    }
    return {AssetLayout::kManifestAsset, Json(Json::Object{{"bundles", records}}).Dump()};
}

} // namespace vexa::pack
