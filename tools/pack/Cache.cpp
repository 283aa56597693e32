/*
 * Keeps each result in a file named by the digest of its input, and calls `make` only when that
 * file is missing or empty.
 */
#include "pack/Cache.h"

#include "pack/Files.h"

namespace vexa::pack {

std::string Cache::Fetch(std::string_view input, const std::function<std::string()>& make) const {
    const std::string file = mFolder + "/" + Digest({input});
    if (std::optional<std::string> kept = ReadWholeFile(file); kept && !kept->empty())
        return std::move(*kept);
    std::string bytes = make();
    ReplaceFile(file, bytes);
    return bytes;
}

} // namespace vexa::pack
