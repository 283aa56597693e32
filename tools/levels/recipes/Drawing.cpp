/*
 * Reads drawings of levels from text and offers the operations by which they are mirrored, widened
 * and stacked. Each line becomes a row and each word a cell, built up by applying the word's marks
 * from left to right. Row 0 is the top, and a large brick is anchored on its lower left cell, a
 * rule that both measuring and mirroring rely on. Operations that reshape a drawing return a new
 * one, while those that add or drop rows change it in place.
 */
#include "levels/recipes/Drawing.h"

#include "config/BlockKinds.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace vexa::levels {
namespace {

// A letter's position is the colour number that gets stored, so both strings must keep the same
// order.
constexpr std::string_view kColorMarks = "brygpio"; // In the order of BrickColor.
constexpr std::string_view kToughColorMarks = "BRYGPIO";
constexpr std::string_view kWidens = "<";
constexpr std::string_view kHeightens = "^";
constexpr int kOrdinary = Cell::kOrdinaryWeight;
constexpr int kTough = 2 * kOrdinary;
constexpr int kIceLayers = 2;
constexpr int kContainedBalls = 10;

/// What a mark makes of its cell. Members left at zero leave the cell as it is.
struct Mark {
    std::string_view text;
    BlockType kind = BlockType::None;
    int weight = 0;
    DirctionType direction = DirctionType::None;
    void (*finish)(Cell&) = nullptr;
};

using enum BlockType;
using Way = DirctionType;

constexpr auto kOpen = [](Cell& cell) { cell.block.bOpen = true; };
constexpr auto kCover = [](Cell& cell) { cell.covered = true; };

// Colour letters are looked up before this table, so a mark starting with one of them would never
// be reached. No mark may be the beginning of a later one either, as the first match wins.
constexpr Mark kMarks[] = {
    {"."},
    {.text = "?", .finish = [](Cell& cell) { cell.slot = Slot::PickUp; }},
    {.text = "_", .finish = [](Cell& cell) { cell.slot = Slot::Special; }},
    {.text = "*", .finish = [](Cell& cell) { cell.block.mIceValue = kIceLayers; }},
    {.text = kWidens, .finish = kCover},
    {.text = kHeightens, .finish = kCover},
    {"◣", Triangle, 0, Way::LD},
    {"◢", Triangle, 0, Way::RD},
    {"◤", Triangle, 0, Way::LU},
    {"◥", Triangle, 0, Way::RU},
    {"▲", Triangle, 0, Way::U},
    {"▼", Triangle, 0, Way::D},
    {"◀", Triangle, 0, Way::L},
    {"▶", Triangle, 0, Way::R},
    {"●", Circle},
    {"w", WhiteSquare, kOrdinary},
    {"W", WhiteSquare, kTough},
    {"#", Iron},
    {"D", Door, kOrdinary / 2},
    {"d", Door, kOrdinary / 2, Way::None, kOpen},
    {"N", Door_Nail, kOrdinary / 2},
    {"n", Door_Nail, kOrdinary / 2, Way::None, kOpen},
    {"+", AddBall, 0, Way::None, [](Cell& cell) { ++cell.block.mBallValue; }},
    {"C", ContainBall, kOrdinary, Way::None, [](Cell& cell) { cell.block.mBallValue = kContainedBalls; }},
    {"@", Bomb, kOrdinary, Way::Around},
    {"!", Laser, 0, Way::Around},
    {"%", Scatter},
    {"V", Prism},
    {"Z", Lightning, kOrdinary},
    {"S", Fission, kOrdinary},
    {"&", Brust, kOrdinary},
    {"A", Rocket, kOrdinary},
    {"F", Snow, kOrdinary},
    {"(", SendIn},
    {")", SendOut},
    {"K", Cannon},
    {"J", Gem},
    {"X", Rotate},
    {"M", MoveBound, kOrdinary},
    {.text = "-", .direction = Way::Horizontal},
    {.text = "|", .direction = Way::Vertical},
    {.text = "x", .direction = Way::Cross},
    {.text = "←", .direction = Way::L},
    {.text = "→", .direction = Way::R},
};

// Later marks override only what they set themselves. "@x" stays a bomb but trades Around for
// Cross, and "R●" becomes a circle that keeps the colour and the double weight of R.
void Apply(const Mark& mark, Cell& cell) {
    if (mark.kind != None)
        cell.block.mBlockType = mark.kind;
    if (mark.weight > 0)
        cell.weight = mark.weight;
    if (mark.direction != Way::None)
        cell.block.mDirType = mark.direction;
    if (mark.finish)
        mark.finish(cell);
}

/// Applies the word's first mark, and answers its length.
size_t ApplyFirstMark(std::string_view word, Cell& cell) {
    for (const auto& [colors, weight] : {std::pair{kColorMarks, kOrdinary}, {kToughColorMarks, kTough}}) {
        if (const size_t color = colors.find(word.front()); color != colors.npos) {
            Apply({.kind = Normal, .weight = weight}, cell);
            cell.block.color = static_cast<int>(color);
            return 1;
        }
    }
    const Mark* mark = std::ranges::find_if(kMarks, [word](const Mark& m) { return word.starts_with(m.text); });
    if (mark == std::end(kMarks))
        throw std::invalid_argument("unknown mark '" + std::string(word) + "'");
    Apply(*mark, cell);
    return mark->text.size();
}

using Words = std::vector<std::vector<std::string_view>>;

/// A large brick is drawn on its lower left cell, with marks for how far it reaches to the right and upward.
void MeasureBrick(const Words& words, size_t row, size_t column, BlockData& block) {
    while (column + block.size_x < words[row].size() && words[row][column + block.size_x] == kWidens)
        ++block.size_x;
    // Looks upward only, into rows already read, because the anchor is the lowest cell. With "^"
    // in the two cells above, size_y grows from 1 to 3. The first test stops at the top edge,
    // before the unsigned row index could wrap around.
    while (static_cast<size_t>(block.size_y) <= row && words[row - block.size_y][column] == kHeightens)
        ++block.size_y;
}

} // namespace

