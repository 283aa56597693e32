/*
 * Turns a kind of brick or ball into its template path, its behaviour and its facts. Two constant
 * tables hold the rows, and Find scans them, falling back to the first row when no row names the
 * kind. The tables store factory functions, not objects, so each request builds a new behaviour
 * that the caller owns. IsListed scans without the fallback, which lets it tell a listed kind from
 * an unknown one.
 */
#include "board/GameHelp.h"

#include <algorithm>

#include "board/balls/SpecialBallBevs.h"
#include "board/bricks/BlastBricks.h"
#include "board/bricks/DoorBricks.h"
#include "board/bricks/IceBricks.h"
#include "board/bricks/ItemBricks.h"
#include "board/bricks/MovingBricks.h"
#include "board/bricks/NumberedBricks.h"

namespace vexa {
namespace {

// Shape is a plain path by default, as for balls; bricks put BrickTemplate there. The members are
// plain data and function pointers, so that whole tables can be constexpr.
template <class Type, class Base, class Shape = const char*>
struct Kind {
    Type type;
    Shape shape;
    std::unique_ptr<Base> (*make)();
};

/// A brick's template: the same for every direction, or chosen by the direction.
class BrickTemplate {
public:
    // Neither constructor is explicit, so that a table row can give a bare string or the bare name
    // of a function.
    constexpr BrickTemplate(const char* path) : mPath(path) {}
    constexpr BrickTemplate(const char* (*byDirection)(DirctionType)) : mByDirection(byDirection) {}

