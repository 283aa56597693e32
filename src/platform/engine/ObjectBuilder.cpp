/*
 * Builds a tree of scene objects from a template, and copies an existing tree. Building makes the
 * objects and components with their attributes, then binds parts by id, then hands out the data
 * blocks. Copying keeps that order: the tree, then the fields, then the data. Both learn a
 * component's fields from its Describe. While building, failures in attributes, parts and data are
 * collected as problems, so one run can report several.
 */
#include "platform/engine/ObjectBuilder.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Text.h"

namespace vexa {
namespace {

std::string Capitalized(std::string name) {
    name.front() = char(std::toupper(name.front()));
    return name;
}

} // namespace

/// Turns a failure into a problem at the element's place.
template <class Step>
void ObjectBuilder::Attempt(const TemplateNode& node, Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        const std::string_view problem = failure.what();
        // A message that already names a place is kept as it is, such as one from an included
        // file; others get this node's place in front.
        const bool hasPlace = problem.starts_with(node.where) || problem.find(".xml:") != problem.npos;
        mProblems.push_back(hasPlace ? std::string(problem) : fmt::format("{}: {}", node.where, problem));
    }
}

ObjectBuilder::ObjectBuilder(std::shared_ptr<const TemplateNode> root) : mRoot(std::move(root)) {
    // Parts are found by id, so binding has to wait until the whole tree stands and mIds is
    // complete.
    mTree = BuildObject(*mRoot);
    for (const Made& made : mComponents)
        for (const Fields::Field& field : made.fields.mFields)
            if (field.bind)
                Attempt(*made.node, [&] { BindPart(made, field); });
    // Comes after all binding, so ReadData can use the component's parts and those of other
    // components.
    for (const Made& made : mComponents)
        if (const auto& data = made.component->Object().mData)
            Attempt(*data, [&] { made.component->ReadData(*data); });
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildObject(const TemplateNode& node) {
    const std::string* id = node.Find("id");
    std::unique_ptr<SceneObject> object(new SceneObject(node.Get("name", id ? *id : node.tag)));
    if (id)
        mIds.emplace_back(*id, object.get());

    const size_t firstComponent = mComponents.size();
    if (node.tag != "object")
        AddComponent(*object, Capitalized(node.tag), node);
    if (const std::string* names = node.Find("component"))
        for (const std::string_view name : text::Words(*names))
            AddComponent(*object, name, node);
    // Must run before the children are built: their components join the same list and would be
    // offered this element's attributes too.
    SetAttributes(*object, node, firstComponent);

    for (const TemplateNode& child : node.children) {
        if (child.tag == "data") {
            // Several blocks, as when an include adds its own, read as one.
            auto merged = object->mData ? std::make_shared<TemplateNode>(*object->mData) : nullptr;
            // The template is const, so blocks are joined in a copy. Later blocks add only their
            // children; the attributes and place stay those of the first.
            if (merged)
                merged->children.insert(merged->children.end(), child.children.begin(), child.children.end());
            // A first block is not copied: the pointer aims at the child but shares ownership of
            // the root, which keeps the template alive.
            object->mData = merged ? merged : std::shared_ptr<const TemplateNode>(mRoot, &child);
        } else if (child.tag == "component") {
            const size_t index = mComponents.size();
            AddComponent(*object, child.Get<std::string>("type"), child);
            SetAttributes(*object, child, index);
        } else {
            object->Attach(BuildObject(child));
        }
    }
    return object;
}

void ObjectBuilder::AddComponent(SceneObject& object, std::string_view name, const TemplateNode& node) {
    std::unique_ptr<Component> component = ComponentRegistry::Create(name);
    if (!component) {
        mProblems.push_back(fmt::format("{}: there is no component \"{}\"", node.where, name));
        return;
    }
    Made& made = mComponents.emplace_back(Made{&object.Attach(std::move(component)), &node});
    // The fields point at the component's own members, so parsing and binding later write straight
    // into it.
    made.component->Describe(made.fields);
}

/// Offers each attribute to the object and to the components made from `firstComponent` on.
void ObjectBuilder::SetAttributes(SceneObject& object, const TemplateNode& node, size_t firstComponent) {
    for (const auto& attribute : node.attributes) {
        // Each attribute is a step of its own, so a malformed one does not keep the rest from
        // being set.
        Attempt(node, [&] {
            const auto& [name, text] = attribute;
            bool taken = node.tag == "component" ? name == "type" : SetObjectAttribute(object, node, name);
            // There is no stop at the first taker: if two components have a field of this name,
            // both receive the value.
            for (size_t i = firstComponent; i < mComponents.size(); ++i)
                taken |= SetComponentAttribute(mComponents[i], name, text);
            if (!taken)
                throw std::runtime_error(fmt::format("nothing takes the attribute \"{}\"", name));
        });
    }
}

// Also accepts names that BuildObject has read already, such as "id", so that they are not
// reported as unknown.
bool ObjectBuilder::SetObjectAttribute(SceneObject& object, const TemplateNode& node, std::string_view name) {
    if (name == "pos")
        object.mPosition = node.Get<Vec2>(name);
    else if (name == "scale")
        object.mScale = node.Get<Vec2>(name);
    else if (name == "angle")
        object.mAngle = WrapAngle(node.Get<float>(name));
    else if (name == "active")
        object.mActive = node.Get<bool>(name);
    else if (name == "layer")
        object.mOwnLayer = node.Get<Layer>(name);
    else if (name == "tag")
        object.mTag = node.Get<std::string>(name);
    else // A bare object may have a size for its children to be anchored to.
        return name == "name" || name == "id" || name == "component" || name == "size";
    return true;
}

bool ObjectBuilder::SetComponentAttribute(const Made& made, std::string_view name, std::string_view text) {
    bool taken = false;
    for (const Fields::Field& field : made.fields.mFields) {
        if (field.name != name)
            continue;
        // A part's name counts as taken too, though nothing is parsed for it here; BindPart reads
        // the attribute later as the id to look for.
        taken = true;
        if (field.parse && !field.parse(text, field.value))
            made.node->ThrowMalformed(name);
        // The position in the list is the enum value: with the choices "left center right",
        // "center" is at 1 and sets value 1.
        if (field.choose) {
            const auto choices = text::Words(field.choices);
            const auto chosen = std::ranges::find(choices, text);
            if (chosen == choices.end())
                throw std::runtime_error(fmt::format("{}=\"{}\" is not one of: {}", name, text, field.choices));
            field.choose(int(chosen - choices.begin()), field.value);
        }
    }
    // A component's own field called "enabled" comes first; otherwise only a component element can
    // set the built-in switch.
    if (!taken && name == "enabled" && made.node->tag == "component") {
        made.component->SetEnabled(made.node->Get<bool>(name));
        return true;
    }
    return taken;
}

void ObjectBuilder::BindPart(const Made& made, const Fields::Field& field) {
    const std::string* redirected = made.node->Find(field.name);
    const std::string_view id = redirected ? *redirected : field.name;
    const SceneObject* scope = &made.component->Object();
    std::vector<SceneObject*> found = FindById(*scope, id);
    // Only an id given by attribute is searched further out. The scope climbs one parent at a
    // time, so the closest enclosing object with a match decides, and the climb ends above the
    // root.
    while (found.empty() && redirected && (scope = scope->mParent))
        found = FindById(*scope, id);

    const std::string_view owner = made.component->ClassName();
    const bool isOptional = field.kind == Fields::Kind::OptionalPart || field.kind == Fields::Kind::OptionalParts;
    // An optional part may be absent under its default id, or be turned off with an empty
    // attribute. An id that was written out must exist, even for an optional part.
    if (found.empty() && isOptional && (!redirected || id.empty()))
        return;
    if (found.empty())
        throw std::runtime_error(fmt::format("{} needs a part with id \"{}\"", owner, id));
    // A single part takes the match nearest to the root of the scope; at equal depth the first in
    // the file wins, because min_element keeps the first.
    if (field.kind == Fields::Kind::Part || field.kind == Fields::Kind::OptionalPart)
        found = {*std::ranges::min_element(found, {}, DepthOf)};
    for (SceneObject* object : found)
        if (!field.bind(*object, field.value))
            throw std::runtime_error(fmt::format("the part \"{}\" is not of the kind that {} needs", id, owner));
}

// Follows mIds, where BuildObject enters a parent before its children, so lists of parts come out
// in the order of the file.
std::vector<SceneObject*> ObjectBuilder::FindById(const SceneObject& scope, std::string_view id) const {
    std::vector<SceneObject*> found;
    for (const auto& [otherId, object] : mIds)
        if (otherId == id && object->IsWithin(scope))
            found.push_back(object);
    return found;
}

// Counts the object and its ancestors: 1 for a root, 2 for its child, 0 for null.
int ObjectBuilder::DepthOf(const SceneObject* object) {
    return object ? 1 + DepthOf(object->mParent) : 0;
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& original) {
    Copies copies;
    std::unique_ptr<SceneObject> tree = CopyObject(original, copies);
    // Fields wait until every object is copied, since a part may point at one that comes later in
    // the tree.
    for (const auto& [from, to] : copies.components)
        CopyFields(*from, *to, copies);
    for (const auto& [from, to] : copies.components)
        if (const auto& data = to->Object().mData)
            to->ReadData(*data);
    return tree;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyObject(const SceneObject& original, Copies& copies) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original.mName));
    copy->mTag = original.mTag;
    // Shared with the original rather than duplicated, which works because the data is const.
    copy->mData = original.mData;
    copy->mPosition = original.mPosition;
    copy->mScale = original.mScale;
    copy->mAngle = original.mAngle;
    copy->mOwnLayer = original.mOwnLayer;
    copy->mActive = original.mActive;
    copies.objects.emplace(&original, copy.get());

    // A component that is not registered is run-time state, such as a running tween, and stays behind.
    for (const auto& component : original.mComponents) {
        if (auto made = ComponentRegistry::Create(component->ClassName())) {
            made->SetEnabled(component->IsEnabled());
            copies.components.emplace_back(component.get(), &copy->Attach(std::move(made)));
        }
    }
    for (const auto& child : original.mChildren)
        copy->Attach(CopyObject(*child, copies));
    return copy;
}

void ObjectBuilder::CopyFields(Component& original, Component& copy, const Copies& copies) {
    Fields from;
    Fields to;
    // Fields are paired by index, so Describe must list the same fields in the same order for both
    // objects, whatever their state.
    original.Describe(from);
    copy.Describe(to);
    for (size_t i = 0; i < from.mFields.size(); ++i) {
        const Fields::Field& field = from.mFields[i];
        void* target = to.mFields.at(i).value;
        // Attributes and cloned state carry a copy function; parts do not and are bound anew
        // below.
        if (field.copy) {
            field.copy(field.value, target);
            continue;
        }
        std::vector<SceneObject*> parts;
        // Parts that are no longer alive are left out: a list of three with one freed gives the
        // copy two.
        field.boundObjects(field.value, parts);
        for (SceneObject* part : parts) {
            const auto copied = copies.objects.find(part);
            // A part inside the copied tree becomes its counterpart in the copy, while one outside
            // stays the same object. A copied row thus gets its own price label but still refers
            // to the panel around the original.
            field.bind(copied == copies.objects.end() ? *part : *copied->second, target);
        }
    }
}

} // namespace vexa
