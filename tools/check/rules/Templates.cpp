/*
 * Runs the template check on each asset path that has the template extension and reports every
 * problem it returns. Questions about whether a named thing exists go back to the inspection
 * through a callback.
 */
#include "check/Inspection.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Template.h"

namespace vexa::check {
namespace {

/// Every template can be made, and names only things that exist.
const Rule kTemplates("templates", [](Inspection& inspection) {
    const auto exists = [&](std::string_view kind, std::string_view name) { return inspection.Exists(kind, name); };
    for (const std::string& path : AssetLibrary::Get().Paths()) {
        // Other assets are passed over before they are read.
        if (!path.ends_with(Template::kExtension))
            continue;
        inspection.Attempt(path, [&] {
            for (std::string& problem : Template(AssetLibrary::Get().Read(path).value_or(""), path).Check(exists))
                inspection.Report(std::move(problem));
        });
    }
});

} // namespace
} // namespace vexa::check
