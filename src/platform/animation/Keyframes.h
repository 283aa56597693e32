#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/animation/Ease.h"
#include "platform/engine/Attribute.h"

namespace vexa {

/// A key as a template writes it, its value still unread.
struct KeyText {
    float time = 0;
    std::string value;
    Ease ease = Ease::Linear;
};

/// Reads "time: value [ease], ..." with times that never fall; none when the text is anything else.
std::optional<std::vector<KeyText>> SplitKeys(std::string_view text);

/// A value that changes over time, given by keys: "0: 0.6, 0.25: 1 outBack". A key's ease shapes the stretch that
/// leads up to it. The first value holds before the first key, and the last one after the last.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : mKeys(keys) {}

    bool IsEmpty() const { return mKeys.empty(); }
    float Length() const { return IsEmpty() ? 0 : mKeys.back().time; }

    /// Not for an empty one.
    T At(float time) const {
        const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
        if (next == mKeys.begin())
            return next->value;
        const Key& last = *(next - 1);
        if constexpr (!std::is_same_v<T, bool>) {
            if (next != mKeys.end())
                return Lerp(last.value, next->value,
                            ApplyEase(next->ease, (time - last.time) / (next->time - last.time)));
        }
        return last.value;
    }

    friend bool ParseAttribute(std::string_view text, Keyframes& frames) {
        const auto keys = SplitKeys(text);
        frames.mKeys.clear();
        return keys && std::ranges::all_of(*keys, [&frames](const KeyText& key) {
                   return ParseAttribute(key.value, frames.mKeys.emplace_back(Key{key.time, {}, key.ease}).value);
               });
    }

private:
    std::vector<Key> mKeys;
};

} // namespace vexa
