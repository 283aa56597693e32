#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vexa {

/// Text that is not JSON, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in order. Records are read and written through JsonFields.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(Array items);
    /// Written as `Json::Object{{"name", 1}, {"other", "text"}}`.
    Json(Object members);
    // Out of line, so that the variant's machinery is compiled once.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    /// Compact text. Bytes that are not UTF-8 become replacement characters.
    std::string Dump() const;

    bool IsNull() const { return mValue.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(mValue); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(mValue); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(mValue); }
    bool IsString() const { return std::holds_alternative<std::string>(mValue); }
    bool IsArray() const { return std::holds_alternative<Array>(mValue); }
    bool IsObject() const { return std::holds_alternative<Object>(mValue); }

    /// Each throws JsonError when the value is of another kind, or does not fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// The member of exactly that name; none when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member of exactly that name, or null.
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member; null becomes an object.
    Json& Set(std::string_view name, Json value);
    /// Adds an item; null becomes an array.
    Json& Append(Json item);

    /// Numbers compare by value; the order of members does not count.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(const char* kind) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> mValue;
};

} // namespace vexa
