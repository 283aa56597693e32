#include "Fuzz.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <zip.h>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLayout.h"
#include "platform/assets/Manifest.h"
#include "platform/assets/SpriteIndex.h"
#include "platform/base/Json.h"

namespace vexa::fuzz {
namespace {

/// The bytes as a file that lives in memory only, for readers that take a file name.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes) : mDescriptor(memfd_create("bundle", MFD_CLOEXEC)) {
        Expect(mDescriptor >= 0, "a file in memory can be made");
        Expect(write(mDescriptor, bytes.data(), bytes.size()) == std::ssize(bytes), "a file in memory takes the bytes");
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(mDescriptor); }

    std::string Path() const { return "/proc/self/fd/" + std::to_string(mDescriptor); }

private:
    int mDescriptor;
};

/// The asset paths that the archive's directory names, whether or not their entries can be read.
std::vector<std::string> AssetPaths(const std::string& file) {
    std::vector<std::string> paths;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive)
        return paths;
    const std::string_view prefix = AssetLayout::kEntryPrefix;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        if (const char* name = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
            name && std::string_view(name).starts_with(prefix))
            paths.emplace_back(name + prefix.size());
    zip_discard(archive);
    return paths;
}

/// Reads the bytes of an entry as the manifest or as the sprite index.
void ReadContents(const std::string& bytes, bool isManifest) {
    try {
        if (isManifest) {
            const auto manifest = Manifest::FromBytes(bytes, AssetLayout::kManifestAsset);
            for (const Manifest::Bundle& listed : manifest->Bundles())
                for (const Manifest::AssetRecord& asset : listed.assets)
                    Expect(asset.path.empty() || manifest->GetBundleByAssetName(asset.path),
                           "a listed asset has a bundle");
        } else {
            SpriteIndex::FromBytes(bytes, SpriteIndex::kPath);
        }
    } catch (const std::runtime_error&) {
        // Refused as damaged.
    }
}

} // namespace

void Bundle(std::string_view input) {
    const MemoryFile file(input);
    if (const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(file.Path())) {
        std::vector<std::string> paths = AssetPaths(file.Path());
        // What the game reads before it knows what a bundle holds.
        paths.insert(paths.end(),
                     {AssetLayout::kManifestAsset, std::string(SpriteIndex::kPath) + SpriteIndex::kExtension});
        for (const std::string& path : paths) {
            std::string bytes;
            try {
                bytes = bundle->Read(path);
            } catch (const std::runtime_error&) {
                continue;
            }
            ReadContents(bytes, path == AssetLayout::kManifestAsset);
        }
    }
    // A fuzzer can seldom mend the checksum of an entry that it changed, so the readers of what a bundle holds also
    // take the input itself.
    ReadContents(std::string(input), true);
    ReadContents(std::string(input), false);
}

} // namespace vexa::fuzz
