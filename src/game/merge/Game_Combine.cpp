#include "game/merge/Game_Combine.h"

#include <algorithm>

#include "board/effects/ScreenShake.h"
#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "framework/ClassName.h"
#include "game/GameAssets.h"
#include "game/merge/CombineArea.h"
#include "game/merge/CombineStates.h"
#include "game/merge/PieceShap.h"
#include "platform/animation/Tween.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Sprite.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr int kLines = 7;
constexpr int kColumns = 5;
constexpr int kMiddleColumn = 3;
/// Coins appear only once the board has sunk this far, in design units.
constexpr float kCoinDepth = 5;
/// A coin goes to one of this many of the lower landing cells.
constexpr size_t kCoinCandidates = 3;
constexpr int kStarterProps = 2;

float HeightOf(const SceneObject* object) {
    return object->WorldPosition().y;
}

/// A player without a score and without a hammer gets some of each prop to try.
void CheckCompensation() {
    // The hammers given here keep the next Init from giving more; the gift comes again only if
    // they are used up while the stored score is still 0.
    if (GlobalData::GetCombineScore() > 0 || GlobalData::isHaveProp(PropId::Hammer))
        return;
    GlobalData::AddProp(PropId::Hammer, kStarterProps);
    GlobalData::AddProp(PropId::DelayDrop, kStarterProps);
    GlobalData::SendAction(
        ABReplenishmentData{.addAward = {{PropId::Hammer, kStarterProps}, {PropId::DelayDrop, kStarterProps}}});
}

} // namespace

Game_Combine::Game_Combine() {
    mLine = kLines;
    mCol = kColumns;
}

void Game_Combine::Init(SceneObject& gameRoot, std::shared_ptr<LevelData> /*levelData*/) {
    SceneObject& area = InstantiateAsset("GameNew/CombineGameArea", gameRoot);
    area.SetName(ClassName(typeid(*this)));
    area.SetClock(&mClock);
    mArea = area.Get<CombineArea>();
    mGameCamera = mArea->mCamera;
    // Taken before the board first sinks, as the height that Back must not exceed.
    mBeginY = HeightOf(mArea->mMoveRoot);
    InitCells();

    mWeights = NumberWeights::FromTable();
    // The table holds ten-thousandths of a world unit per Drop call, so 50 lowers the board by
    // 0.005 each time.
    mDropSpeed = GameConfig::ReadConfige<float>("ComDropSpeed") / 10000;
    mCoinAppearProb = GameConfig::ReadConfige<int>("ComCoinAppearProb");
    mCoinAppearCom = GameConfig::ReadConfige<int>("ComCoinAppearCom");

    mObserver.BindEvtN(SceneEvt::CreatPiece, {this, &Game_Combine::OnCreatPiece});
    mObserver.BindEvtN(SceneEvt::UsePause, {this, &Game_Combine::OnUsePause});
    mObserver.BindEvt(SceneEvt::LookNext, {this, &Game_Combine::OnLookNext});
    CheckCompensation();
}

void Game_Combine::InitCells() {
    InitShootPart();
    for (int i = 0; i < kLines * kColumns; ++i)
        mGrids.emplace_back(i / kColumns + 1, i % kColumns + 1, mArea->mCells.at(i)->Object());
}

void Game_Combine::InitShootPart() {
    // The slots are kept apart from mGrids, so GetChessboard and Pieces do not see the piece that
    // is loaded.
    for (int row = 1; row <= kColumns; ++row)
        mShootPos.emplace_back(0, row, *mArea->mSlots.at(row - 1));
}

void Game_Combine::Start() {
    mSm.Change<State_CB_Start>(*this);
}

void Game_Combine::Stop() {
    mSm.Close();
    // Before Init there is no area, and Stop then has only the state machine and the score to deal
    // with.
    if (mArea)
        mArea->Object().Destroy();
    if (GlobalData::GetCombineScore() < mCurScore)
        GlobalData::SaveCombineScore(mCurScore);
}

Chessboard* Game_Combine::GetChessboard(int line, int row) {
    if (line < 1 || line > kLines || row < 1 || row > kColumns)
        return nullptr;
    return &mGrids.at((line - 1) * kColumns + row - 1);
}

Piece* Game_Combine::PieceAt(int line, int row) {
    const Chessboard* cell = GetChessboard(line, row);
    return cell ? cell->GetPiece() : nullptr;
}

std::vector<Piece*> Game_Combine::Pieces() const {
    std::vector<Piece*> pieces;
    for (const Chessboard& cell : mGrids)
        if (Piece* piece = cell.GetPiece())
            pieces.push_back(piece);
    return pieces;
}

