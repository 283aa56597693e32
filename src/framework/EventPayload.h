#pragma once

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/EventArgs.h"

namespace vexa {

/// A value at the end of a payload that a sender may leave out.
template <class T>
struct Optional {};

namespace payload {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<Optional<T>> : std::true_type {};

template <class T>
struct Unwrapped {
    using type = T;
};
template <class T>
struct Unwrapped<Optional<T>> {
    using type = T;
};

} // namespace payload

/// The values an event is sent with, in order.
template <class... Values>
struct Carries {
private:
    template <class T>
    static constexpr bool kOptional = payload::IsOptional<T>::value;

    static constexpr bool OptionalsLast() {
        const bool optional[] = {false, kOptional<Values>...};
        for (std::size_t i = 1; i + 1 < std::size(optional); ++i)
            if (optional[i] && !optional[i + 1])
                return false;
        return true;
    }

public:
    /// An event of one form only; see OneOf.
    static constexpr int kForms = 1;
    template <int form>
    using Form = Carries;

    static constexpr int kCount = sizeof...(Values);
    static constexpr int kRequired = (0 + ... + (kOptional<Values> ? 0 : 1));
    static_assert(OptionalsLast(), "only values at the end may be left out");

    /// The declared type of the value at `index`.
    template <int index>
    using Value = typename payload::Unwrapped<std::tuple_element_t<index, std::tuple<Values...>>>::type;

    /// Whether a sender may send these. Text of any kind travels as std::string; everything else as exactly the
    /// declared type, so that a float does not slip in for an int.
    template <class... Sent>
    static constexpr bool Accepts() {
        if constexpr (sizeof...(Sent) < kRequired || sizeof...(Sent) > kCount)
            return false;
        else
            return AcceptsEach<Sent...>(std::index_sequence_for<Sent...>{});
    }

    /// Whether `args` hold what this declares, as a listener will read them.
    static bool Holds(const EventArgs& args) {
        if (args.Size() < kRequired || args.Size() > kCount)
            return false;
        return HoldsEach(args, std::make_index_sequence<kCount>{});
    }

private:
    template <class... Sent, std::size_t... index>
    static constexpr bool AcceptsEach(std::index_sequence<index...>) {
        return (SendsAs<Sent, Value<index>>() && ...);
    }
    template <std::size_t... index>
    static bool HoldsEach(const EventArgs& args, std::index_sequence<index...>) {
        return ((static_cast<int>(index) >= args.Size() || args.Is<Value<index>>(index)) && ...);
    }

    template <class Sent, class Declared>
    static constexpr bool SendsAs() {
        using Plain = std::remove_cvref_t<Sent>;
        if constexpr (std::is_same_v<Declared, std::string>)
            return std::is_convertible_v<const Sent&, std::string_view>;
        else
            return std::is_same_v<Plain, Declared>;
    }
};

/// For an event that carries one thing to one listener and another to another; a listener reads it as one form.
template <class... Forms>
struct OneOf {
    static constexpr int kForms = sizeof...(Forms);
    template <int form>
    using Form = std::tuple_element_t<form, std::tuple<Forms...>>;

    template <class... Sent>
    static constexpr bool Accepts() {
        return (Forms::template Accepts<Sent...>() || ...);
    }
};

/// What an event carries. Each enumeration's header specialises it, beside the enumeration, for every event that is
/// sent with values; any other event carries nothing. A listener that takes `const EventValues<Event>&` reads them as
/// declared.
template <auto kEvent>
struct Payload : Carries<> {};

/// How many events an enumeration holds, written beside it, so that a send whose event is only known at run time can be
/// checked against the table.
template <class Evt>
inline constexpr int kEventCount = 0;

namespace payload {

template <class Evt, class... Sent, int... event>
constexpr std::array<bool, sizeof...(event)> Accepting(std::integer_sequence<int, event...>) {
    return {Payload<static_cast<Evt>(event)>::template Accepts<Sent...>()...};
}

} // namespace payload

/// Which events of `Evt` may be sent with these values, by event number.
template <class Evt, class... Sent>
inline constexpr std::array<bool, kEventCount<Evt>>
    kEventsAccepting = payload::Accepting<Evt, Sent...>(std::make_integer_sequence<int, kEventCount<Evt>>{});

template <class Evt, class... Sent>
constexpr bool AnyEventAccepts() {
    for (const bool accepts : kEventsAccepting<Evt, Sent...>)
        if (accepts)
            return true;
    return false;
}

/// Logs a send that carries what its event does not declare.
void ReportWrongPayload(const std::type_info& family, int event);
/// Throws std::invalid_argument for a listener that was given what its event does not declare.
[[noreturn]] void ThrowWrongPayload(const std::type_info& family, int event);

/// The values of one event, as its payload (or the payload's form `kForm`) declares them. It is made from the event's
/// arguments when a listener is called, and fails there, before the listener runs, if they are not what the event
/// carries.
template <auto kEvent, int kForm = 0>
class EventValues {
    using Declared = typename Payload<kEvent>::template Form<kForm>;

public:
    /// Not explicit, so that a method taking EventValues binds wherever one taking EventArgs does.
    EventValues(const EventArgs& args) : mArgs(args) { // NOLINT(google-explicit-constructor)
        if (!Declared::Holds(args))
            Mismatch();
    }

    /// A value the event always carries.
    template <int index>
    const auto& Get() const requires(index >= 0 && index < Declared::kRequired) {
        return *Address<index>();
    }

    /// A value the sender may have left out; null then. For an event without such a value the requirement never holds,
    /// which is the point: there is nothing to find.
    template <int index>
    // NOLINTNEXTLINE(misc-redundant-expression)
    const auto* Find() const requires(index >= Declared::kRequired && index < Declared::kCount) {
        return index < mArgs.Size() ? Address<index>() : nullptr;
    }

private:
    template <int index>
    const typename Declared::template Value<index>* Address() const {
        return &mArgs.Get<typename Declared::template Value<index>>(index);
    }

    [[noreturn]] static void Mismatch() { ThrowWrongPayload(typeid(kEvent), static_cast<int>(kEvent)); }

    const EventArgs& mArgs;
};

} // namespace vexa
