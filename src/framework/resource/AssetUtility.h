#pragma once

#include "platform/assets/AssetLayout.h"

#include <string>
#include <string_view>

namespace vexa {

/// The paths of assets and bundles, and the digest that gives the device id its form.
class AssetUtility {
public:
    static constexpr const char* kAssetPathBasic = AssetLayout::kEntryPrefix;
    static constexpr const char* kAssetBundleFolder = AssetLayout::kEntryPrefix;
    static constexpr const char* kManifestSavePath = "Assets/Resources/Manifest.asset";
    static constexpr const char* kTableConfige = "Assets/Resources/TableConfige/";
    static constexpr const char* kAssetBundleConfige = "Assets/Confige/AssetBundleConfig.json";

    /// The folder of the bundles, with a slash at its end.
    static std::string AssetBundleInputPath();
    static std::string AssetBundleOutPutPath();
    static std::string GetRunTimePlatformName() { return AssetLayout::kPlatformName; }
    static std::string ManiFestBundleName() { return GetRunTimePlatformName(); }
    static std::string AssetManifestBundleName() { return BundleNameFormat(kManifestSavePath); }
    /// Bundles are named by the asset build, so this names none.
    static std::string BundleNameFormat(std::string_view /*path*/) { return {}; }

    /// Forward slashes, none doubled, and no space around it.
    static std::string FormatAssetPath(std::string_view path);
    /// The path with the data folder replaced by "Assets".
    static std::string GetPathBaseAssets(std::string_view path);
    /// The path below "Assets/Resources/".
    static std::string GetPathBaseResources(std::string_view path);
    static std::string GetPathBaseAssetsParentFolder(std::string_view path);
    static std::string GetPathBaseAssetsWithOutExtension(std::string_view path);

    /// Empty for the empty text.
    static std::string StringFormatToMD5(std::string_view text);
    /// 32 lower-case hexadecimal digits.
    static std::string BytesFormatToMD5(std::string_view bytes);
};

} // namespace vexa
