/*
 * Turns an order into a Blueprint by drawing on one random stream seeded from the level number.
 * The board's width is settled first, then the motif is dressed, further rows are stacked above
 * it, a twist may be added, and the marked slots are filled last. Every step works on the same
 * mLevel and the same stream, so adding, removing or reordering a random draw changes all that is
 * chosen after it. The syllabus limits friezes, flanks, foregrounds, twists and fillings to what
 * is known at the order's stage.
 */
#include "levels/recipes/Composer.h"

#include "config/BlockKinds.h"
#include "platform/base/RandomStream.h"

#include <span>

namespace vexa::levels {
namespace {

constexpr int kWidestBoard = 13;
/// The lines that stay free under a level's first rows, with the top line.
constexpr int kFreeLines = 5;
constexpr int kFewestBalls = 45;
constexpr int kLevelsPerBallStep = 400;
constexpr int kMostBallSteps = 5;
constexpr int kBallStep = 5;
constexpr int kLevelsPerExtraRow = 1000;
constexpr int kLeastRoundsToTheBottom = 3;

// A kind that is listed twice comes twice as often.
constexpr std::string_view kPickUps[] = {"!-", "!-", "!|", "!x", "%", "V", "++"};
constexpr std::string_view kSpecials[] = {"@", "@", "@-", "@|", "@x", "Z", "Z", "A", "A", "C", "C", "S", "F"};
constexpr std::string_view kFestivePickUps[] = {"!-", "!x", "V"};
constexpr std::string_view kFestiveSpecials[] = {"@", "@x", "Z", "A"};

/// Colours that go well together, each standing in for the colours of BrickColor in their order.
constexpr std::string_view kPalettes[] = {"brygpio", "proyirb", "gbpiryo", "oyrpgbi", "ipbgryo",
                                          "ygbipro", "roygbip", "bipryog", "pgyobir"};

bool HoldsFixedOrLarge(const Drawing& drawing) {
    return drawing.Any([](const Cell& cell) { return IsFixed(cell.block.mBlockType) || IsLarge(cell.block); });
}

class Composer {
public:
    Composer(const Order& order, const RecipeBook& book, const Syllabus& syllabus)
        : mOrder(order), mBook(book), mSyllabus(syllabus), mRandom(RandomStream(order.number).Next()),
          mPalette(Pick<std::string_view>(kPalettes)) {}

    // Serves for one call, since it moves mLevel out at the end. The steps depend on each other:
    // dressing needs mColumns, the following rows need the motif's height, and AddForeground
    // raises the startRows set just before it.
    Blueprint Run() {
        mLevel = {.number = mOrder.number,
                  .belts = mOrder.motif->belts,
                  .difficulty = mOrder.difficulty,
                  .type = mOrder.type};
        ChooseBoard();
        Board() = Dress(*mOrder.motif);
        const int motifRows = Board().Height();
        AddFollowingRows();
        // Shows the whole motif at once, or more rows if the screen has room. With 16 lines and a
        // motif of 14 rows this gives 14, which the limit after the slots are filled cuts to 12.
        mLevel.startRows = std::max(motifRows, mLevel.lines - kFreeLines);
        AddTwist();
        PlaceGems();
        FillSlots();
        // The front row must leave the player a few volleys before it reaches the launcher.
        mLevel.startRows = std::min(mLevel.startRows, mLevel.lines - 1 - kLeastRoundsToTheBottom);
        // Stage 1300 gives 3 steps plus 0 to 3 at random, so 60 to 75 balls.
        const int ballSteps = std::min(mOrder.stage / kLevelsPerBallStep, kMostBallSteps) + mRandom.Range(0, 4);
        mLevel.balls = kFewestBalls + kBallStep * ballSteps;
        mLevel.ramp = mRandom.Range(3, 11);
        return std::move(mLevel);
    }

private:
    Drawing& Board() { return mLevel.drawing; }
    // The upper bound of Range is left out, as its use for an index in Pick shows, so this holds
    // once in that many times on average.
    bool OneIn(int times) { return mRandom.Range(0, times) == 0; }

    // Needs at least one item; PickKnown and PickCell check for that before they call it.
    template <class Item>
    const Item& Pick(std::span<const Item> items) {
        return items[mRandom.Range(0, static_cast<int>(items.size()))];
    }

    /// Null when the player knows none of them yet.
    const Recipe* PickKnown(const std::vector<Recipe>& recipes) {
        std::vector<const Recipe*> known;
        for (const Recipe& recipe : recipes)
            if (mSyllabus.KnowsAllOf(mOrder.stage, recipe))
                known.push_back(&recipe);
        return known.empty() ? nullptr : Pick<const Recipe*>(known);
    }

