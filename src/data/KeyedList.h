#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The record keeps its collections as lists, in order of first receipt, whose entries carry their own ids.

namespace vexa {

/// The first entry whose `key` member holds that id, or null.
template <class List, class Item>
auto* FindByKey(List& list, std::string Item::*key, std::string_view id) {
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

/// The first entry with that id, appended if there is none.
template <class Item>
Item& FindOrAppend(std::vector<Item>& list, std::string Item::*key, std::string_view id) {
    if (Item* found = FindByKey(list, key, id))
        return *found;
    Item item;
    item.*key = id;
    return list.emplace_back(std::move(item));
}

} // namespace vexa
