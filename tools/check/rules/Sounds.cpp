#include "check/Inspection.h"

#include <fmt/core.h>

#include <map>

namespace vexa::check {
namespace {

/// Each sound has a clip of its own: two events that sound alike could not be told apart by ear.
const Rule kOwnClips("a clip for each sound", [](Inspection& inspection) {
    std::map<std::string, std::string> owners;
    for (const Row& row : inspection.Rows("Table_Sound")) {
        const std::string clip = row.Text("AssetPath");
        if (clip.empty())
            continue;
        if (const auto [owner, isNew] = owners.emplace(clip, row.Text("ID")); !isNew)
            inspection.Report(row.place,
                              fmt::format("the sound {} plays {}, which is {}'s", row.Text("ID"), clip, owner->second));
    }
});

} // namespace
} // namespace vexa::check