Cell Cell::Parse(std::string_view word) {
    Cell cell;
    while (!word.empty())
        word.remove_prefix(ApplyFirstMark(word, cell));
    return cell;
}

Cell Mirrored(Cell cell) {
    constexpr std::pair<Way, Way> kOpposites[] = {{Way::L, Way::R}, {Way::LD, Way::RD}, {Way::LU, Way::RU}};
    Way& way = cell.block.mDirType;
    // No direction occurs in two pairs, so a value swapped by one pair is not swapped back by
    // another. Upward, downward and symmetric directions stay as they are.
    for (const auto& [left, right] : kOpposites)
        way = way == left ? right : way == right ? left : way;
    return cell;
}

Drawing Drawing::Parse(const std::vector<std::string>& lines) {
    Words words;
    Drawing drawing;
    for (const std::string& line : lines) {
        const size_t row = words.size();
        // The first line is compared with itself and so sets the length for the rest.
        if (words.emplace_back(text::Words(line)).size() != words.front().size())
            throw std::invalid_argument("the rows differ in length");
        Row& cells = drawing.mRows.emplace_back();
        // Marks that only cover a cell leave its kind at None, so just the anchor of a large brick
        // is measured.
        for (const std::string_view word : words.back())
            if (Cell& cell = cells.emplace_back(Cell::Parse(word)); !cell.Is(None))
                MeasureBrick(words, row, cells.size() - 1, cell.block);
    }
    return drawing;
}

bool Drawing::Any(const std::function<bool(const Cell&)>& test) const {
    return std::ranges::any_of(mRows, [&](const Row& row) { return std::ranges::any_of(row, test); });
}

void Drawing::ForEach(const std::function<void(Cell&)>& change) {
    for (Row& row : mRows)
        std::ranges::for_each(row, change);
}

Drawing Drawing::Mirrored() const {
    Drawing mirror = *this;
    for (Row& row : mirror.mRows) {
        std::ranges::reverse(row);
        // A large brick has to stay anchored on its left.
        for (auto cell = row.begin(); cell != row.end(); ++cell) {
            *cell = levels::Mirrored(*cell);
            // Reversing leaves the anchor at the right end of its brick. In a row of 7, a brick 3
            // wide anchored at column 1 lands on 5 and is swapped back to 3. Bricks one cell wide
            // swap with themselves.
            std::iter_swap(cell, cell - (cell->block.size_x - 1));
        }
    }
    return mirror;
}

// Needs a width no smaller than the drawing's own. An odd remainder puts the spare column on the
// right: 7 columns in 10 leave 1 on the left and 2 on the right.
Drawing Drawing::Centred(int width) const {
    Drawing wide(width, Height());
    for (int row = 0; row < Height(); ++row)
        std::ranges::copy(mRows[row], wide.mRows[row].begin() + (width - Width()) / 2);
    return wide;
}

// Lays the drawing outward from the middle to both sides, repeating it as needed: at width 3, step
// 4 takes column 1 again. It expects an odd width, so that 9 columns give a middle of 4 and steps
// 0 to 4 reach columns 0 to 8.
Drawing Drawing::Unfolded(int width) const {
    Drawing wide(width, Height());
    const int middle = width / 2;
    for (int row = 0; row < Height(); ++row) {
        for (int step = 0; step <= middle; ++step) {
            wide.At(row, middle - step) = levels::Mirrored(At(row, step % Width()));
            // Written second so that the middle column, where both targets are the same cell,
            // keeps the unmirrored one.
            wide.At(row, middle + step) = At(row, step % Width());
        }
    }
    return wide;
}

// The other drawing must not be this one, as a vector cannot insert a range of its own elements.
void Drawing::AddAbove(const Drawing& other) {
    mRows.insert(mRows.begin(), other.mRows.begin(), other.mRows.end());
}

void Drawing::AddBelow(const Drawing& other) {
    mRows.insert(mRows.end(), other.mRows.begin(), other.mRows.end());
}

// Cuts from the top, where the rows that come in last are. Keeping 10 of 14 drops 4, and asking
// for more than there are drops none. The number must not be negative.
int Drawing::KeepBottom(int rows) {
    const int dropped = std::max(Height() - rows, 0);
    mRows.erase(mRows.begin(), mRows.begin() + dropped);
    return dropped;
}

} // namespace vexa::levels
