/*
 * Draws the starting rows of a level as a grid of small sprites. Draw reuses the cells it has,
 * copies more from the template when they run short, lays them out and passes each brick to
 * SetBlockState, which picks sprite, size and turn from the preview facts of the block type.
 * OnCreate has to put the template into the list before the first Draw. ReadLevel answers null for
 * a level it cannot supply, and Draw accepts that null.
 */
#include "ui/battle/preview/LevelMiniature.h"

#include "board/BoardCells.h"
#include "board/GameHelp.h"
#include "config/LevelData.h"
#include "framework/Debuger.h"
#include "game/LevelDataManager.h"
#include "platform/animation/Tween.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(LevelMiniature);

namespace {

constexpr float kRotorHeight = 17;
constexpr float kRotorTurnSeconds = 1.5f;

constexpr int kColours = 7;

std::optional<std::string> ByColour(std::span<const char* const> names, int colour) {
    // A colour without a name yields no sprite instead of a read outside the table.
    if (colour < 0 || colour >= std::ssize(names))
        return std::nullopt;
    return names[colour];
}

std::optional<std::string> ByDirection(DirctionType dir, std::span<const char* const> names) {
    // Reads four names unchecked, so the span has to hold at least four; a null name means no
    // sprite for that direction.
    const char* name = ByReach<const char*>{names[0], names[1], names[2], names[3]}[dir];
    return name ? std::optional<std::string>(name) : std::nullopt;
}

bool IsCornerTriangle(DirctionType dir) {
    return dir == DirctionType::LD || dir == DirctionType::LU || dir == DirctionType::RU || dir == DirctionType::RD;
}

bool IsSideTriangle(DirctionType dir) {
    return dir == DirctionType::L || dir == DirctionType::U || dir == DirctionType::R || dir == DirctionType::D;
}

// The names come in two runs, seven for corner triangles and then those for side triangles. Colour
// 2 is entry 2 for a corner and entry 9 for a side.
std::optional<std::string> BySlope(const BlockData& data, std::span<const char* const> names) {
    if (IsCornerTriangle(data.mDirType))
        return ByColour(names.first(kColours), data.color);
    if (IsSideTriangle(data.mDirType))
        return ByColour(names.subspan(kColours), data.color);
    return std::nullopt;
}

// LU and D are left as drawn; the other corners and U are mirrored from them, and L and R are
// turned.
void Orient(Sprite& cell, DirctionType dir) {
    switch (dir) {
    case DirctionType::LD:
    case DirctionType::U:
        return cell.SetFlip(Flip::Vertical);
    case DirctionType::L:
        // The pivot moves to the centre before the turn; turned about its bottom-left corner, the
        // sprite would swing out of its cell.
        cell.SetPivot(Widget::kPivotCenter);
        return cell.Object().SetLocalAngle(-90);
    case DirctionType::RU:
        return cell.SetFlip(Flip::Horizontal);
    case DirctionType::R:
        cell.SetPivot(Widget::kPivotCenter);
        return cell.Object().SetLocalAngle(90);
    case DirctionType::RD:
        return cell.SetFlip(Flip::Both);
    default:
        return;
    }
}

} // namespace

std::optional<std::string> LevelMiniature::GetSpriteName(const BlockData& data) {
    const PreviewLook& look = FactsOf(data.mBlockType).preview;
    if (look.fit == PreviewLook::Fit::Unseen)
        return std::nullopt;
    switch (look.pick) {
    case PreviewLook::Pick::One:
        return look.sprite;
    case PreviewLook::Pick::ByColour:
        return ByColour(look.sprites, data.color);
    case PreviewLook::Pick::ByReach:
        return ByDirection(data.mDirType, look.sprites);
    case PreviewLook::Pick::BySlope:
        return BySlope(data, look.sprites);
    }
    return std::nullopt;
}

std::shared_ptr<LevelData> LevelMiniature::ReadLevel(int level) {
    const std::string path = LevelDataManager::GetFullPath(level);
    // The extension is added for this test alone; ReadLevelFile gets the bare path.
    if (!AssetLibrary::Get().Has(path + ".txt"))
        return nullptr; // past the last level
    try {
        return LevelDataManager::ReadLevelFile(path);
    } catch (const std::exception& error) {
        // A file that cannot be read ends like a missing one, with null, but leaves a warning in
        // the log.
        Log::Warning("Level {} has no level file: {}", level, error.what());
        return nullptr;
    }
}

void LevelMiniature::Describe(Fields& fields) {
    fields.Part("brick", m_Item).Part("cells", m_Grid);
}

void LevelMiniature::OnCreate() {
    // The template is cell 0 and gets drawn on like the others, so a board of 99 cells needs 98
    // copies.
    m_BrikList.push_back(m_Item);
}