    // Judges a word by the block type it parses to, so "!-", "!|" and "!x" become known together.
    // Words listed twice stay doubled. If none is known the result is a blank cell, with which
    // Fill overwrites the slots.
    Cell PickCell(std::span<const std::string_view> words) {
        std::vector<Cell> known;
        for (const std::string_view word : words)
            if (const Cell cell = Cell::Parse(word); mSyllabus.Knows(mOrder.stage, cell.block.mBlockType))
                known.push_back(cell);
        return known.empty() ? Cell{} : Pick<Cell>(known);
    }

    void ChooseBoard() {
        mColumns = mOrder.motif->drawing.Width();
        if (mOrder.sequel)
            mColumns = std::max(mColumns, mOrder.sequel->drawing.Width());
        // A motif's belts are laid out for its own width.
        if (mLevel.belts.empty() && (mOrder.type == LevelType::Finale || OneIn(4)))
            mColumns = std::min(mColumns + (OneIn(3) ? 4 : 2), kWidestBoard);
        mLevel.lines = LinesFor(mColumns);
    }

    Drawing Recolored(Drawing drawing) const {
        drawing.ForEach([this](Cell& cell) {
            // The old colour is an index into the palette, and the letter found there is parsed
            // for the new one. With "gbpiryo", colour 0 becomes g, which is colour 3.
            if (IsAnyOf(cell.block.mBlockType, {BlockType::Normal, BlockType::Triangle, BlockType::Circle}))
                cell.block.color = Cell::Parse(mPalette.substr(cell.block.color, 1)).block.color;
        });
        return drawing;
    }

    Drawing Dress(const Recipe& motif) {
        mLevel.motifs.push_back(motif.name);
        Drawing drawing = motif.keepsColors ? motif.drawing : Recolored(motif.drawing);
        drawing = (OneIn(2) ? drawing.Mirrored() : drawing).Centred(mColumns);
        // A flank needs a free column between itself and the motif.
        if (mColumns - motif.drawing.Width() >= 4)
            AddFlanks(drawing);
        return drawing;
    }

    // Uses only the flank's first column and repeats it downward: with a flank of 3 rows, row 7
    // takes row 1. The right edge gets the mirrored cell, so that directed bricks face the other
    // way.
    void AddFlanks(Drawing& drawing) {
        const Drawing flank = Recolored(PickKnown(mBook.flanks)->drawing);
        for (int row = 0; row < drawing.Height(); ++row) {
            drawing.At(row, 0) = flank.At(row % flank.Height(), 0);
            drawing.At(row, mColumns - 1) = Mirrored(drawing.At(row, 0));
        }
    }

    // New rows go on top because the bottom ones come in first. The blank row keeps the two
    // drawings apart.
    void Follow(const Drawing& drawing) {
        Board().AddAbove(Drawing(mColumns, 1));
        Board().AddAbove(drawing);
    }

    void AddFollowingRows() {
        if (mOrder.sequel)
            return Follow(Dress(*mOrder.sequel));
        // At stage 2500 this asks for 10 to 14 rows. One frieze is added even if the motif alone
        // is tall enough, and the last one may overshoot.
        const int leastRows = mRandom.Range(8, 13) + mOrder.stage / kLevelsPerExtraRow;
        do
            Follow(Recolored(PickKnown(mBook.friezes)->drawing).Unfolded(mColumns));
        while (Board().Height() < leastRows);
    }

    void AddTwist() {
        if (!mLevel.belts.empty() || HoldsFixedOrLarge(Board()))
            return;
        constexpr void (Composer::*kTwists[])() = {&Composer::AddForeground, &Composer::AddForeground,
                                                   &Composer::AddBelts,      &Composer::RoundOneColor,
                                                   &Composer::FreezeOneRow,  &Composer::AddDoors};
        // The early levels are mostly plain, the late ones seldom.
        const int plainShare = mOrder.stage < kLevelsPerBallStep ? 4 : 2;
        // Negative draws mean no twist: 4 of 10 on early stages and 2 of 8 later. A twist whose
        // bricks are still unknown also leaves the board plain.
        if (const int twist = mRandom.Range(-plainShare, static_cast<int>(std::size(kTwists))); twist >= 0)
            (this->*kTwists[twist])();
    }

    void AddForeground() {
        if (const Recipe* foreground = PickKnown(mBook.foregrounds)) {
            Board().AddBelow((OneIn(2) ? foreground->drawing.Mirrored() : foreground->drawing).Centred(mColumns));
            ++mLevel.startRows;
        }
    }

    /// One belt, or two that run against each other, just ahead of the motif.
    void AddBelts() {
        if (!mSyllabus.KnowsBelts(mOrder.stage))
            return;
        // Belt columns count from 1, while those of Board().At count from 0. With 9 columns and
        // head at 9, end is 1.
        const int head = OneIn(2) ? 1 : mColumns;
        const int end = mColumns + 1 - head;
        mLevel.belts.push_back({{{head, 0}, {end, 0}}});
        if (OneIn(2))
            mLevel.belts.push_back({{{end, 1}, {head, 1}}});
    }

