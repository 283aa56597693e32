/*
 * Folds the dotted version into one number, two decimal digits a part, so parts after the first
 * must stay below 100.
 */
#include "app/Version.h"

#include "platform/base/Text.h"

namespace vexa {

std::string_view VersionName() {
    return VEXA_VERSION;
}

int VersionCode() {
    int code = 0;
    for (const std::string& part : text::Split(VersionName(), '.'))
        code = code * 100 + text::ParseInt(part).value_or(0);
    return code;
}

} // namespace vexa
