/*
 * Parses, writes and compares JSON values, with nlohmann's library doing the tokenizing and the
 * harder formatting. Parse feeds the library's events to a Builder, which assembles the value on a
 * stack of open containers. Dump walks a value recursively through Write. The typed getters share
 * As, which throws a JsonError naming the expected and the found kind. Set and Append turn null
 * into a container, and otherwise rely on those getters to refuse a wrong kind.
 */
#include "platform/base/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/Text.h"

namespace vexa {
namespace {

/// Builds a value straight from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeResult() { return std::move(mResult); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // Integers are stored as signed 64-bit, so 9223372036854775808, one past the largest, is kept
    // as a double.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(double(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The member starts as null, and the next Add or closed container fills it. A repeated
        // name is kept twice, and Find gives the first.
        mOpen.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's bracketed error tag from the front of the message. Throwing here,
        // rather than returning false, is what lets Parse ignore the result of sax_parse.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    /// Values are destroyed and written recursively, so hostile input must not nest without end.
    static constexpr size_t kMaxDepth = 128;

    struct Container {
        bool isObject = false;
        Json::Object members;
        Json::Array items;
    };

    bool Open(bool isObject) {
        // 128 containers may be open at once; the next one throws.
        if (mOpen.size() == kMaxDepth)
            throw JsonError("JSON nested too deeply");
        mOpen.push_back({isObject});
        return true;
    }

    bool Close() {
        // The container is taken off the stack before it is added, so that Add sees its parent on
        // top.
        Container closed = std::move(mOpen.back());
        mOpen.pop_back();
        return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
    }

    // Puts a finished value where it belongs. For {"a":[1]}, the 1 goes into the open array, the
    // closed array into the member "a", and the closed object, with nothing left open, becomes the
    // result.
    bool Add(Json value) {
        if (mOpen.empty())
            mResult = std::move(value);
        else if (mOpen.back().isObject)
            mOpen.back().members.back().second = std::move(value);
        else
            mOpen.back().items.push_back(std::move(value));
        return true;
    }

    // The innermost container is last. Empty before the outermost value opens and after it closes.
    std::vector<Container> mOpen;
    Json mResult;
};

void WriteString(const std::string& text, std::string& out) {
    // Printable ASCII without quotes or backslashes needs no escaping and is copied as it is. The
    // rest goes through the library, which escapes control characters and leaves valid UTF-8
    // unescaped.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(const Json& value, std::string& out) {
    // Each element is written with a comma after it, so "[1,2," loses its last character and
    // becomes "[1,2]". An empty container has no comma, and removing one would take the opening
    // bracket.
    const auto close = [&out](bool empty, char bracket) {
        if (!empty)
            out.pop_back();
        out += bracket;
    };
    if (value.IsArray()) {
        out += '[';
        for (const Json& item : value.Items()) {
            Write(item, out);
            out += ',';
        }
        close(value.Items().empty(), ']');
    } else if (value.IsObject()) {
        out += '{';
        for (const auto& [name, member] : value.Members()) {
            WriteString(name, out);
            out += ':';
            Write(member, out);
            out += ',';
        }
        close(value.Members().empty(), '}');
    } else if (value.IsString()) {
        WriteString(value.AsString(), out);
    } else if (value.IsInteger()) {
        // Must be tested before IsNumber, which is true for integers as well.
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        // The library writes 2.0 as "2.0", so it is read back as a double, and writes infinities
        // and NaN as null.
        out += nlohmann::json(value.AsDouble()).dump();
    } else {
        out += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
    }
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : mValue(value) {}
Json::Json(std::int64_t value) : mValue(value) {}
Json::Json(double value) : mValue(value) {}
// Widening 0.1f directly would give 0.10000000149011612. Its shortest text, "0.1", is parsed as a
// double instead; the direct widening is used if that parse gives nothing.
Json::Json(float value) : mValue(text::ParseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(std::string value) : mValue(std::move(value)) {}
Json::Json(Array items) : mValue(std::move(items)) {}
Json::Json(Object members) : mValue(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Json::Dump() const {
    std::string out;
    Write(*this, out);
    return out;
}

template <class T>
const T& Json::As(const char* kind) const {
    // Indexed by the variant's index, so the order must match the alternatives of mValue.
    static constexpr const char* kKinds[] = {"null", "a boolean", "a number", "a number",
                                             "text", "a list",    "an object"};
    if (const T* value = std::get_if<T>(&mValue))
        return *value;
    throw JsonError(fmt::format("expected {}, found {}", kind, kKinds[mValue.index()]));
}

bool Json::AsBool() const {
    return As<bool>("a boolean");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        throw JsonError(fmt::format("{} is out of range", value));
    return int(value);
}

std::int64_t Json::AsInt64() const {
    constexpr double kLargestExact = 0x1p53;
    // A double counts as whole if it has no fraction and lies within 2^53, beyond which
    // neighbouring integers share a double. So 3.0 gives 3, while 3.5 falls through to As and
    // throws.
    const double* real = std::get_if<double>(&mValue);
    if (real && std::trunc(*real) == *real && std::abs(*real) <= kLargestExact)
        return std::int64_t(*real);
    return As<std::int64_t>("a whole number");
}

double Json::AsDouble() const {
    return IsInteger() ? double(AsInt64()) : As<double>("a number");
}

const std::string& Json::AsString() const {
    return As<std::string>("text");
}

const Json::Array& Json::Items() const {
    return As<Array>("a list");
}

const Json::Object& Json::Members() const {
    return As<Object>("an object");
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject())
        return nullptr;
    // A linear search that returns the first match. The pointer lasts until the members are next
    // changed.
    const auto found = std::ranges::find(Members(), name, &Object::value_type::first);
    return found == Members().end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null serves each miss, so the reference stays valid and lookups can be chained:
    // json["a"]["b"] is null when "a" is missing.
    static const Json kNull;
    const Json* member = Find(name);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull())
        mValue = Object();
    // A replaced member keeps its place in the order. On a value that is neither null nor an
    // object, Find gives nothing and Members throws.
    if (const Json* member = Find(name))
        const_cast<Json&>(*member) = std::move(value);
    else
        const_cast<Object&>(Members()).emplace_back(name, std::move(value));
    return *this;
}

Json& Json::Append(Json item) {
    if (IsNull())
        mValue = Array();
    const_cast<Array&>(Items()).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Just the mixed case goes through doubles, so 1 equals 1.0. Two integers are compared exactly
    // below, without rounding above 2^53.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    // Members are matched as pairs of name and value, and nested values come back to this
    // operator. Arrays are compared in order.
    if (IsObject() && other.IsObject())
        return std::ranges::is_permutation(Members(), other.Members());
    return mValue == other.mValue;
}

} // namespace vexa
