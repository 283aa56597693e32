/*
 * Stores parsed templates by path and expands one of them, with everything it includes, into a
 * single element tree. Flatten treats the requested template as an include without attributes,
 * resolves the layout of the finished tree and then stamps the places. Expand handles one source
 * element: it replaces variables, checks conditions, expands the children and passes the result to
 * Complete, which returns to Include when the element stands for another template. A Scope carries
 * the variables, slot contents and nesting depth of the file being expanded. Includes are looked
 * up during expansion, so the templates and styles that one needs must be added before it is
 * flattened.
 */
#include "pack/templates/TemplateSet.h"

#include "pack/templates/Layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace vexa::pack {
namespace {

constexpr std::string_view kStylesFolder = "UI/Styles/";
constexpr std::string_view kCommonFolder = "UI/Common/";
// Include compares this with the depth of the including scope, which starts at 0, so 33 nested
// includes pass and the 34th fails.
constexpr int kMaxIncludeDepth = 32;

struct Variable {
    std::string value;
    std::string place; ///< Where an include gave the value; empty for a default or a counter.
};
using Variables = std::map<std::string, Variable, std::less<>>;

bool HasSlot(const Element& element) {
    return element.tag == "slot" || std::ranges::any_of(element.children, HasSlot);
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold in UTF-8 text.
bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

/// Cuts "name" or "{name}" off the front of `rest`.
std::string_view CutName(std::string_view& rest) {
    // For "{a}b" the length is 3, the name "a" and the rest "b". Without a closing brace the name
    // is empty, which Substitute reports as an unknown parameter.
    const bool braced = rest.starts_with('{') && rest.find('}') != rest.npos;
    const size_t length = braced ? rest.find('}') + 1 : std::ranges::find_if_not(rest, IsNameCharacter) - rest.begin();
    const std::string_view name = braced ? rest.substr(1, length - 2) : rest.substr(0, length);
    rest.remove_prefix(length);
    return name;
}

/// Replaces the variables in `text`. An element that takes a value from an include is blamed on that include.
std::string Substitute(std::string_view text, const Variables& variables, Element& element) {
    std::string result;
    // Only the unread remainder of the text is searched, never the result, so a dollar sign inside
    // a variable's value stays as it is.
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const std::string_view name = CutName(text);
        const auto found = variables.find(name);
        if (found == variables.end())
            element.Fail("there is no parameter '" + std::string(name) + "' (write $$ for a dollar sign)");
        result += found->second.value;
        if (!found->second.place.empty())
            element.place = found->second.place;
    }
    return result += text;
}

/// The element without its children, its variables replaced. An attribute that they leave empty is dropped,
/// so that a style or the component's own default applies.
Element Substituted(const Element& source, const Variables& variables) {
    // The children are left out because the caller has to expand them from the source, in the
    // right scope.
    Element element{source.tag, source.place, {}, {}, {}};
    element.text = Substitute(source.text, variables, element);
    for (const auto& [name, written] : source.attributes) {
        std::string value = Substitute(written, variables, element);
        // An attribute written as empty is kept. So is an `if` that became empty, because
        // TakeConditions reads a missing `if` as true and would keep the element.
        if (!value.empty() || written.empty() || name == "if")
            element.attributes.push_back({name, std::move(value)});
    }
    return element;
}

// Both attributes are taken before the results are combined, so neither reaches the output. Only
// an empty value and "false" count as no; if="0" keeps the element.
bool TakeConditions(Element& element) {
    const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
    const bool wanted = holds(element.Take("if").value_or("true"));
    const bool refused = holds(element.Take("unless").value_or(""));
    return wanted && !refused;
}

// Lays the attributes left on the include, after its parameters were taken, over the template's
// root. The root's conflicting attributes go first, so a `name` or `inset` given by the include
// itself survives.
void Override(Element& root, const Element& include) {
    if (include.Find("id"))
        root.Take("name"); // The object is then named after its id, like any other.
    if (include.Find("size") || include.Find("anchor"))
        root.Take("inset");
    // Components add up instead of replacing each other: "A" on the root and "B" on the include
    // give "A B".
    for (const auto& [name, value] : include.attributes)
        root.Set(name, name == "component" && root.Find(name) ? root.Get(name) + " " + value : value);
    root.place = include.place;
}

// Must run after expansion, since Substitute and Override still change the places.
void StampPlaces(Element& element) {
    element.Set("at", element.place);
    std::ranges::for_each(element.children, StampPlaces);
}

} // namespace

