/*
 * Moves a record's fields to and from JSON, converting loosely between scalar kinds. Visit handles
 * one field at a time: it appends the field when writing, and looks it up in the source when
 * reading. The ReadScalar overloads then turn the JSON value into the field's type or throw a
 * JsonError.
 */
#include "platform/base/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "platform/base/Text.h"

namespace vexa {
namespace {

// An exact name wins wherever it stands; otherwise the first that differs in case is taken. From
// {"ID":1,"id":2}, "id" gives 2 and "Id" gives 1.
const Json* FindIgnoringCase(const Json::Object& members, std::string_view name) {
    const Json* alike = nullptr;
    for (const auto& [key, member] : members) {
        if (key == name)
            return &member;
        if (!alike && text::EqualsIgnoringCase(key, name))
            alike = &member;
    }
    return alike;
}

template <class T>
T Parsed(const std::optional<T>& number, const Json& json) {
    if (!number)
        throw JsonError(fmt::format("{} is not a fitting number", json.Dump()));
    return *number;
}

} // namespace

void JsonFields::Visit(std::string_view name, void* value, Reader read, Writer write) {
    if (!IsReading()) {
        mWritten.emplace_back(name, write(value));
        return;
    }
    const Json* member = FindIgnoringCase(*mSource, name);
    if (!member)
        return;
    try {
        read(*member, value);
    } catch (const JsonError& error) {
        // Each enclosing record adds its field's name in front, so an error in a nested record
        // reads like a path, as in "award: count: ...".
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

namespace detail {

void ReadScalar(const Json& json, bool& value) {
    // Null is false, and an integer is true unless it is 0. Other kinds go to AsBool, which throws
    // unless the value is a boolean.
    value = json.IsInteger() ? json.AsInt64() != 0 : !json.IsNull() && json.AsBool();
}

void ReadScalar(const Json& json, int& value) {
    // The text "12" gives 12; text that does not parse throws instead of becoming 0.
    value = json.IsNull() ? 0 : json.IsString() ? Parsed(text::ParseInt(json.AsString()), json) : json.AsInt();
}

void ReadScalar(const Json& json, std::int64_t& value) {
    value = json.IsNull() ? 0 : json.IsString() ? Parsed(text::ParseInt64(json.AsString()), json) : json.AsInt64();
}

void ReadScalar(const Json& json, double& value) {
    value = json.IsNull() ? 0 : json.IsString() ? Parsed(text::ParseDouble(json.AsString()), json) : json.AsDouble();
}

void ReadScalar(const Json& json, float& value) {
    // Read as a double first, so that a value such as 1e39 is refused before the narrowing.
    const double wide = FromJson<double>(json);
    if (std::abs(wide) > std::numeric_limits<float>::max())
        throw JsonError(fmt::format("{} is out of range", wide));
    value = float(wide);
}

void ReadScalar(const Json& json, std::string& value) {
    // Numbers and booleans become their JSON text: 12 gives "12" and true gives "true". Lists and
    // objects throw.
    value = json.IsNull() ? "" : json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

} // namespace detail
} // namespace vexa
