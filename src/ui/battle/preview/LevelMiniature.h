#pragma once

#include <memory>
#include <optional>

#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class Sprite;
struct BlockData;
struct LevelData;

/// A small drawing of the rows that a level starts with, one sprite a cell, as the level preview and the pre-level
/// prop guide show it. It sits on the grid of the cells; the first cell is the template of the others.
class LevelMiniature final : public UIViewSon {
public:
    /// The cells take this width between them.
    static constexpr int kMiniatureWidth = 630;

    /// The sprite of a cell; none for kinds that the drawing leaves out.
    static std::optional<std::string> GetSpriteName(const BlockData& data);

    /// The level's file as it is written; none past the last level or for a file that cannot be read.
    static std::shared_ptr<LevelData> ReadLevel(int level);

    void Describe(Fields& fields) override;

    /// The board's top line is drawn at the top of a window of this height.
    void SetWindowHeight(float height) { mWindowHeight = height; }
    /// Draws the last start-row-count rows of the file below an empty top line. False, with nothing drawn, for a
    /// level without a file or without cells.
    bool Draw(const LevelData* levelData);
    /// A cell of the board, counted from the top-left corner, line by line.
    Sprite* Cell(size_t index) const;

private:
    void OnCreate() override;
    void SetBlockState(const BlockData& data, Sprite& cell, float cellSize) const;

    Ref<Sprite> m_Item;
    Ref<Grid> m_Grid;
    std::vector<Ref<Sprite>> m_BrikList;
    float mWindowHeight = 0;
};

} // namespace vexa
