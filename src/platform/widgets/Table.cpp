/*
 * Arranges children in a grid in two passes: the first measures each child to size the columns and
 * lines, the second moves each child's centre onto that of its cell.
 */
#include "platform/widgets/Table.h"

#include "platform/widgets/Bounds.h"

namespace vexa {

VEXA_COMPONENT(Table);

namespace {

/// Lengths laid end to end from 0, with gaps between.
struct Run {
    Run(const std::vector<float>& lengths, float gap) {
        for (const float length : lengths) {
            // Lengths 10 and 20 with a gap of 4 give centres 5 and 24 and, once the last gap is
            // taken off, a total of 34.
            centres.push_back(total + length / 2);
            total += length + gap;
        }
        total -= gap;
    }

    std::vector<float> centres;
    float total = 0;
};

} // namespace

void Table::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Attribute("spacing", mSpacing).Attribute("upward", mUpward).Attribute("origin", mOrigin);
}

void Table::Arrange(const std::vector<SceneObject*>& items, size_t columns) const {
    std::vector<Rect> bounds;
    std::vector<float> widths(columns);
    // Rounds up, so 7 items in 3 columns make 3 lines. `columns` must not be 0.
    std::vector<float> heights((items.size() + columns - 1) / columns);
    for (size_t i = 0; i < items.size(); ++i) {
        // Measured at position zero, the bounds are relative to the child's own origin, which lets
        // the second pass subtract their centre.
        items[i]->SetLocalPosition({});
        const Vec2 size = bounds.emplace_back(BoundsInParent(*items[i]).value_or(Rect{})).Size();
        widths[i % columns] = std::max(widths[i % columns], size.x);
        heights[i / columns] = std::max(heights[i / columns], size.y);
    }

    const Run across(widths, mSpacing.x);
    const Run along(heights, mSpacing.y);
    const Vec2 origin = Vec2(across.total, along.total) * (mOrigin ? mOrigin->fraction : Vec2(0.5f, mUpward ? 0 : 1));
    for (size_t i = 0; i < items.size(); ++i) {
        const float fromStart = along.centres[i / columns];
        // Positions count upwards, so a table that runs downwards measures its lines back from the
        // total.
        const Vec2 centre(across.centres[i % columns], mUpward ? fromStart : along.total - fromStart);
        items[i]->SetLocalPosition(centre - origin - bounds[i].Center());
    }
}

} // namespace vexa
