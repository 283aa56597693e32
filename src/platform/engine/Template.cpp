/*
 * Parses XML once into a tree of nodes, from which both Instantiate and Check set up an
 * ObjectBuilder of their own. Instantiate stops at the first problem and otherwise places the
 * objects; Check places nothing and collects the problems as text, each led by the place it came
 * from.
 */
#include "platform/engine/Template.h"

#include <algorithm>

#include <pugixml.hpp>

#include "platform/engine/ObjectBuilder.h"

namespace vexa {
namespace {

TemplateNode ReadNode(const pugi::xml_node& element, std::string_view outerPlace) {
    TemplateNode node{.tag = element.name(), .where = std::string(outerPlace)};
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        if (std::string_view(attribute.name()) == "at")
            node.where = attribute.value();
        else
            node.attributes.emplace_back(attribute.name(), attribute.value());
    }
    // Children are read after all attributes, so they inherit the final place: below an element
    // with at="a:3", a child without its own `at` also reports "a:3". Text and comments are
    // dropped.
    for (const pugi::xml_node& child : element.children())
        if (child.type() == pugi::node_element)
            node.children.push_back(ReadNode(child, node.where));
    return node;
}

class ProblemList final : public Checker {
public:
    ProblemList(const Template::Resolver& exists, std::vector<std::string>& problems, std::string_view where)
        : mExists(exists), mProblems(problems), mWhere(where) {}

    void Report(std::string_view problem) override { mProblems.push_back(fmt::format("{}: {}", mWhere, problem)); }

    void Require(std::string_view kind, std::string_view name) override {
        // An empty name counts as no reference and passes.
        if (!name.empty() && !mExists(kind, name))
            Report(fmt::format("there is no {} \"{}\"", kind, name));
    }

private:
    const Template::Resolver& mExists;
    std::vector<std::string>& mProblems;
    std::string_view mWhere;
};

} // namespace

Template::Template(std::string_view xml, std::string_view name) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(xml.substr(0, size_t(result.offset)), '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", name, line, result.description()));
    }
    mRoot = std::make_shared<TemplateNode>(ReadNode(document.document_element(), name));
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    ObjectBuilder builder(mRoot);
    if (!builder.Problems().empty())
        throw std::runtime_error(builder.Problems().front());
    return builder.Place(parent);
}

std::vector<std::string> Template::Check(const Resolver& exists) const {
    const ObjectBuilder builder(mRoot);
    std::vector<std::string> problems = builder.Problems();
    // The components are asked only when the builder found nothing wrong, so its problems and
    // theirs never appear in one list.
    if (!problems.empty())
        return problems;
    for (const ObjectBuilder::Made& made : builder.Components()) {
        ProblemList checker(exists, problems, made.node->where);
        try {
            made.component->Check(checker);
        } catch (const std::exception& failure) {
            // A check that throws adds one more problem, and the loop goes on to the next
            // component.
            checker.Report(failure.what());
        }
    }
    return problems;
}

} // namespace vexa