Sprite* LevelMiniature::Cell(size_t index) const {
    return index < m_BrikList.size() ? m_BrikList[index].Get() : nullptr;
}

bool LevelMiniature::Draw(const LevelData* levelData) {
    // Comes before the early return, so that a level without a file does not leave the previous
    // drawing on screen.
    for (Sprite* cell : m_BrikList)
        cell->SetActive(false);
    const int columns = levelData ? levelData->GridX() : 0;
    if (columns <= 0)
        return false;

    // Whole-number division: 9 columns give cells of 70, while 11 give 57 and leave 3 of the 630
    // unused.
    const int cellSize = kMiniatureWidth / columns;
    const float size = static_cast<float>(cellSize);
    m_Item->SetSize({size, size});
    const size_t cells = static_cast<size_t>(levelData->mRow) * levelData->mColumn;
    // The list grows but never shrinks; cells left over from a larger board stay hidden.
    while (m_BrikList.size() < cells)
        m_BrikList.push_back(Copy<Sprite>(&m_Grid->Object(), &m_Item->Object()));
    // Icons of an earlier drawing were centred on their cells: lay every cell out again from its bottom-left
    // corner, or each re-show would move them further.
    for (Sprite* cell : m_BrikList) {
        cell->SetActive(true);
        cell->SetPivot({0, 0});
    }
    m_Grid->SetColumns(levelData->mColumn);
    m_Grid->SetCellSize({size, size});
    // The top line of the board is at the top of the window; the rows below that the window has no room for
    // hold no bricks at the start.
    m_Grid->Object().SetLocalPosition({-size * levelData->mColumn / 2, mWindowHeight / 2 - size});
    m_Grid->Reposition();
    // The cells were shown for the layout only; SetBlockState turns on those that have something
    // to show.
    for (Sprite* cell : m_BrikList)
        cell->SetActive(false);

    const int count = levelData->GridY();
    // Capped by the rows in the file, or the index count - 1 - i below would fall under zero.
    const int rows = std::min(levelData->mStartRow, count);
    for (int i = 0; i < rows; ++i) {
        const BlockRow& row = levelData->mBlockDatas[count - 1 - i];
        for (int j = 0; j < levelData->mColumn && j < std::ssize(row); ++j) {
            const size_t index = static_cast<size_t>(rows - i) * levelData->mColumn + j;
            // A brick on a line beyond the cells made for the board is dropped, as is an empty
            // place.
            if (index < m_BrikList.size() && row[j])
                SetBlockState(*row[j], *m_BrikList[index], size);
        }
    }
    return true;
}

void LevelMiniature::SetBlockState(const BlockData& data, Sprite& cell, float cellSize) const {
    // A reused cell may still carry the endless turn of an earlier rotor, which would go on
    // spinning the new picture.
    Tween::StopAll(cell.Object());
    cell.Object().SetLocalAngle(0);
    cell.SetFlip(Flip::None);
    cell.SetPivot({0, 0});
    cell.SetSize({cellSize, cellSize});

    const PreviewLook::Fit fit = FactsOf(data.mBlockType).preview.fit;
    const std::optional<std::string> name = GetSpriteName(data);
    // A stored size of 0 counts as one cell. A brick of 2 by 1 in cells of 70 becomes 140 by 70.
    const Vec2 span{static_cast<float>(std::max(1, data.size_x)), static_cast<float>(std::max(1, data.size_y))};
    if (fit == PreviewLook::Fit::Tile || fit == PreviewLook::Fit::Slope) {
        cell.SetActive(true);
        cell.SetSpriteName(name.value_or(""));
        if (fit == PreviewLook::Fit::Slope)
            Orient(cell, data.mDirType);
        cell.SetSize(cell.Size() * span);
        return;
    }
    // The cell is still hidden from Draw, so leaving here shows nothing.
    if (!name)
        return;
    cell.SetActive(true);
    cell.SetSpriteName(*name);
    // Moving the pivot keeps the rectangle where it is, so the icon's origin is now the cell's centre.
    cell.SetPivot(Widget::kPivotCenter);
    cell.SetNativeSize();
    // Each side is capped on its own and small icons are not enlarged: in a cell of 70, an icon of
    // 100 by 50 becomes 70 by 50.
    cell.SetSize(glm::min(cell.Size(), Vec2(cellSize)));
    if (fit == PreviewLook::Fit::Rotor) {
        cell.SetSize({cell.Width(), kRotorHeight});
        // Rotate types other than Anticlockwise turn clockwise. A full turn ends at the angle it
        // began with, so the loop has no visible jump.
        const float turn = data.mRotateType == RotateType::Anticlockwise ? 360.f : -360.f;
        Tween::Rotate(cell.Object(), turn, kRotorTurnSeconds).Loop();
    }
}

} // namespace vexa