/// What the elements of one file see while it is being expanded.
struct TemplateSet::Scope {
    std::string path;
    Variables variables;
    // Points to a local vector of the running Include, so a scope must not outlive that call. It
    // is null only in the outer scope that Flatten passes, in which no element is expanded.
    const std::vector<Element>* slot = nullptr;
    int depth = 0;
    bool inData = false; ///< Below <data>, tags and attributes mean what their component says.
};

void TemplateSet::Add(const Source& source) {
    Element root = Element::Parse(source);
    if (source.path.starts_with(kStylesFolder)) {
        mStyles.Add(root);
        return;
    }
    File& file = mFiles[source.Stem()];
    const auto isParam = [](const Element& child) { return child.tag == "param"; };
    std::ranges::copy_if(root.children, std::back_inserter(file.params), isParam);
    // Parameters must leave the tree, or they would be expanded as ordinary children.
    std::erase_if(root.children, isParam);
    file.hasSlot = HasSlot(root);
    file.root = std::move(root);
}

std::vector<std::string> TemplateSet::StandAlonePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : mFiles) {
        const bool isPiece = path.find("/Common/") != path.npos || path.find("/Pieces/") != path.npos;
        // Flatten gives no attributes, so a parameter without a default would make Include fail.
        const bool needsValues = !std::ranges::all_of(file.params, [](const Element& p) { return p.Find("default"); });
        if (!isPiece && !needsValues && IsSceneObject(file.root))
            paths.push_back(path);
    }
    return paths;
}

Element TemplateSet::Flatten(const std::string& path) const {
    Element root = Include(path, {"include", mFiles.at(path).root.place, {}, {}, {}}, {});
    ResolveLayout(root);
    StampPlaces(root);
    return root;
}

void TemplateSet::Expand(const Element& source, const Scope& scope, std::vector<Element>& out) const {
    Element element = Substituted(source, scope.variables);
    // Checked before the children are expanded, so includes below a refused element are never
    // followed.
    if (!TakeConditions(element))
        return;
    if (source.tag == "slot") {
        // The contents were already expanded in the including file's scope. They are copied, so a
        // template with two slots gets them twice.
        out.insert(out.end(), scope.slot->begin(), scope.slot->end());
    } else if (source.tag == "repeat") {
        Repeat(element, source, scope, out);
    } else {
        // Children of an include are expanded here, before Complete enters the template, so they
        // see the variables of the file they are written in.
        element.children = ExpandChildren(source, scope);
        out.push_back(Complete(std::move(element), scope));
    }
}

std::vector<Element> TemplateSet::ExpandChildren(const Element& source, const Scope& scope) const {
    // The second call has inData set and therefore falls through to the loop below.
    if (source.tag == "data" && !scope.inData) {
        Scope dataScope = scope;
        dataScope.inData = true;
        return ExpandChildren(source, dataScope);
    }
    std::vector<Element> children;
    for (const Element& child : source.children)
        Expand(child, scope, children);
    return children;
}