int Game_Combine::GetCurMaxNum() const {
    int highest = 0;
    for (const Piece* piece : Pieces())
        highest = std::max(highest, piece->Num());
    return highest;
}

Piece& Game_Combine::MakePiece(int num, SceneObject& parent) {
    // Each piece has its own allocation, so references to it stay valid while mPieces grows or
    // shrinks.
    return *mPieces.emplace_back(std::make_unique<Piece>(*this, parent, num));
}

void Game_Combine::PlacePiece(int num, Chessboard& cell) {
    PieceAttachGrid(MakePiece(num, *mArea->mPieceRoot), cell, false);
}

void Game_Combine::ForgetPiece(const Piece& piece) {
    const auto owner = std::ranges::find(mPieces, &piece, &std::unique_ptr<Piece>::get);
    // The piece must come from MakePiece and be forgotten only once. Ownership passes to
    // Engine::Retire before the emptied entry goes; erasing alone would delete the piece on the
    // spot.
    Engine::Retire(std::move(*owner));
    mPieces.erase(owner);
}

void Game_Combine::OnCreatPiece(const EventValues<SceneEvt::CreatPiece>& values) {
    // The starting piece is dropped silently if its cell is already taken.
    if (!PieceAt(1, kMiddleColumn))
        PlacePiece(values.Get<0>(), *GetChessboard(1, kMiddleColumn));
}

void Game_Combine::CreatNewPiece() {
    if (!mCurPiece) {
        // A number above 0 has been shown to the player, so it must be the one loaded, and only
        // then is the next drawn over it. Without a preview the number is drawn on the spot and
        // mNextNum stays 0.
        const bool previewed = mNextNum > 0;
        mCurPiece = &MakePiece(previewed ? mNextNum : RangeNum(), *mArea->mShootRoot);
        if (previewed)
            DrawNextNum();
        ChangShootPos(kMiddleColumn);
        ++mShootTimes;
    }
    RandomCreatCoin();
}

void Game_Combine::OnLookNext() {
    // Drawing again would replace a number that the player has already seen.
    if (mNextNum == 0)
        DrawNextNum();
}

void Game_Combine::DrawNextNum() {
    mNextNum = RangeNum();
    mArea->mNextSprite->SetSpriteName(PieceShap::SpriteName(mNextNum));
    mArea->mNextSprite->SetActive(true);
}

int Game_Combine::SlotAt(float x) const {
    const float left = mArea->mBoardLeft->WorldPosition().x;
    const float right = mArea->mBoardRight->WorldPosition().x;
    if (x < left || x > right)
        return 0;
    // With edges at 0 and 10, x = 3 gives 1.5, rounded up to column 2. The left edge itself gives
    // 0, which the clamp turns into column 1.
    return std::clamp(static_cast<int>(std::ceil((x - left) / (right - left) * kColumns)), 1, kColumns);
}

void Game_Combine::ChangShootPos(int index) {
    if (mCurPiece && index >= 1 && index <= kColumns)
        PieceAttachGrid(*mCurPiece, mShootPos[index - 1], false);
}

void Game_Combine::Launch() {
    if (MovePiece())
        return;
    // The shooter must be empty before CreatNewPiece, which loads a piece only when there is no
    // mCurPiece.
    mMovePiece = std::exchange(mCurPiece, nullptr);
    // Read while the piece is still in its slot; this is the column it will land in.
    mMoveRow = mMovePiece->Chess()->Row();
    PieceUnAttachGrid(*mMovePiece);
    CreatNewPiece();
}

void Game_Combine::Land(Chessboard& cell) {
    Piece& piece = *std::exchange(mMovePiece, nullptr);
    // Moves the piece from the shooter, which stands still, to the part that sinks, so that it
    // goes down with the board.
    piece.Trans()->SetParent(mArea->mPieceRoot);
    PieceAttachGrid(piece, cell, false);
    piece.SubjectMsg(SceneEvt::MeetPiece);
}

void Game_Combine::Drop() {
    if (mFrozen)
        return;
    mArea->mMoveRoot->SetWorldPosition(mArea->mMoveRoot->WorldPosition() - Vec2{0, mDropSpeed});
    if (SceneObject* coin = mCurCoin.GetIfAlive(); coin && HeightOf(coin) < HeightOf(mArea->mDieLine))
        coin->Destroy();
}

void Game_Combine::Back(float value) {
    const Vec2 position = mArea->mMoveRoot->WorldPosition();
    // The rise stops at the starting height: from 3.5 with a start of 4, a value of 1 gives 4.
    mArea->mMoveRoot->SetWorldPosition({position.x, std::min(position.y + value, mBeginY)});
}

