#pragma once

#include <limits>

#include "platform/base/Json.h"

namespace vexa::backend {

/// The JSON object that a request carries. Every reader refuses the request unless the member is as it asks.
class Body {
public:
    static constexpr size_t kNameLength = 200;
    static constexpr size_t kAnyLength = std::numeric_limits<size_t>::max();
    static constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
    static constexpr std::int64_t kTimeMax = std::int64_t(1) << 53;

    explicit Body(Json object);

    std::string Dump() const { return mObject.Dump(); }
    bool Has(std::string_view name) const { return !mObject[name].IsNull(); }
    /// A text that is not empty, and holds no NUL.
    const std::string& Text(std::string_view name, size_t maxLength = kNameLength) const;
    /// A text that may also be empty, null or absent.
    std::string OptionalText(std::string_view name, size_t maxLength = kNameLength) const;
    std::int64_t Number(std::string_view name, std::int64_t least = 0, std::int64_t most = kIntMax) const;
    /// Null or absent reads as empty.
    Json::Array List(std::string_view name, size_t maxItems) const;
    Json::Array NumberList(std::string_view name, size_t maxItems, std::int64_t least = 0,
                           std::int64_t most = kIntMax) const;

private:
    Json mObject;
};

} // namespace vexa::backend
