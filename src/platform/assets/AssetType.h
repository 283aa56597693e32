#pragma once

#include "platform/engine/Asset.h"

#include <memory>
#include <string>

namespace vexa {

/// A kind of asset: the extension of its files and how their bytes become an object. An asset class provides
///
///     static constexpr const char* kExtension = ".png";
///     static std::shared_ptr<Texture> FromBytes(std::string bytes, const std::string& path);
///
/// `FromBytes` throws when the bytes are damaged. It may run on another thread, so it keeps away from the engine.
struct AssetType {
    const char* extension;
    std::shared_ptr<Asset> (*decode)(std::string bytes, const std::string& path);

    template <class T>
    static AssetType Of() {
        return {T::kExtension, [](std::string bytes, const std::string& path) -> std::shared_ptr<Asset> {
                    return T::FromBytes(std::move(bytes), path);
                }};
    }
};

/// An asset that is used as the bytes it was stored as.
template <class Self>
class PlainAsset : public Asset {
public:
    static std::shared_ptr<Self> FromBytes(std::string bytes, const std::string& /*path*/) {
        auto asset = std::make_shared<Self>();
        asset->mBytes = std::move(bytes);
        return asset;
    }

    const std::string& Bytes() const { return mBytes; }
    const std::string& Text() const { return mBytes; }

private:
    std::string mBytes;
};

/// A text file, such as a level.
struct TextAsset final : PlainAsset<TextAsset> {
    static constexpr const char* kExtension = ".txt";
};

/// Structured data as JSON, such as a design table.
struct DataAsset final : PlainAsset<DataAsset> {
    static constexpr const char* kExtension = ".asset";
};

/// A sound, still encoded.
struct AudioClip final : PlainAsset<AudioClip> {
    static constexpr const char* kExtension = ".mp3";
};

} // namespace vexa
