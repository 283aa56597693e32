#pragma once

#include <memory>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"

namespace vexa {

/// A tree of objects with their components, as XML that the asset build has flattened (see docs/templates.md).
class Template final : public Asset {
public:
    static constexpr const char* kExtension = ".prefab";
    static std::shared_ptr<Template> FromBytes(const std::string& bytes, const std::string& path) {
        return std::make_shared<Template>(bytes, path);
    }

    /// Throws when the text is not well-formed XML. `name` stands in messages for elements that carry no `at`.
    explicit Template(std::string_view xml, std::string_view name = "template");

    /// Makes the objects under `parent`, or at the top of the tree, and runs the hooks of those that are active.
    /// Throws, having made nothing, when a component, attribute or part is wrong.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// Says whether `name` names something of that kind; see `Checker::Require`.
    using Resolver = std::function<bool(std::string_view kind, std::string_view name)>;
    /// Everything that is wrong with it, each as "file:line: problem". Runs no hook.
    std::vector<std::string> Check(const Resolver& exists) const;

    const TemplateNode& Root() const { return *mRoot; }

private:
    std::shared_ptr<const TemplateNode> mRoot;
};

} // namespace vexa
