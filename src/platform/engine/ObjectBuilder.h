/*
 * Declares a builder that holds a loose tree in mTree until Place moves it under a parent, and a
 * static Copy that works without a builder. The lists it keeps hold plain pointers and views, so
 * they are good only while the components and text behind them live.
 */
#pragma once

#include <unordered_map>

#include "platform/engine/Component.h"

namespace vexa {

/// Makes a loose tree of objects from a template or from another tree. No hook runs until the tree is placed.
class ObjectBuilder {
public:
    /// A component, with the element that asked for it.
    struct Made {
        // Borrowed: the object that holds the component owns it.
        Component* component;
        const TemplateNode* node;
        Fields fields;
    };

    explicit ObjectBuilder(std::shared_ptr<const TemplateNode> root);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

    const std::vector<std::string>& Problems() const { return mProblems; }
    const std::vector<Made>& Components() const { return mComponents; }
    // Moves the tree out, so it can be called once per builder. A null parent means the scene's
    // top object.
    SceneObject& Place(SceneObject* parent) { return SceneObject::Place(std::move(mTree), parent); }

private:
    // CopyObject gets this to write to, and CopyFields only to read from.
    struct Copies {
        std::unordered_map<const SceneObject*, SceneObject*> objects;
        std::vector<std::pair<Component*, Component*>> components;
    };

    std::unique_ptr<SceneObject> BuildObject(const TemplateNode& node);
    void AddComponent(SceneObject& object, std::string_view name, const TemplateNode& node);
    void SetAttributes(SceneObject& object, const TemplateNode& node, size_t firstComponent);
    static bool SetObjectAttribute(SceneObject& object, const TemplateNode& node, std::string_view name);
    static bool SetComponentAttribute(const Made& made, std::string_view name, std::string_view text);
    void BindPart(const Made& made, const Fields::Field& field);
    std::vector<SceneObject*> FindById(const SceneObject& scope, std::string_view id) const;
    static int DepthOf(const SceneObject* object);
    template <class Step>
    void Attempt(const TemplateNode& node, Step step);

    static std::unique_ptr<SceneObject> CopyObject(const SceneObject& original, Copies& copies);
    static void CopyFields(Component& original, Component& copy, const Copies& copies);

    // Shared, so the template lives at least as long as the builder.
    std::shared_ptr<const TemplateNode> mRoot;
    std::unique_ptr<SceneObject> mTree;
    std::vector<Made> mComponents;
    // Ids are views, not copies, and a vector lets one id occur more than once.
    std::vector<std::pair<std::string_view, SceneObject*>> mIds;
    std::vector<std::string> mProblems;
};

} // namespace vexa
