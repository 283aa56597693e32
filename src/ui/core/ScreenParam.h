#pragma once

#include <any>
#include <string>
#include <type_traits>

namespace vexa {

/// The argument that a screen is opened with: nothing, or a copy of any value. It is read as exactly the type it was
/// given as, and all text as std::string.
class ScreenParam {
public:
    ScreenParam() = default;
    ScreenParam(std::nullptr_t) {}
    ScreenParam(const char* text) : mValue(std::string(text)) {}
    ScreenParam(std::string_view text) : mValue(std::string(text)) {}
    template <class T>
    ScreenParam(T value) requires(!std::is_same_v<T, ScreenParam>) : mValue(std::move(value)) {}

    bool IsSet() const { return mValue.has_value(); }
    /// None when it holds nothing, or something else.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&mValue);
    }
    template <class T>
    T Or(T fallback) const {
        return As<T>() ? *As<T>() : fallback;
    }

private:
    std::any mValue;
};

} // namespace vexa
