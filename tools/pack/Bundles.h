#pragma once

#include "pack/Source.h"

#include <string>
#include <vector>

namespace vexa::pack {

/// The assets that ship in one archive.
struct Bundle {
    std::string name;
    std::vector<const BuiltAsset*> assets;
    std::vector<std::string> depends;

    /// The bytes of a zip archive, the same for the same assets.
    std::string ToZip() const;
};

/// One bundle for each top-level folder. Those with templates depend on the art that templates show.
std::vector<Bundle> GroupIntoBundles(const std::vector<BuiltAsset>& assets);

/// The asset that lists the bundles and what they hold.
BuiltAsset WriteManifest(const std::vector<Bundle>& bundles);

} // namespace vexa::pack
