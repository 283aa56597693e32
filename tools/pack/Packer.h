#pragma once

#include <string>
#include <vector>

namespace vexa::pack {

struct PackOptions {
    std::vector<std::string> sourceFolders;
    std::string outputFolder;
    std::string cacheFolder;
    std::string iconFolder; ///< Where the desktop's icons go, as a hicolor theme; empty for none.
};

/// Builds the assets, the bundles and the manifest, and the desktop's icons if asked. Gives the faults it found in the
/// sources; with any, it writes nothing.
std::vector<std::string> Pack(const PackOptions& options);

} // namespace vexa::pack
