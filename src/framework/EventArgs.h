#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace vexa {

/// The values sent with an event, read by position. It only points at the sender's values, so it costs no allocation
/// and must not be kept beyond the callback. A value is read as exactly the type it was sent as, and all text as
/// std::string; anything else throws std::invalid_argument. The game's listeners read it through EventValues, which
/// knows what each event carries.
class EventArgs {
public:
    struct Value {
        const void* address;
        const std::type_info* type;
    };

    EventArgs() = default;
    explicit EventArgs(std::span<const Value> values) : mValues(values) {}

    /// Calls `use` with the values as EventArgs.
    template <class Use, class... Values>
    static void With(Use&& use, const Values&... values) {
        [&](const auto&... carried) {
            const std::array<Value, sizeof...(Values)> list{Value{&carried, &typeid(carried)}...};
            use(EventArgs(list));
        }(Carry(values)...);
    }

    int Size() const { return static_cast<int>(mValues.size()); }

    template <class T>
    bool Is(int index) const {
        return index >= 0 && index < Size() && *mValues[index].type == typeid(T);
    }

    template <class T>
    const T& Get(int index) const {
        if (!Is<T>(index))
            ThrowMismatch(index, typeid(T));
        return *static_cast<const T*>(mValues[index].address);
    }

    /// For a value at the end that a sender may leave out.
    template <class T>
    T GetOr(int index, T fallback) const {
        return index < Size() ? Get<T>(index) : fallback;
    }

private:
    /// Text and plain values are copied, so that every listener sees the same ones whatever the others do to the
    /// sender.
    template <class T>
    static decltype(auto) Carry(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(value);
        else if constexpr (std::is_trivially_copyable_v<T>)
            return T(value);
        else
            return value;
    }

    [[noreturn]] void ThrowMismatch(int index, const std::type_info& wanted) const;

    std::span<const Value> mValues;
};

} // namespace vexa
