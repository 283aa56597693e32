#pragma once

#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/base/Json.h"

namespace vexa {

/// A record lists its fields once, and both JSON directions come from that list:
///
///     struct Award {
///         std::string id;
///         int count = 0;
///         void Fields(JsonFields& field) { field("id", id)("count", count); }
///     };
///
/// A field is a bool, number, enum, string, Json or record, or a vector, map, optional or shared pointer of one.
/// Writing keeps the list's order, writes nulls and gives enums as numbers. Reading ignores the case of names, skips
/// unknown ones and leaves missing fields as they were. `Fields` may be virtual.
class JsonFields {
public:
    /// For writing.
    JsonFields() = default;
    /// For reading. Throws JsonError unless `source` is an object.
    explicit JsonFields(const Json& source) : mSource(&source.Members()) {}

    template <class T>
    JsonFields& operator()(std::string_view name, T& value) {
        Visit(name, &value, Read<T>, Write<T>);
        return *this;
    }

    bool IsReading() const { return mSource != nullptr; }
    Json TakeWritten() { return std::move(mWritten); }

private:
    using Reader = void (*)(const Json&, void*);
    using Writer = Json (*)(const void*);

    template <class T>
    static void Read(const Json& json, void* value);
    template <class T>
    static Json Write(const void* value);
    void Visit(std::string_view name, void* value, Reader read, Writer write);

    const Json::Object* mSource = nullptr;
    Json::Object mWritten;
};

namespace detail {

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

/// Numbers and text stand in for each other, as servers mix them up; null is zero or empty.
void ReadScalar(const Json& json, bool& value);
void ReadScalar(const Json& json, int& value);
void ReadScalar(const Json& json, std::int64_t& value);
void ReadScalar(const Json& json, float& value);
void ReadScalar(const Json& json, double& value);
void ReadScalar(const Json& json, std::string& value);

} // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (detail::kIsA<T, std::optional> || detail::kIsA<T, std::shared_ptr>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::kIsA<T, std::vector>) {
        Json::Array items;
        items.reserve(value.size());
        for (const auto& item : value)
            items.push_back(ToJson<typename T::value_type>(item));
        return items;
    } else if constexpr (detail::kIsA<T, std::map>) {
        Json::Object members;
        for (const auto& [key, item] : value) {
            detail::ReadScalar(ToJson(key), members.emplace_back().first);
            members.back().second = ToJson(item);
        }
        return members;
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else {
        JsonFields writer;
        const_cast<T&>(value).Fields(writer);
        return writer.TakeWritten();
    }
}

template <class T>
T FromJson(const Json& json);

/// Reads into an existing value. Throws JsonError, naming the field, when the kinds do not match.
template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJson<int>(json));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        detail::ReadScalar(json, value);
    } else if constexpr (detail::kIsA<T, std::optional>) {
        value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
    } else if constexpr (detail::kIsA<T, std::shared_ptr>) {
        using Item = typename T::element_type;
        value = json.IsNull() ? T() : std::make_shared<Item>(FromJson<Item>(json));
    } else if constexpr (detail::kIsA<T, std::vector>) {
        value.clear();
        if (!json.IsNull())
            for (const Json& item : json.Items())
                value.push_back(FromJson<typename T::value_type>(item));
    } else if constexpr (detail::kIsA<T, std::map>) {
        value.clear();
        if (!json.IsNull())
            for (const auto& [key, item] : json.Members())
                FromJson(item, value[FromJson<typename T::key_type>(Json(key))]);
    } else if (!json.IsNull()) {
        JsonFields reader(json);
        value.Fields(reader);
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

/// Throws JsonError.
template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
void JsonFields::Read(const Json& json, void* value) {
    FromJson(json, *static_cast<T*>(value));
}

template <class T>
Json JsonFields::Write(const void* value) {
    return ToJson(*static_cast<const T*>(value));
}

} // namespace vexa
