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

template <class Type, class Base>
struct Kind {
    Type type;
    const char* shape;
    std::unique_ptr<Base> (*make)();
};

template <class T, auto... args>
std::unique_ptr<Behavior> Rules() {
    return std::make_unique<T>(args...);
}

template <class T>
std::unique_ptr<BallBev> Flight() {
    return std::make_unique<T>();
}

constexpr bool kPrewar = true;
constexpr const char* kEmptyShape = "GameNew/BrickEmpty";

// The first row of each table also serves the kinds that are not listed.
constexpr Kind<BlockType, Behavior> kBricks[] = {
    {BlockType::None, kEmptyShape, Rules<Behavior_Empty>},
    {BlockType::Normal, "GameNew/BrickSquare", Rules<Behavior_Brick>},
    {BlockType::Iron, "GameNew/BrickIron", Rules<Behavior_Iron>},
    {BlockType::Triangle, kEmptyShape, Rules<Behavior_Brick>},
    {BlockType::Door, "GameNew/BrickDoor", Rules<Behavior_Door>},
    {BlockType::Door_Nail, "GameNew/BrickDing", Rules<Behavior_Ding>},
    {BlockType::AddBall, "GameNew/BrickAddBall", Rules<Behavior_AddBall>},
    {BlockType::ContainBall, "GameNew/BrickContainBall", Rules<Behavior_ContainBall>},
    {BlockType::Bomb, "GameNew/BrickBomb", Rules<Behavior_Bomb, !kPrewar>},
    {BlockType::Laser, "GameNew/BrickLaser", Rules<Behavior_Laser>},
    {BlockType::Scatter, "GameNew/BrickScatte", Rules<Behavior_Scatte>},
    {BlockType::Prism, "GameNew/BrickPrism", Rules<Behavior_Prism>},
    {BlockType::Lightning, "GameNew/BrickLightning", Rules<Behavior_Lightning, !kPrewar>},
    {BlockType::Fission, "GameNew/BrickSplit", Rules<Behavior_Split>},
    {BlockType::Gold, "GameNew/BrickCoin", Rules<Behavior_Coin>},
    {BlockType::Board, "GameNew/BrickReBound", Rules<Behavior_Board>},
    {BlockType::Brust, "GameNew/BrickBrust", Rules<Behavior_Brust>},
    {BlockType::WhiteSquare, "GameNew/BrickWhiteSquare", Rules<Behavior_WhiteSquare>},
    {BlockType::Rocket, "GameNew/BrickRocket", Rules<Behavior_Rocket, !kPrewar>},
    {BlockType::SendIn, "GameNew/BrickSend", Rules<Behavior_SendIn>},
    {BlockType::SendOut, "GameNew/BrickSend", Rules<Behavior_SendOut>},
    {BlockType::Cannon, "GameNew/BrickCannon", Rules<Behavior_Cannon>},
    {BlockType::Circle, "GameNew/BrickCircle", Rules<Behavior_Circle>},
    {BlockType::Snow, "GameNew/BrickSnow", Rules<Behavior_Snow>},
    {BlockType::Gem, "GameNew/BrickGem", Rules<Behavior_Gem>},
    {BlockType::Gift, "GameNew/BrickGift", Rules<Behavior_Gift>},
    {BlockType::Rotate, "GameNew/Brick_Rotate", Rules<Behavior_Rotate>},
    {BlockType::MoveBound, "GameNew/Brick_MoveBound", Rules<Behavior_MoveBound>},
    {BlockType::Lightning_Prewar, "GameNew/BrickLightning", Rules<Behavior_Lightning, kPrewar>},
    {BlockType::Rocket_Prewar, "GameNew/BrickRocket", Rules<Behavior_Rocket, kPrewar>},
    {BlockType::Bomb_Prewar, "GameNew/BrickBombPrewar", Rules<Behavior_Bomb, kPrewar>},
};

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

template <class Row, std::size_t count, class Type>
const Row& Find(const Row (&rows)[count], Type type) {
    const Row* row = std::ranges::find(rows, type, &Row::type);
    return row != std::end(rows) ? *row : rows[0];
}

// A triangle that points up lies on its lower side, and its template is named after that side; likewise down.
const char* TriangleShape(DirctionType dirType) {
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

} // namespace

const char* GameHelp::BrickShape(BlockType blockType, DirctionType dirType) {
    return blockType == BlockType::Triangle ? TriangleShape(dirType) : Find(kBricks, blockType).shape;
}

std::unique_ptr<Behavior> GameHelp::BrickAction(BlockType blockType, DirctionType) {
    return Find(kBricks, blockType).make();
}

const char* GameHelp::BallShape(BallType ballType) {
    return Find(kBalls, ballType).shape;
}

std::unique_ptr<BallBev> GameHelp::BallBehavior(BallType ballType) {
    return Find(kBalls, ballType).make();
}

} // namespace vexa
