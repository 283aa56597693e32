#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "board/GameObj.h"
#include "board/bricks/Buffer.h"
#include "config/LevelData.h"
#include "framework/Subject.h"
#include "framework/events/SceneEvt.h"

namespace vexa {

class Behavior;
class BoardGame;
class GameEffect;
class Lattice;
class Shape;
enum class Trait : std::uint8_t;

/// The brick made from one record of a level. It holds hit points and cells; its view shows it, and its behaviour
/// decides what the events sent to it do. Always made with make_shared and handed to its game, which owns it: its
/// cells and its view hold it by Ref.
class Brick final : public GameObj, public std::enable_shared_from_this<Brick> {
public:
    Brick(BoardGame& game, std::shared_ptr<BlockData> blockData);
    ~Brick() override;

    /// Builds the behaviour and the view, which stays hidden until the brick is placed.
    void Instant(SceneObject* parent);
    /// Ends the view and the behaviour; both stay readable for the rest of the frame. The caller frees the cells.
    void Destroy();
    /// Gives a rebuilt brick the hit points and the door state that a snapshot saw.
    void Restore(int hp, bool open);

    /// Makes the cell the anchor (bottom left) and claims the others that the brick covers. For
    /// BoardGame::BrickAttachGrid.
    void AttachGrid(Lattice& grid, bool tachPos);
    /// Shows the view in the middle of the brick's cells.
    void SetPosition();
    void FreeAffiliatGrid();
    /// Shows the view at a place in the world, on no cell.
    void AttachPos(Vec2 pos);

    /// Dead bricks hear nothing.
    void SubjectMsg(SceneEvt msg);
    Subject<SceneEvt>& Events() { return mSubject; }

    /// These show an effect on the brick, and answer null when the effect's limits refuse it. The first stretches it
    /// over the whole brick; the second leaves it at the size of one cell.
    GameEffect* AddEffect(std::string_view effPath);
    GameEffect* ShowEffect(std::string_view effPath);
    void PlaySound(const std::string& soundId) const;
    /// See Shape::DelayCall. Dropped when there is no view.
    void DelayCall(float delay, Delegate<void()> callback);

    void AddBuffer(std::unique_ptr<BrickBuffer> buffer);
    /// The newest buffer of exactly that class.
    template <class T>
    T* GetBuffer() const {
        return static_cast<T*>(FindBuffer(typeid(T)));
    }
    /// Ends the buffers that have run out.
    void CheckBuffer();

    BoardGame& Game() const { return mGame; }
    BlockData& Data() const { return *mBlockData; }
    const std::shared_ptr<BlockData>& SharedData() const { return mBlockData; }
    bool IsType(BlockType type) const { return mBlockData && mBlockData->mBlockType == type; }
    /// Whether the kind table gives its kind that trait.
    bool HasTrait(Trait trait) const;
    bool IsOneCell() const { return mBlockData->size_x == 1 && mBlockData->size_y == 1; }
    /// Whether this is a door and stands open.
    bool IsOpen() const;
    /// Whether it has hit points and is not a closed door.
    bool YieldsToBalls() const;

    Shape* Shap() const { return mShap; }
    Behavior* Action() const { return mAction.get(); }
    /// The anchor cell; null while the brick is on none.
    Lattice* Grid() const { return mGrid; }
    void SetGrid(Lattice* grid) { mGrid = grid; }
    int Hp() const { return mHp; }
    void SetHp(int hp) { mHp = hp; }
    bool IsDie() const { return mIsDie; }
    void SetIsDie(bool isDie) { mIsDie = isDie; }
    /// Whether the brick has entered the board. It stays set when the brick is destroyed.
    bool IsInstant() const { return mIsInstant; }
    void SetIsInstant(bool isInstant) { mIsInstant = isInstant; }
    /// Where a patrolling brick heads now. It starts as its record's direction; play turns it without touching the
    /// record, which the snapshots share.
    DirctionType Heading() const { return mHeading; }
    void SetHeading(DirctionType heading) { mHeading = heading; }
    /// Whose effects are limited together.
    int EffectOwner() const { return mEffectOwner; }

private:
    void BuildView(SceneObject* parent);
    void AddAffiliatGrid();
    void ShowAt(Vec2 pos);
    void DropBuffers();
    BrickBuffer* FindBuffer(const std::type_info& type) const;

    BoardGame& mGame;
    std::shared_ptr<BlockData> mBlockData;
    Subject<SceneEvt> mSubject;
    Ref<Shape> mShap;
    std::unique_ptr<Behavior> mAction;
    Lattice* mGrid = nullptr;
    std::vector<Lattice*> mAffiliatGrids;
    std::vector<std::unique_ptr<BrickBuffer>> mBuffers;
    int mHp = 0;
    DirctionType mHeading;
    int mEffectOwner;
    bool mIsDie = false;
    bool mIsInstant = false;
};

} // namespace vexa
