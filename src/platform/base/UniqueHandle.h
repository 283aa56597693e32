#pragma once

#include <memory>

namespace vexa {

template <auto Release>
struct HandleDeleter {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns an object of a C library and gives it back through that library's own function.
template <class T, auto Release>
using UniqueHandle = std::unique_ptr<T, HandleDeleter<Release>>;

} // namespace vexa
