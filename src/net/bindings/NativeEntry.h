#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vexa {

/// The address of a function of a native library. Throws std::runtime_error, naming the entry, when either is missing.
void* FindNativeEntry(const char* library, const char* entry);

/// A text argument of a native call: a terminated copy that lasts as long as the call, or a null pointer for none.
class NativeText {
public:
    NativeText(const char* text) : mText(text ? std::optional<std::string>(text) : std::nullopt) {}
    NativeText(std::string text) : mText(std::move(text)) {}
    NativeText(std::string_view text) : mText(text) {}
    operator const char*() const { return mText ? mText->c_str() : nullptr; }

private:
    std::optional<std::string> mText;
};

/// A text that native code hands to a callback.
inline std::string FromNative(const char* text) {
    return text ? text : "";
}

/// A function of a native library, looked up by name when it is first called. Its type comes from the library's C
/// header, so the compiler checks every call although nothing links the library.
template <class Signature>
class NativeEntry;

template <class Result, class... Args>
class NativeEntry<Result(Args...)> {
public:
    constexpr NativeEntry(const char* library, const char* name) : mLibrary(library), mName(name) {}

    Result operator()(std::conditional_t<std::is_same_v<Args, const char*>, const NativeText&, Args>... args) const {
        if (!mAddress)
            mAddress = FindNativeEntry(mLibrary, mName);
        return reinterpret_cast<Result (*)(Args...)>(mAddress.load())(args...);
    }

private:
    const char* mLibrary;
    const char* mName;
    mutable std::atomic<void*> mAddress = nullptr;
};

/// Declares the entry of that name, in the library that the surrounding scope calls `Dll`. The argument is a name,
/// which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VEXA_NATIVE_ENTRY(name)                                                                                        \
    static inline const NativeEntry<decltype(::name)> name {                                                           \
        Dll, #name                                                                                                     \
    }
// NOLINTEND(bugprone-macro-parentheses)

/// The block in which a binding hands its callbacks to a library, which copies them.
template <class Callbacks>
struct NativeCallbackTable {
    static constexpr int MemorySize = 1024;

    Callbacks callbacks;
    char unused[MemorySize - sizeof(Callbacks)] = {};
};

} // namespace vexa
