#pragma once

#include <initializer_list>
#include <type_traits>

#include "platform/engine/Attribute.h"
#include "platform/engine/SceneObject.h"

namespace vexa {

/// What a component takes from its template, listed once in `Describe` for loading, checking and cloning:
///
///     void ShopRow::Describe(Fields& fields) {
///         fields.Attribute("discount", mDiscount).Part("price", mPrice).Parts("star", mStars);
///     }
///
/// A part is the nearest object with that `id` at or below the component's own object, or a component of that object.
/// An attribute of the part's name on the component's element gives another id, which is also looked for further out.
class Fields {
public:
    template <class T>
    Fields& Attribute(std::string_view name, T& value) {
        const auto parse = [](std::string_view text, void* to) { return ParseAttribute(text, *static_cast<T*>(to)); };
        return Add({.kind = Kind::Attribute, .name = name, .value = &value, .copy = Copy<T>, .parse = parse});
    }

    /// An enum attribute. `choices` holds the names of the values from 0 up, separated by spaces.
    template <class E>
    Fields& Choice(std::string_view name, E& value, std::string_view choices) {
        const auto choose = [](int index, void* to) { *static_cast<E*>(to) = static_cast<E>(index); };
        return Add({.kind = Kind::Attribute,
                    .name = name,
                    .value = &value,
                    .copy = Copy<E>,
                    .choices = choices,
                    .choose = choose});
    }

    /// No attribute, but state that a clone takes over.
    template <class T>
    Fields& Cloned(T& value) {
        return Add({.kind = Kind::State, .value = &value, .copy = Copy<T>});
    }

    template <class T>
    Fields& Part(std::string_view id, Ref<T>& part) {
        return AddPart<T>(Kind::Part, id, part);
    }
    template <class T>
    Fields& OptionalPart(std::string_view id, Ref<T>& part) {
        return AddPart<T>(Kind::OptionalPart, id, part);
    }
    /// Every object with that id, in the order of the file; there must be at least one.
    template <class T>
    Fields& Parts(std::string_view id, std::vector<Ref<T>>& parts) {
        return AddPart<T>(Kind::Parts, id, parts);
    }
    template <class T>
    Fields& OptionalParts(std::string_view id, std::vector<Ref<T>>& parts) {
        return AddPart<T>(Kind::OptionalParts, id, parts);
    }

private:
    friend class ObjectBuilder;
    enum class Kind { Attribute, State, Part, OptionalPart, Parts, OptionalParts };

    struct Field {
        Kind kind;
        std::string_view name;
        void* value = nullptr;
        void (*copy)(const void* from, void* to) = nullptr;
        bool (*parse)(std::string_view text, void* to) = nullptr;
        std::string_view choices;
        void (*choose)(int index, void* to) = nullptr;
        /// Sets a part, or adds to a list of them; false when the object lacks the component.
        bool (*bind)(SceneObject& object, void* to) = nullptr;
        void (*boundObjects)(const void* from, std::vector<SceneObject*>& objects) = nullptr;
    };

    template <class T>
    static void Copy(const void* from, void* to) {
        *static_cast<T*>(to) = *static_cast<const T*>(from);
    }

    template <class T>
    static bool Bind(SceneObject& object, Ref<T>& part) {
        if constexpr (std::is_same_v<T, SceneObject>)
            part = &object;
        else
            part = object.Get<T>();
        return part != nullptr;
    }
    template <class T>
    static bool Bind(SceneObject& object, std::vector<Ref<T>>& parts) {
        return Bind(object, parts.emplace_back());
    }

    template <class T>
    static void Collect(const Ref<T>& part, std::vector<SceneObject*>& objects) {
        if (T* target = part.GetIfAlive()) {
            if constexpr (std::is_same_v<T, SceneObject>)
                objects.push_back(target);
            else
                objects.push_back(&target->Object());
        }
    }
    template <class T>
    static void Collect(const std::vector<Ref<T>>& parts, std::vector<SceneObject*>& objects) {
        for (const Ref<T>& part : parts)
            Collect(part, objects);
    }

    template <class T, class Holder>
    Fields& AddPart(Kind kind, std::string_view id, Holder& holder) {
        const auto bind = [](SceneObject& object, void* to) { return Bind<T>(object, *static_cast<Holder*>(to)); };
        const auto collect = [](const void* from, std::vector<SceneObject*>& objects) {
            Collect<T>(*static_cast<const Holder*>(from), objects);
        };
        return Add({.kind = kind, .name = id, .value = &holder, .bind = bind, .boundObjects = collect});
    }

    Fields& Add(const Field& field);

    std::vector<Field> mFields;
};

} // namespace vexa
