#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

/// Helpers for what crosses the C interface.
namespace vexa::native {

inline constexpr int kOk = 0;
inline constexpr int kFailed = -1;

inline int Status(bool succeeded) {
    return succeeded ? kOk : kFailed;
}

inline std::string Text(const char* text) {
    return text ? text : "";
}

inline std::string_view Bytes(const void* bytes, long length) {
    return bytes && length > 0 ? std::string_view(static_cast<const char*>(bytes), length) : std::string_view();
}

/// Copies a text and a terminator to a buffer with room for `capacity` characters and that terminator.
inline bool CopyText(const std::string& text, char* buffer, int capacity) {
    if (!buffer || capacity < 0 || text.size() > size_t(capacity))
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

/// The callbacks at the start of a table; none when the table is too small for them.
template <class Callbacks>
std::optional<Callbacks> ReadCallbacks(const void* table, int size) {
    if (!table || size < int(sizeof(Callbacks)))
        return std::nullopt;
    Callbacks callbacks;
    std::memcpy(&callbacks, table, sizeof callbacks);
    return callbacks;
}

} // namespace vexa::native
