#pragma once

#include <string>

#include "platform/base/JsonFields.h"

namespace vexa {

/// One line of an award: so many of one item.
struct AwardItem {
    std::string propId;
    int propNum = 0;

    void Fields(JsonFields& field) { field("propId", propId)("propNum", propNum); }
    bool operator==(const AwardItem&) const = default;
};

} // namespace vexa
