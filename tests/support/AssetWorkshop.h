#pragma once

#include "pack/Files.h"
#include "pack/Packer.h"
#include "platform/base/Text.h"

#include <filesystem>
#include <map>

namespace vexa {

/// A scratch folder in which a test writes a few asset sources and packs them.
class AssetWorkshop {
public:
    using Files = std::map<std::string, std::string>;

    AssetWorkshop() {
        if (!mkdtemp(mFolder.data()))
            throw std::runtime_error("cannot make " + mFolder);
    }
    ~AssetWorkshop() { std::filesystem::remove_all(mFolder); }

    /// Packs exactly these sources, and gives the errors, one to the line.
    std::string Pack(const Files& files) const {
        std::filesystem::remove_all(Sources());
        std::filesystem::create_directory(Sources());
        for (const auto& [path, text] : files)
            pack::ReplaceFile(Sources() + "/" + path, text);
        return text::Join(pack::Pack({{Sources()}, Output(), mFolder + "/cache"}), "\n");
    }

    std::string Output() const { return mFolder + "/built"; }
    std::string BundleFile(const std::string& name) const { return Output() + "/AssetBundle/Linux/" + name; }
    /// An unpacked asset; empty when there is none.
    std::string Built(const std::string& path) const {
        return pack::ReadWholeFile(Output() + "/Resources/" + path).value_or("");
    }

private:
    std::string Sources() const { return mFolder + "/assets"; }

    std::string mFolder = std::filesystem::temp_directory_path() / "vexa-assets-XXXXXX";
};

} // namespace vexa
