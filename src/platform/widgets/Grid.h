#pragma once

#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Widget.h"

namespace vexa {

/// Puts its children on the centres of equal cells, left to right, the first line on top.
class Grid final : public LayoutGroup {
public:
    Grid() : LayoutGroup(0) {}

    Vec2 CellSize() const { return mCell; }
    void SetCellSize(Vec2 size) { mCell = size; }
    void SetCellWidth(float width) { mCell.x = width; }

    void Describe(Fields& fields) override;

private:
    void Arrange(const std::vector<SceneObject*>& items, size_t columns) const override;

    Vec2 mCell{200, 200};
    /// Which point of the block of cell centres lies on the object's origin; by default the first cell.
    PivotPoint mOrigin{{0, 1}};
    bool mCentersLastLine = false;
};

} // namespace vexa