// `repeat` holds the replaced attributes, while `source` still has the raw children, which are
// expanded anew in each round with the current counter.
void TemplateSet::Repeat(const Element& repeat, const Element& source, const Scope& scope,
                         std::vector<Element>& out) const {
    repeat.Require("count");
    const int count = static_cast<int>(repeat.Number("count", 0));
    const std::vector<float> step = repeat.Numbers("step", 2).value_or(std::vector<float>(2));
    const std::string counter = repeat.Find("counter") ? repeat.Get("counter") : "i";
    // A copy keeps the counter from being visible after the repeat; inside, it hides a parameter
    // of the same name.
    Scope inner = scope;
    for (int i = 0; i < count; ++i) {
        // The counter starts at 1 but the offset at 0: count 3 with step "10 0" gives counters 1,
        // 2, 3 and shifts of 0, 10, 20.
        inner.variables[counter] = {std::to_string(i + 1), {}};
        for (Element& copy : ExpandChildren(source, inner)) {
            if (IsSceneObject(copy))
                MoveBy(copy, step[0] * i, step[1] * i);
            out.push_back(std::move(copy));
        }
    }
}

/// Finishes an element whose variables are replaced and whose children are expanded.
Element TemplateSet::Complete(Element element, const Scope& scope) const {
    if (element.tag == "include") {
        const std::string path = element.Require("template");
        // Otherwise Override would copy it onto the template's root.
        element.Take("template");
        return Include(path, std::move(element), scope);
    }
    if (const std::string path = ShorthandPath(element.tag, scope); !path.empty())
        return Include(path, std::move(element), scope);
    // Styles go first because the attributes they bring may contain colour names.
    mStyles.ApplyStyles(element);
    mStyles.ApplyColors(element);
    return element;
}

// If the template declares a parameter called `style`, the include's style is passed on as that
// value instead of being applied here.
Element TemplateSet::Include(const std::string& path, Element include, const Scope& outer) const {
    const auto found = mFiles.find(path);
    if (found == mFiles.end())
        include.Fail("there is no template '" + path + "'");
    if (outer.depth > kMaxIncludeDepth)
        include.Fail("the template '" + path + "' includes itself");
    const File& file = found->second;

    // The include's styles come first, so that they can give parameters and win over the root's attributes.
    if (std::ranges::none_of(file.params, [](const Element& param) { return param.Get("name") == "style"; }))
        mStyles.ApplyStyles(include);

    std::vector<Element> slotted;
    Scope scope{path, {}, &slotted, outer.depth + 1, outer.inData};
    // Runs in declaration order, so a default may use parameters declared earlier, but not later
    // ones. Taking a given value off the include also keeps Override from setting it on the root.
    for (const Element& param : file.params) {
        const std::string& name = param.Require("name");
        if (std::optional<std::string> given = include.Take(name))
            scope.variables[name] = {std::move(*given), include.place};
        else if (param.Find("default"))
            scope.variables[name] = {Substituted(param, scope.variables).Get("default"), {}};
        else
            include.Fail(fmt::format("the template '{}' needs the attribute '{}'", path, name));
    }

    std::vector<Element> appended;
    // Without a slot, scene objects too are appended after the root's own children.
    for (Element& child : include.children)
        (file.hasSlot && IsSceneObject(child) ? slotted : appended).push_back(std::move(child));

    Element root = Substituted(file.root, scope.variables);
    Override(root, include);
    root.children = ExpandChildren(file.root, scope);
    std::ranges::move(appended, std::back_inserter(root.children));
    // The root may itself be an include or a shorthand, which continues into the next template
    // with the children gathered here.
    return Complete(std::move(root), scope);
}

/// <foo> is short for including UI/Common/Foo, except inside that very file.
std::string TemplateSet::ShorthandPath(const std::string& tag, const Scope& scope) const {
    // Only the first letter changes: "progressBar" becomes "UI/Common/ProgressBar". An empty
    // result means that the tag is an ordinary element.
    const std::string path = std::string(kCommonFolder) + static_cast<char>(std::toupper(tag[0])) + tag.substr(1);
    return !scope.inData && path != scope.path && mFiles.contains(path) ? path : std::string();
}

} // namespace vexa::pack
