/*
 * Reads typed members out of a request's JSON object, and turns whatever does not fit into a
 * BadRequest refusal that names the member. The checks run from the kind of a value to its size or
 * range, so a value is read only once its kind is known.
 */
#include "backend/Body.h"

#include <algorithm>

#include "backend/Refusal.h"

namespace vexa::backend {
namespace {

void Require(bool holds, std::string_view name) {
    if (!holds)
        throw Refusal(Code::BadRequest, std::string(name) + " is missing or malformed");
}

} // namespace

Body::Body(Json object) : mObject(std::move(object)) {
    Require(mObject.IsObject(), "an object");
}

// The result refers into `mObject`, so it must not outlive this body. `maxLength` counts bytes,
// not characters.
const std::string& Body::Text(std::string_view name, size_t maxLength) const {
    const Json& value = mObject[name];
    // PostgreSQL would end the text at a NUL, so that two texts would be taken for one.
    Require(value.IsString() && !value.AsString().empty() && value.AsString().size() <= maxLength &&
                value.AsString().find('\0') == std::string::npos,
            name);
    return value.AsString();
}

std::string Body::OptionalText(std::string_view name, size_t maxLength) const {
    // An empty text is answered here because `Text` would refuse it; a value of another kind, such
    // as a number, still goes on to `Text` and is refused.
    return !Has(name) || mObject[name] == Json("") ? "" : Text(name, maxLength);
}

std::int64_t Body::Number(std::string_view name, std::int64_t least, std::int64_t most) const {
    const Json& value = mObject[name];
    Require(value.IsInteger() && value.AsInt64() >= least && value.AsInt64() <= most, name);
    return value.AsInt64();
}

Json::Array Body::List(std::string_view name, size_t maxItems) const {
    if (!Has(name))
        return {};
    Require(mObject[name].IsArray() && mObject[name].Items().size() <= maxItems, name);
    return mObject[name].Items();
}

Json::Array Body::NumberList(std::string_view name, size_t maxItems, std::int64_t least, std::int64_t most) const {
    Json::Array items = List(name, maxItems);
    // One bad item refuses the whole list: with a range of 0 to 100, [5, 101] fails. An empty list
    // passes.
    Require(std::ranges::all_of(items,
                                [&](const Json& item) {
                                    return item.IsInteger() && item.AsInt64() >= least && item.AsInt64() <= most;
                                }),
            name);
    return items;
}

} // namespace vexa::backend