    void RoundOneColor() {
        const int color = mRandom.Range(0, static_cast<int>(BrickColor::Count));
        Board().ForEach([color](Cell& cell) {
            if (cell.Is(BlockType::Normal) && cell.block.color == color)
                cell.block.mBlockType = BlockType::Circle;
        });
    }

    /// Changes every other plain brick of a row, counted from the middle.
    void Stud(int row, const std::function<void(Cell&, int fromMiddle)>& change) {
        // On 9 columns the middle is 4, so columns 0, 2, 4, 6 and 8 are candidates.
        for (int column = 0; column < mColumns; ++column) {
            const int fromMiddle = std::abs(column - mColumns / 2);
            if (Cell& cell = Board().At(row, column); cell.Is(BlockType::Normal) && fromMiddle % 2 == 0)
                change(cell, fromMiddle);
        }
    }

    void FreezeOneRow() {
        if (mSyllabus.Knows(mOrder.stage, BlockType::Snow))
            Stud(Board().Height() - mRandom.Range(1, 4),
                 [](Cell& cell, int) { cell.block.mIceValue = Cell::Parse("*").block.mIceValue; });
    }

    void AddDoors() {
        if (mSyllabus.Knows(mOrder.stage, BlockType::Door))
            Stud(Board().Height() - mRandom.Range(2, 5),
                 [](Cell& cell, int fromMiddle) { cell = Cell::Parse(fromMiddle % 4 == 0 ? "d" : "D"); });
    }

    /// The slots of one sort, each with its mirror image if that is one too, in a random order.
    std::vector<std::vector<Cell*>> SlotPairs(Slot slot) {
        std::vector<std::vector<Cell*>> pairs;
        for (int row = 0; row < Board().Height(); ++row) {
            for (int left = 0, right = mColumns - 1; left <= right; ++left, --right) {
                std::vector<Cell*> pair{&Board().At(row, left), &Board().At(row, right)};
                // In the middle column of an odd width both pointers are the same cell, which must
                // count once.
                pair.resize(left == right ? 1 : 2);
                std::erase_if(pair, [slot](const Cell* cell) { return cell->slot != slot; });
                if (!pair.empty())
                    pairs.push_back(std::move(pair));
            }
        }
        mRandom.Shuffle(pairs);
        return pairs;
    }

    /// Fills pairs of slots until at least that many cells are filled.
    void Fill(Slot slot, const Cell& filling, int count) {
        for (const std::vector<Cell*>& pair : SlotPairs(slot)) {
            if (count <= 0)
                return;
            for (Cell* cell : pair)
                *cell = filling;
            // Pairs are not split, so a count of 3 can fill 4 cells: 3, then 1, then -1.
            count -= static_cast<int>(pair.size());
        }
    }

    // Takes one cell of a pair and lists the slots afresh for the next gem, since the last one
    // used up its slot. It comes before FillSlots so that pick-ups cannot take the room; with no
    // slot left, fewer gems are placed.
    void PlaceGems() {
        for (int gem = 0; gem < mOrder.gems; ++gem)
            if (const auto pairs = SlotPairs(Slot::PickUp); !pairs.empty())
                *Pick<Cell*>(pairs.front()) = Cell::Parse("J");
    }

    void FillSlots() {
        const bool festive = mOrder.type == LevelType::Festival;
        // For 12 rows an ordinary level asks for 3 pick-ups and 2 specials, a festival for 9 and
        // 7, besides the extra balls.
        const int plenty = Board().Height() * (festive ? 3 : 1);
        Fill(Slot::PickUp, Cell::Parse("+"), 3);
        Fill(Slot::PickUp, festive ? PickCell(kFestivePickUps) : PickCell(kPickUps), plenty / 4);
        Fill(Slot::Special, festive ? PickCell(kFestiveSpecials) : PickCell(kSpecials), plenty / 5);
        if (OneIn(2))
            Fill(Slot::Special, PickCell(kSpecials), 1);
    }

    const Order& mOrder;
    const RecipeBook& mBook;
    const Syllabus& mSyllabus;
    // Has to be declared before mPalette, whose initialiser already draws from it.
    RandomStream mRandom;
    std::string_view mPalette;
    int mColumns = 0;
    Blueprint mLevel;
};

} // namespace

Blueprint Compose(const Order& order, const RecipeBook& book, const Syllabus& syllabus) {
    return Composer(order, book, syllabus).Run();
}

// Belts rule a motif out because Run copies only those of the first motif, so a sequel's would be
// lost.
bool CanWait(const Recipe& motif) {
    return motif.belts.empty() && !HoldsFixedOrLarge(motif.drawing);
}

} // namespace vexa::levels