void Game_Combine::Rewind(float seconds, Action onFinished) {
    Tween::MoveLocal(*mArea->mMoveRoot, {0, 0}, seconds).Ease(Ease::OutCubic).OnFinished(std::move(onFinished));
}

bool Game_Combine::CheckFiled() {
    // Starting from the begin line means that even an empty board is lost once it has sunk far
    // enough.
    float lowest = HeightOf(mArea->mBeginLine);
    for (const Piece* piece : Pieces())
        lowest = std::min(lowest, piece->Position().y);
    if (lowest <= HeightOf(mArea->mDieLine))
        return true;

    const bool inDanger = lowest <= HeightOf(mArea->mWorningLine);
    // The effect is still off in the first frame of danger only, so the sound plays once for each
    // time the board enters it.
    if (inDanger && !mArea->mWorningEff->IsActive())
        GameSound::Play(GameSound::kMergeWarning);
    mArea->mWorningEff->SetActive(inDanger);
    return false;
}

// The screen counts the freeze down, and sends the event again when it is over.
void Game_Combine::OnUsePause(const EventValues<SceneEvt::UsePause>& values) {
    const bool freeze = values.Get<0>();
    if (freeze) {
        // An owned prop is used before coins, and the event that ends the freeze costs nothing.
        if (GlobalData::isHaveProp(PropId::DelayDrop))
            GlobalData::ReduceProp(PropId::DelayDrop, 1);
        else if (const int price = CommonTools::PropCost(PropId::DelayDrop); GlobalData::Coins() >= price)
            GlobalData::ReduceCoin(price, ConsumeWay::DelayDrop);
        GameSound::Play(GameSound::kFreeze);
    }
    mFrozen = freeze && GameConfig::ReadConfige<float>("ComPauseTime") > 0;
    for (Sprite* cell : mArea->mCells)
        cell->SetSpriteName(freeze ? "SM_icon_ice" : "SM_zhuankuai19");
}

void Game_Combine::RandomCreatCoin() {
    // One coin at a time, and none until the root lies at least kCoinDepth below its origin.
    if (mCurCoin.GetIfAlive() || mArea->mMoveRoot->LocalPosition().y > -kCoinDepth)
        return;
    // A negative table value overrides the chance and makes the coin certain.
    const bool guaranteed = mCoinAppearCom < 0;
    if (Random::Range(0, 100) > mCoinAppearProb && !guaranteed)
        return;
    const Vec2 position = RandomCoinPos();
    mCurCoin = &InstantiateAsset("GameNew/CombineCoin", *mArea->mMoveRoot);
    mCurCoin->SetWorldPosition(position);
}

Vec2 Game_Combine::RandomCoinPos() {
    std::vector<Vec2> candidates;
    for (int row = 1; row <= kColumns; ++row) {
        const Vec2 landing = LandingCell(row).Position();
        // The first three columns are held as they come; a later one replaces the first held cell
        // that is higher. Heights 5, 3, 4, 2, 4 end as 2, 3, 4.
        if (candidates.size() < kCoinCandidates)
            candidates.push_back(landing);
        else if (const auto higher = std::ranges::find_if(candidates, [=](Vec2 held) { return held.y > landing.y; });
                 higher != candidates.end())
            *higher = landing;
    }
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

Chessboard& Game_Combine::LandingCell(int row) {
    int line = kLines;
    while (line > 1 && (PieceAt(line, row) || !PieceAt(line - 1, row)))
        --line;
    return *GetChessboard(line, row);
}

void Game_Combine::CollectCoin() {
    // Read before the coin is destroyed, since the screen needs the place. Callers must have made
    // sure that there is a coin.
    const Vec2 position = mCurCoin->WorldPosition();
    mCurCoin->Destroy();
    UIManager::Notify<UIEvt::CombineCoin>(++mGetCoins, position);
}

void Game_Combine::AddMergeScore(int num, Vec2 pos) {
    SetEffectText(ShowSceneEffect(PieceEffect::FlyScore, pos), fmt::format("+{}", num));
    mBestNum = std::max(mBestNum, num);
    mCurScore += num;
    UIManager::Notify<UIEvt::CombineScore>(mCurScore);
}

void Game_Combine::ScreenShake() {
    // The type needs its namespace because this method hides the name. A camera without the
    // component simply does not shake.
    if (auto* shake = mGameCamera->Object().Get<vexa::ScreenShake>())
        shake->ShakePosition();
}

} // namespace vexa
