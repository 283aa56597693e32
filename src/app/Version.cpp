#include "app/Version.h"

namespace vexa {

std::string_view VersionName() {
    return VEXA_VERSION;
}

} // namespace vexa