    // A row with a fixed path leaves mByDirection null, so the direction is ignored: Normal gives
    // BrickSquare for L and for U alike, while Triangle gives BrickTriangleL for L and
    // BrickTriangleD for U.
    const char* For(DirctionType dirType) const { return mByDirection ? mByDirection(dirType) : mPath; }

private:
    const char* mPath = nullptr;
    const char* (*mByDirection)(DirctionType) = nullptr;
};

// The base is the first element of the aggregate, which is why a row has an inner pair of braces
// for kind, template and behaviour before the pair for the facts.
struct BrickKind : Kind<BlockType, Behavior, BrickTemplate> {
    BrickFacts facts;
};

// The constructor's arguments are template arguments, so each combination is a function of its own
// whose address fits the plain pointer in Kind. Behavior_Bomb with kPrewar and with !kPrewar gives
// two factories, which pass true and false to the same class.
template <class T, auto... args>
std::unique_ptr<Behavior> Rules() {
    return std::make_unique<T>(args...);
}

template <class T>
std::unique_ptr<BallBev> Flight() {
    return std::make_unique<T>();
}

// Passed to the behaviour by the Bomb, Lightning and Rocket rows and their _Prewar twins. The
// twins are kinds of their own, with other facts: lightning strikes Bomb and the preview draws it,
// but neither holds for Bomb_Prewar.
constexpr bool kPrewar = true;
constexpr bool kStruck = true; // by lightning
// Shared by the None, CoverIce and ContainIce rows and by triangles whose direction has no
// template.
constexpr const char* kEmptyShape = "GameNew/BrickEmpty";

// A triangle that points up lies on its lower side, and its template is named after that side; likewise down.
const char* TriangleShape(DirctionType dirType) {
    // U and D end in each other's letter, as explained above, while corners keep their own side:
    // LU ends in LT. Directions that no triangle has, such as None or the belt turn LtoU, give the
    // empty shape.
    switch (dirType) {
    case DirctionType::LD:
        return "GameNew/BrickTriangleLB";
    case DirctionType::L:
        return "GameNew/BrickTriangleL";
    case DirctionType::LU:
        return "GameNew/BrickTriangleLT";
    case DirctionType::U:
        return "GameNew/BrickTriangleD";
    case DirctionType::RU:
        return "GameNew/BrickTriangleRT";
    case DirctionType::R:
        return "GameNew/BrickTriangleR";
    case DirctionType::RD:
        return "GameNew/BrickTriangleRB";
    case DirctionType::D:
        return "GameNew/BrickTriangleU";
    default:
        return kEmptyShape;
    }
}

using enum Trait;

using Fit = PreviewLook::Fit;
using Pick = PreviewLook::Pick;
constexpr PreviewLook kUnseen{Fit::Unseen, nullptr};
// The level preview's sprites of the kinds that it draws in several ways.
constexpr const char* kSquares[] = {"Preview_Bricks",  "Preview_Bricks3",  "Preview_Bricks5", "Preview_Bricks7",
                                    "Preview_Bricks9", "Preview_Bricks14", "Preview_Bricks12"};
// The index is the colour for a corner triangle, and the colour plus seven for a side one: colour
// 2 is Preview_Bricks6 on a corner and entry 9, Preview_Bricks30, on a side. The corner part must
// keep seven entries, or every side colour shifts.
constexpr const char* kSlopes[] = {
    // corners
    "Preview_Bricks2", "Preview_Bricks4", "Preview_Bricks6", "Preview_Bricks8", "Preview_Bricks10", "Preview_Bricks15",
    "Preview_Bricks13",
    // sides
    "Preview_Bricks26", "Preview_Bricks28", "Preview_Bricks30", "Preview_Bricks31", "Preview_Bricks27",
    "Preview_Bricks25", "Preview_Bricks29"};
// The position is the colour, and the sprite numbers do not rise with it, so the entries must not
// be sorted: colour 2 is Preview_Bricks17.
constexpr const char* kCircles[] = {"Preview_Bricks19", "Preview_Bricks20", "Preview_Bricks17", "Preview_Bricks21",
                                    "Preview_Bricks22", "Preview_Bricks23", "Preview_Bricks18"};
// The order is that of Pick::ByReach, here and in kLasers: entry 2 is the cross, Preview_Icon3 for
// a bomb and Preview_Icon7 for a laser.
constexpr const char* kBombs[] = {"Preview_Icon1", "Preview_Icon2", "Preview_Icon3", "Preview_Icon4"};
constexpr const char* kLasers[] = {"Preview_Icon5", "Preview_Icon6", "Preview_Icon7", "Preview_Icon18"};

// The first row of each table also serves the kinds that are not listed. A brick's row is {kind, template,
// behaviour}, {what a ball that meets its obstacle view is told, whether lightning strikes it, its look in the
// preview, its traits}.
constexpr BrickKind kBricks[] = {
    {{BlockType::None, kEmptyShape, Rules<Behavior_Empty>}, {SceneEvt::MeetBrick, !kStruck, kUnseen, Traits::None()}},
    {{BlockType::Normal, "GameNew/BrickSquare", Rules<Behavior_Brick>},
     {SceneEvt::MeetBrick, kStruck, {Fit::Tile, Pick::ByColour, kSquares}, Traits{Numbered, HitPoints}}},
    {{BlockType::Iron, "GameNew/BrickIron", Rules<Behavior_Iron>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Tile, "Preview_Icon14"}, Traits{BlocksColumn}}},
    {{BlockType::Triangle, TriangleShape, Rules<Behavior_Brick>},
     {SceneEvt::MeetBrick, kStruck, {Fit::Slope, Pick::BySlope, kSlopes}, Traits{Numbered, HitPoints}}},
    {{BlockType::Door, "GameNew/BrickDoor", Rules<Behavior_Door>},
     {SceneEvt::MeetBrick, kStruck, {Fit::Icon, "Preview_Icon19"}, Traits{Door, HitPoints}}},
    {{BlockType::Door_Nail, "GameNew/BrickDing", Rules<Behavior_Ding>},
     {SceneEvt::MeetBrick, kStruck, {Fit::Icon, "Preview_Icon20"}, Traits{Door, BlocksColumn, HitPoints}}},
    {{BlockType::CoverIce, kEmptyShape, Rules<Behavior_Empty>},
     {SceneEvt::MeetBrick, !kStruck, kUnseen, Traits{HitPoints}}},
    {{BlockType::ContainIce, kEmptyShape, Rules<Behavior_Empty>},
     {SceneEvt::MeetBrick, !kStruck, kUnseen, Traits{HitPoints}}},
    {{BlockType::AddBall, "GameNew/BrickAddBall", Rules<Behavior_AddBall>},
     {SceneEvt::MeetAddBall, !kStruck, {Fit::Icon, "Preview_Icon8"}, Traits::None()}},
    {{BlockType::ContainBall, "GameNew/BrickContainBall", Rules<Behavior_ContainBall>},
     {SceneEvt::MeetBrick, kStruck, {Fit::Tile, "Preview_Icon10"}, Traits{HitPoints}}},
    {{BlockType::Bomb, "GameNew/BrickBomb", Rules<Behavior_Bomb, !kPrewar>},
     {SceneEvt::MeetBrick, kStruck, {Fit::Tile, Pick::ByReach, kBombs}, Traits{EndlessObstacle, HitPoints}}},
    {{BlockType::Laser, "GameNew/BrickLaser", Rules<Behavior_Laser>},
     {SceneEvt::MeetLaser, !kStruck, {Fit::Icon, Pick::ByReach, kLasers}, Traits{EndlessObstacle}}},
    {{BlockType::Scatter, "GameNew/BrickScatte", Rules<Behavior_Scatte>},
     {SceneEvt::MeetScatte, !kStruck, {Fit::Icon, "Preview_Icon9"}, Traits{EndlessObstacle}}},
    {{BlockType::Prism, "GameNew/BrickPrism", Rules<Behavior_Prism>},
     {SceneEvt::MeetPrism, !kStruck, {Fit::Icon, "Preview_Icon11"}, Traits{EndlessObstacle}}},
    {{BlockType::Lightning, "GameNew/BrickLightning", Rules<Behavior_Lightning, !kPrewar>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Icon, "Preview_Icon15"}, Traits{EndlessObstacle, HitPoints}}},
    {{BlockType::Fission, "GameNew/BrickSplit", Rules<Behavior_Split>},
     {SceneEvt::MeetBrick, kStruck, {Fit::Tile, "Preview_Icon13"}, Traits{HitPoints}}},
    {{BlockType::Gold, "GameNew/BrickCoin", Rules<Behavior_Coin>},
     {SceneEvt::MeetCoin, !kStruck, kUnseen, Traits::None()}},
    {{BlockType::Board, "GameNew/BrickReBound", Rules<Behavior_Board>},
     {SceneEvt::MeetBrick, !kStruck, kUnseen, Traits{HitPoints}}},
    {{BlockType::Brust, "GameNew/BrickBrust", Rules<Behavior_Brust>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Tile, "Preview_Icon23"}, Traits{HitPoints}}},
    {{BlockType::WhiteSquare, "GameNew/BrickWhiteSquare", Rules<Behavior_WhiteSquare>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Tile, "Preview_Bricks11"}, Traits{HitPoints}}},
    {{BlockType::Rocket, "GameNew/BrickRocket", Rules<Behavior_Rocket, !kPrewar>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Icon, "Preview_Icon21"}, Traits{HitPoints}}},
    {{BlockType::SendIn, "GameNew/BrickSend", Rules<Behavior_SendIn>},
     {SceneEvt::MeetSend, !kStruck, {Fit::Icon, "Preview_Icon16"}, Traits{HitPoints}}},
    {{BlockType::SendOut, "GameNew/BrickSend", Rules<Behavior_SendOut>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Icon, "Preview_Icon17"}, Traits{HitPoints}}},
    {{BlockType::Cannon, "GameNew/BrickCannon", Rules<Behavior_Cannon>},
     {SceneEvt::MeetCannon, !kStruck, {Fit::Icon, "Preview_Icon12"}, Traits{HitPoints}}},
    {{BlockType::Circle, "GameNew/BrickCircle", Rules<Behavior_Circle>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Icon, Pick::ByColour, kCircles}, Traits{HitPoints}}},
    {{BlockType::Snow, "GameNew/BrickSnow", Rules<Behavior_Snow>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Icon, "Preview_Icon22"}, Traits{HitPoints}}},
    {{BlockType::Gem, "GameNew/BrickGem", Rules<Behavior_Gem>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Icon, "Preview_Icon24"}, Traits{HitPoints}}},
    {{BlockType::Gift, "GameNew/BrickGift", Rules<Behavior_Gift>},
     {SceneEvt::MeetGift, !kStruck, kUnseen, Traits{HitPoints}}},
    {{BlockType::Rotate, "GameNew/Brick_Rotate", Rules<Behavior_Rotate>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Rotor, "Preview_Icon25"}, Traits{Patrols, HitPoints}}},
    {{BlockType::MoveBound, "GameNew/Brick_MoveBound", Rules<Behavior_MoveBound>},
     {SceneEvt::MeetBrick, !kStruck, {Fit::Icon, Pick::ByColour, kSquares}, Traits{Patrols, HitPoints}}},
    {{BlockType::Lightning_Prewar, "GameNew/BrickLightning", Rules<Behavior_Lightning, kPrewar>},
     {SceneEvt::MeetBrick, !kStruck, kUnseen, Traits{HitPoints}}},
    {{BlockType::Rocket_Prewar, "GameNew/BrickRocket", Rules<Behavior_Rocket, kPrewar>},
     {SceneEvt::MeetBrick, !kStruck, kUnseen, Traits{HitPoints}}},
    {{BlockType::Bomb_Prewar, "GameNew/BrickBombPrewar", Rules<Behavior_Bomb, kPrewar>},
     {SceneEvt::MeetBrick, !kStruck, kUnseen, Traits{HitPoints}}},
};

