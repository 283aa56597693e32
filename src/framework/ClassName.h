#pragma once

#include <string>
#include <typeinfo>

namespace vexa {

/// A type's name as it is written in our code. For log lines only: nothing is looked up by it.
std::string ClassName(const std::type_info& type);

} // namespace vexa
