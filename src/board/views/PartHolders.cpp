/*
 * Ties three marker components to their template fields; a cell's parts are matched to names by
 * index.
 */
#include "board/views/PartHolders.h"

namespace vexa {

VEXA_COMPONENT(CellComp);
VEXA_COMPONENT(BulletComp);
VEXA_COMPONENT(BallInfo);

void CellComp::Describe(Fields& fields) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        fields.OptionalPart(kPartIds[i], parts[i]);
}

} // namespace vexa
