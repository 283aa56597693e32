/*
 * Counts cells from the bottom left, then shifts and scales them into positions.
 */
#include "platform/widgets/Grid.h"

namespace vexa {

VEXA_COMPONENT(Grid);

void Grid::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Attribute("cell", mCell).Attribute("origin", mOrigin).Attribute("centerLastLine", mCentersLastLine);
}

void Grid::Arrange(const std::vector<SceneObject*>& items, size_t columns) const {
    const size_t lastLine = (items.size() - 1) / columns;
    const Vec2 origin = Vec2(columns - 1, lastLine) * mOrigin.fraction;
    const float emptyCells = float((lastLine + 1) * columns - items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Five items in 3 columns give lastLine 1 and one empty cell: item 0 gets cell (0, 1),
        // item 3 gets (0, 0), or (0.5, 0) when centred.
        Vec2 cell(i % columns, lastLine - i / columns);
        if (mCentersLastLine && cell.y == 0)
            cell.x += emptyCells / 2;
        items[i]->SetLocalPosition((cell - origin) * mCell);
    }
}

} // namespace vexa
