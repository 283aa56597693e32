/*
 * Gives each layer name a small index in one shared list, which grows as new names are used, so
 * that a mask can hold a layer as one bit.
 */
#include "platform/engine/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace vexa {
namespace {

constexpr size_t kMaxLayers = 32;

std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    mIndex = std::uint8_t(std::ranges::find(Names(), name) - Names().begin());
    // An unknown name gets the list's size as its index, so only a 33rd name fails; indices 0 to
    // 31 fit the mask's 32 bits.
    if (mIndex == kMaxLayers)
        throw std::length_error("too many layers");
    if (mIndex == Names().size())
        Names().emplace_back(name);
}

std::string_view Layer::Name() const {
    return Names()[mIndex];
}

LayerMask::LayerMask(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        mBits |= Layer(name).Bit();
}

} // namespace vexa
