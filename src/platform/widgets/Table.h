#pragma once

#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Widget.h"

namespace vexa {

/// Stacks children of different sizes, measuring each with its active descendants. A column is as wide as its widest
/// child and a line as tall as its tallest; each child is centred in its cell.
class Table final : public LayoutGroup {
public:
    Table() : LayoutGroup(1) {}

    /// The gaps between columns and between lines.
    Vec2 Spacing() const { return mSpacing; }

    void Describe(Fields& fields) override;

private:
    void Arrange(const std::vector<SceneObject*>& items, size_t columns) const override;

    Vec2 mSpacing{};
    bool mUpward = false;
    /// Which point of the whole lies on the object's origin; by default the middle of the edge where it begins.
    std::optional<PivotPoint> mOrigin;
};

} // namespace vexa
