#include "ui/battle/preview/LevelMiniature.h"

#include "board/BoardCells.h"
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

/// By colour, 0 to 6.
constexpr const char* kSquares[] = {"Preview_Bricks",  "Preview_Bricks3",  "Preview_Bricks5", "Preview_Bricks7",
                                    "Preview_Bricks9", "Preview_Bricks14", "Preview_Bricks12"};
constexpr const char* kCorners[] = {"Preview_Bricks2",  "Preview_Bricks4",  "Preview_Bricks6", "Preview_Bricks8",
                                    "Preview_Bricks10", "Preview_Bricks15", "Preview_Bricks13"};
constexpr const char* kSides[] = {"Preview_Bricks26", "Preview_Bricks28", "Preview_Bricks30", "Preview_Bricks31",
                                  "Preview_Bricks27", "Preview_Bricks25", "Preview_Bricks29"};
constexpr const char* kCircles[] = {"Preview_Bricks19", "Preview_Bricks20", "Preview_Bricks17", "Preview_Bricks21",
                                    "Preview_Bricks22", "Preview_Bricks23", "Preview_Bricks18"};

template <size_t N>
std::optional<std::string> ByColour(const char* const (&names)[N], int colour) {
    if (colour < 0 || colour >= static_cast<int>(N))
        return std::nullopt;
    return names[colour];
}

std::optional<std::string> ByDirection(DirctionType dir, const ByReach<const char*>& names) {
    const char* name = names[dir];
    return name ? std::optional<std::string>(name) : std::nullopt;
}

bool IsCornerTriangle(DirctionType dir) {
    return dir == DirctionType::LD || dir == DirctionType::LU || dir == DirctionType::RU || dir == DirctionType::RD;
}

bool IsSideTriangle(DirctionType dir) {
    return dir == DirctionType::L || dir == DirctionType::U || dir == DirctionType::R || dir == DirctionType::D;
}

/// Kinds drawn as a tile that fills its cells; the others are icons centred in one cell.
bool IsTile(BlockType kind) {
    switch (kind) {
    case BlockType::Normal:
    case BlockType::Iron:
    case BlockType::ContainBall:
    case BlockType::Bomb:
    case BlockType::Fission:
    case BlockType::Brust:
    case BlockType::WhiteSquare:
        return true;
    default:
        return false;
    }
}

