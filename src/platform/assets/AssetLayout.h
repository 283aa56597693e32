#pragma once

namespace vexa {

/// Where built assets lie, as the asset build writes them and the game reads them.
/// Folders are relative to the read-only data folder.
struct AssetLayout {
    static constexpr const char* kPlatformName = "Linux";
    static constexpr const char* kBundleFolder = "AssetBundle/Linux/";
    /// Every asset once more as a plain file.
    static constexpr const char* kUnpackedFolder = "Resources/";
    /// For each table, where its rows were written.
    static constexpr const char* kPlacesFolder = "Places/";

    /// What an asset's name inside its bundle starts with.
    static constexpr const char* kEntryPrefix = "Assets/Resources/";
    static constexpr const char* kManifestBundle = "assets.resources.manifest.asset";
    static constexpr const char* kManifestAsset = "Manifest.asset";
    static constexpr const char* kSpriteIndex = "Art/Sprites";
    static constexpr const char* kTableFolder = "TableConfige/";
};

} // namespace vexa
