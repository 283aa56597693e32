#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexa::pack {

/// Remembers the results of slow steps (drawing, synthesis) by the content they were made from.
/// Several builds may use one folder at the same time.
class Cache {
public:
    explicit Cache(std::string folder) : mFolder(std::move(folder)) {}

    /// The bytes made from `input` before, or else those that `make` gives now.
    /// `input` must hold everything the result depends on, the version of the step's code included.
    std::string Fetch(std::string_view input, const std::function<std::string()>& make) const;

private:
    std::string mFolder;
};

} // namespace vexa::pack