// Template and flight are chosen separately: Recover flies like Normal under a template of its
// own, while Prism shares Normal's template but has its own flight. Normal must stay first,
// because Find answers with that row when no type matches.
constexpr Kind<BallType, BallBev> kBalls[] = {
    {BallType::Normal, "GameNew/Ball_Normal", Flight<BallBev_Normal>},
    {BallType::Contain, "GameNew/Ball_Contain", Flight<BallBev_Contain>},
    {BallType::Ready, "GameNew/Ball_Shoot", Flight<BallBev_Ready>},
    {BallType::Recover, "GameNew/Ball_Recover", Flight<BallBev_Normal>},
    {BallType::Add, "GameNew/Ball_Add", Flight<BallBev_Add>},
    {BallType::Prism, "GameNew/Ball_Normal", Flight<BallBev_Prism>},
    {BallType::Laser, "GameNew/Ball_Laser", Flight<BallBev_Laser>},
    {BallType::Bomb, "GameNew/Ball_Bomb", Flight<BallBev_Bomb>},
    {BallType::Light, "GameNew/Ball_Light", Flight<BallBev_Light>},
};

// The answer is a reference into the table itself, which lives as long as the program, so callers
// may keep it. The first match wins, so a second row for the same kind would never be reached. An
// array has at least one row, so rows[0] exists.
template <class Row, std::size_t count, class Type>
const Row& Find(const Row (&rows)[count], Type type) {
    const Row* row = std::ranges::find(rows, type, &Row::type);
    return row != std::end(rows) ? *row : rows[0];
}

} // namespace

const char* GameHelp::BrickShape(BlockType blockType, DirctionType dirType) {
    return Find(kBricks, blockType).shape.For(dirType);
}

// The kind alone picks the factory; the direction is accepted but not used.
std::unique_ptr<Behavior> GameHelp::BrickAction(BlockType blockType, DirctionType) {
    return Find(kBricks, blockType).make();
}

const char* GameHelp::BallShape(BallType ballType) {
    return Find(kBalls, ballType).shape;
}

std::unique_ptr<BallBev> GameHelp::BallBehavior(BallType ballType) {
    return Find(kBalls, ballType).make();
}

const BrickFacts& FactsOf(BlockType kind) {
    return Find(kBricks, kind).facts;
}

// Find will not do here: its fallback would make an unlisted kind look like None, which has a row
// and counts as listed.
bool IsListed(BlockType kind) {
    return std::ranges::find(kBricks, kind, &BrickKind::type) != std::end(kBricks);
}

} // namespace vexa
