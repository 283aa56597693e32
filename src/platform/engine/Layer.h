#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vexa {

/// A named group of scene objects, by which cameras, casts and taps choose what they see. Naming one looks it up, so
/// code that runs every frame keeps it in a constant.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    std::uint32_t Bit() const { return 1u << mIndex; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t mIndex = 0;
};

/// A set of layers.
class LayerMask {
public:
    /// No layer.
    LayerMask() = default;
    LayerMask(Layer layer) : mBits(layer.Bit()) {}
    LayerMask(std::initializer_list<std::string_view> names);
    static LayerMask All() { return ~LayerMask(); }

    bool Has(Layer layer) const { return (mBits & layer.Bit()) != 0; }
    LayerMask operator|(LayerMask other) const { return FromBits(mBits | other.mBits); }
    LayerMask operator~() const { return FromBits(~mBits); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.mBits = bits;
        return mask;
    }

    std::uint32_t mBits = 0;
};

} // namespace vexa
