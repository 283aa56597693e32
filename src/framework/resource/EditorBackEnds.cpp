/*
 * Supplies the entries of two back ends. One reads and decodes a plain file, either on the spot or
 * through a request that the base class polls; the other refuses both ways, so its entries stay
 * without an asset.
 */
#include "framework/resource/EditorBackEnds.h"

#include "framework/resource/AssetUtility.h"
#include "framework/resource/InternalRes.h"
#include "platform/assets/AssetLayout.h"
#include "platform/assets/AssetLibrary.h"

#include <fstream>

namespace vexa {
namespace {

// The pointer is assigned last, so a file that cannot be opened or decoded leaves it null.
std::shared_ptr<Asset> LoadFile(const std::string& file, AssetType type) {
    std::shared_ptr<Asset> asset;
    Guard([&] {
        std::ifstream stream(file, std::ios::binary);
        if (!stream)
            throw std::runtime_error("cannot read the asset " + file);
        asset = type.decode({std::istreambuf_iterator<char>(stream), {}}, file);
    });
    return asset;
}

class ResourceRes final : public InternalRes {
public:
    using InternalRes::InternalRes;

    bool Load() override { return SetAsset(LoadFile(File(), Type())); }

private:
    bool LoadAsync() override {
        // An entry that is settled or already loading starts nothing and still answers true. The
        // request copies the file name and type, so the read does not depend on this entry.
        if (NeedsRequest())
            StartRequest([file = File(), type = Type()] { return LoadFile(file, type); });
        return true;
    }

    std::string File() const {
        return AssetLibrary::Get().DataFolder() + "/" + AssetLayout::kUnpackedFolder + AssetPath();
    }
};

class EditorRes final : public InternalRes {
public:
    using InternalRes::InternalRes;

    std::string AssetPath() const override {
        // A path that begins with "Assets" is taken as it stands; any other gets the base folder
        // in front.
        return (Path().starts_with("Assets") ? "" : AssetUtility::kAssetPathBasic) + InternalRes::AssetPath();
    }
    bool Load() override { return false; }

private:
    // Answering false makes `BeginLoadAsync` mark the entry failed, so it settles at once and its
    // handles are called back empty-handed.
    bool LoadAsync() override { return false; }
};

} // namespace

ResMngr::Entry ResourceMngr::CreateRes(const std::string& path, AssetType type) {
    return std::make_shared<ResourceRes>(*this, path, type);
}

ResMngr::Entry EditorResMngr::CreateRes(const std::string& path, AssetType type) {
    return std::make_shared<EditorRes>(*this, path, type);
}

} // namespace vexa