void Orient(Sprite& cell, DirctionType dir) {
    switch (dir) {
    case DirctionType::LD:
    case DirctionType::U:
        return cell.SetFlip(Flip::Vertical);
    case DirctionType::L:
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
    switch (data.mBlockType) {
    case BlockType::Normal:
    case BlockType::MoveBound:
        return ByColour(kSquares, data.color);
    case BlockType::Iron:
        return "Preview_Icon14";
    case BlockType::Triangle:
        if (IsCornerTriangle(data.mDirType))
            return ByColour(kCorners, data.color);
        if (IsSideTriangle(data.mDirType))
            return ByColour(kSides, data.color);
        return std::nullopt;
    case BlockType::Door:
        return "Preview_Icon19";
    case BlockType::Door_Nail:
        return "Preview_Icon20";
    case BlockType::AddBall:
        return "Preview_Icon8";
    case BlockType::ContainBall:
        return "Preview_Icon10";
    case BlockType::Bomb:
        return ByDirection(data.mDirType, {"Preview_Icon1", "Preview_Icon2", "Preview_Icon3", "Preview_Icon4"});
    case BlockType::Laser:
        return ByDirection(data.mDirType, {"Preview_Icon5", "Preview_Icon6", "Preview_Icon7", "Preview_Icon18"});
    case BlockType::Scatter:
        return "Preview_Icon9";
    case BlockType::Prism:
        return "Preview_Icon11";
    case BlockType::Lightning:
        return "Preview_Icon15";
    case BlockType::Fission:
        return "Preview_Icon13";
    case BlockType::Brust:
        return "Preview_Icon23";
    case BlockType::WhiteSquare:
        return "Preview_Bricks11";
    case BlockType::Rocket:
        return "Preview_Icon21";
    case BlockType::SendIn:
        return "Preview_Icon16";
    case BlockType::SendOut:
        return "Preview_Icon17";
    case BlockType::Cannon:
        return "Preview_Icon12";
    case BlockType::Circle:
        return ByColour(kCircles, data.color);
    case BlockType::Snow:
        return "Preview_Icon22";
    case BlockType::Gem:
        return "Preview_Icon24";
    case BlockType::Rotate:
        return "Preview_Icon25";
    default:
        return std::nullopt;
    }
}

std::shared_ptr<LevelData> LevelMiniature::ReadLevel(int level) {
    const std::string path = LevelDataManager::GetFullPath(level);
    if (!AssetLibrary::Get().Has(path + ".txt"))
        return nullptr; // past the last level
    try {
        return LevelDataManager::ReadLevelFile(path);
    } catch (const std::exception& error) {
        Log::Warning("Level {} has no level file: {}", level, error.what());
        return nullptr;
    }
}

void LevelMiniature::Describe(Fields& fields) {
    fields.Part("brick", m_Item).Part("cells", m_Grid);
}

void LevelMiniature::OnCreate() {
    m_BrikList.push_back(m_Item);
}

Sprite* LevelMiniature::Cell(size_t index) const {
    return index < m_BrikList.size() ? m_BrikList[index].Get() : nullptr;
}

bool LevelMiniature::Draw(const LevelData* levelData) {
    for (Sprite* cell : m_BrikList)
        cell->SetActive(false);
    const int columns = levelData ? levelData->GridX() : 0;
    if (columns <= 0)
        return false;

    const int cellSize = kMiniatureWidth / columns;
    const float size = static_cast<float>(cellSize);
    m_Item->SetSize({size, size});
    const size_t cells = static_cast<size_t>(levelData->mRow) * levelData->mColumn;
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
    for (Sprite* cell : m_BrikList)
        cell->SetActive(false);

    const int count = levelData->GridY();
    const int rows = std::min(levelData->mStartRow, count);
    for (int i = 0; i < rows; ++i) {
        const BlockRow& row = levelData->mBlockDatas[count - 1 - i];
        for (int j = 0; j < levelData->mColumn && j < std::ssize(row); ++j) {
            const size_t index = static_cast<size_t>(rows - i) * levelData->mColumn + j;
            if (index < m_BrikList.size() && row[j])
                SetBlockState(*row[j], *m_BrikList[index], size);
        }
    }
    return true;
}

void LevelMiniature::SetBlockState(const BlockData& data, Sprite& cell, float cellSize) const {
    Tween::StopAll(cell.Object());
    cell.Object().SetLocalAngle(0);
    cell.SetFlip(Flip::None);
    cell.SetPivot({0, 0});
    cell.SetSize({cellSize, cellSize});

    const std::optional<std::string> name = GetSpriteName(data);
    const Vec2 span{static_cast<float>(std::max(1, data.size_x)), static_cast<float>(std::max(1, data.size_y))};
    if (IsTile(data.mBlockType) || data.mBlockType == BlockType::Triangle) {
        cell.SetActive(true);
        cell.SetSpriteName(name.value_or(""));
        if (data.mBlockType == BlockType::Triangle)
            Orient(cell, data.mDirType);
        cell.SetSize(cell.Size() * span);
        return;
    }
    if (!name)
        return;
    cell.SetActive(true);
    cell.SetSpriteName(*name);
    // Moving the pivot keeps the rectangle where it is, so the icon's origin is now the cell's centre.
    cell.SetPivot(Widget::kPivotCenter);
    cell.SetNativeSize();
    cell.SetSize(glm::min(cell.Size(), Vec2(cellSize)));
    if (data.mBlockType == BlockType::Rotate) {
        cell.SetSize({cell.Width(), kRotorHeight});
        const float turn = data.mRotateType == RotateType::Anticlockwise ? 360.f : -360.f;
        Tween::Rotate(cell.Object(), turn, kRotorTurnSeconds).Loop();
    }
}

} // namespace vexa
