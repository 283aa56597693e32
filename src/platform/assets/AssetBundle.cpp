/*
 * Reads single entries out of a zip archive and decodes them into assets, with failures thrown by
 * Read and turned into a null result by LoadAsset.
 */
#include "platform/assets/AssetBundle.h"

#include "platform/assets/AssetLayout.h"
#include "platform/base/Log.h"
#include "platform/base/UniqueHandle.h"

#include <zip.h>

#include <array>

namespace vexa {

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& file) {
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return archive ? std::make_shared<AssetBundle>(archive, file) : nullptr;
}

AssetBundle::~AssetBundle() {
    zip_discard(mArchive);
}

std::string AssetBundle::Read(const std::string& path) const {
    // Reads share one archive handle, so they take turns. The entry is declared after the lock and
    // is therefore closed before the lock is released.
    const std::scoped_lock lock(mMutex);
    const UniqueHandle<zip_file_t, zip_fclose> entry(
        zip_fopen(mArchive, (AssetLayout::kEntryPrefix + path).c_str(), 0));
    if (!entry)
        throw std::runtime_error(fmt::format("the bundle {} lacks {}", mFile, path));

    // Reading to the very end is what checks the sum, and it does not rely on a size that may be damaged too.
    std::string bytes;
    std::array<char, 65536> block;
    zip_int64_t count = 0;
    while ((count = zip_fread(entry.get(), block.data(), block.size())) > 0)
        bytes.append(block.data(), count);
    if (count < 0)
        throw std::runtime_error(fmt::format("the bundle {} is damaged at {}", mFile, path));
    return bytes;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& path, AssetType type) const {
    std::shared_ptr<Asset> asset;
    // Read has let go of the lock by the time decode runs, so slow decoding does not hold up other
    // readers.
    Guard([&] { asset = type.decode(Read(path), path); });
    return asset;
}

} // namespace vexa
