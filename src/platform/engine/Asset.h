#pragma once

namespace vexa {

/// The base of everything that is loaded from a bundle. Assets are shared, and told apart with `dynamic_pointer_cast`.
class Asset {
public:
    virtual ~Asset() = default;
};

} // namespace vexa
