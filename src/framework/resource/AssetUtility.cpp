/*
 * Turns file paths into the forms used for assets, and hashes text or bytes to MD5. The path
 * functions build on one another: slashes are normalised first, then the data folder is cut down
 * to "Assets", and the shorter forms start from that result.
 */
#include "framework/resource/AssetUtility.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/base/Text.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <filesystem>

namespace vexa {

std::string AssetUtility::AssetBundleInputPath() {
    return AssetLibrary::Get().DataFolder() + "/" + AssetLayout::kBundleFolder;
}

std::string AssetUtility::AssetBundleOutPutPath() {
    return AssetLibrary::Get().DataFolder() + "/AssetBundle/Editor";
}

std::string AssetUtility::FormatAssetPath(std::string_view path) {
    const std::string forward = text::ReplaceAll(text::ReplaceAll(path, "\\", "/"), "//", "/");
    return text::ReplaceAll(text::Trim(forward), "///", "/");
}

// Normalising first lets a path with backslashes match the data folder: with that folder at
// "/game/Assets", "/game/Assets\UI/a.png" becomes "Assets/UI/a.png".
std::string AssetUtility::GetPathBaseAssets(std::string_view path) {
    return FormatAssetPath(text::ReplaceAll(FormatAssetPath(path), AssetLibrary::Get().DataFolder(), "Assets"));
}

std::string AssetUtility::GetPathBaseResources(std::string_view path) {
    return text::ReplaceAll(GetPathBaseAssets(path), kAssetPathBasic, "");
}

std::string AssetUtility::GetPathBaseAssetsParentFolder(std::string_view path) {
    return std::filesystem::path(GetPathBaseAssets(path)).parent_path();
}

std::string AssetUtility::GetPathBaseAssetsWithOutExtension(std::string_view path) {
    return std::filesystem::path(GetPathBaseAssets(path)).replace_extension();
}

// The empty text is caught here because the digest of zero bytes is itself a full 32-digit value.
std::string AssetUtility::StringFormatToMD5(std::string_view text) {
    return text.empty() ? std::string() : BytesFormatToMD5(text);
}

std::string AssetUtility::BytesFormatToMD5(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // The width applies to each byte, so small ones keep their leading zero: 10 is written "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace vexa
