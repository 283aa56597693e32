/*
 * Gives the numbered bricks their looks and reactions: it picks sprites by colour, shape and
 * strength, and effects by shape and size. Two tables drive this: kPalettes, indexed by the
 * brick's colour, and kOutlines, searched by its direction. Init ties scene events to the
 * handlers, and the hit, missile and last-blow overrides then consult the tables through the small
 * helpers above them. A brick made by a split passes through two handlers in turn: OnSpilt hides
 * it and lets balls through, and OnRoundBegin makes it solid again.
 */
#include "board/bricks/NumberedBricks.h"

#include <iterator>
#include <string>

#include "board/Brick.h"
#include "board/bricks/IceBricks.h"
#include "board/effects/EffectPaths.h"
#include "board/views/Shape.h"
#include "game/BoardGame.h"

namespace vexa {
namespace {

using namespace BrickEffect;

/// The sprite families and the break effect of one BrickColor.
struct Palette {
    // These four are sprite names without their tier; the number from ColorStep is added at the
    // end, as in "B_Red" + "3".
    const char* square;
    const char* corner;
    const char* peak;
    const char* circle;
    // Wide bricks add a size suffix to this path, so a new colour needs the "_2_1" and "_5_1"
    // variants too.
    const char* breakEffect;
};

// The row number is the colour value stored in the level data, so new rows go at the end; moving
// one would recolour existing bricks.
constexpr Palette kPalettes[] = {
    {"B_Square", "B_Triangle", "B_IT_Blue", "B_Circular_Blue", "GameEffect/Eff_Suikuai"},
    {"B_Red", "B_Triangle_Red", "B_IT_Red", "B_Circular_Red", "GameEffect/Eff_Suikuai_Red"},
    {"B_Yellow", "B_Triangle_Yellow", "B_IT_Yellow", "B_Circular_yellow", "GameEffect/Eff_Suikuai_Yellow"},
    {"B_Green", "B_Triangle_Green", "B_IT_Green", "B_Circular_Green", "GameEffect/Eff_Suikuai_green"},
    {"B_Purple", "B_Triangle_Purple", "B_IT_Purple", "B_Circular_Purple", "GameEffect/Eff_Suikuai_Purple"},
    {"B_Indigo", "B_Triangle_Indigo", "B_IT_Indigo", "B_Circular_Indigo", "GameEffect/Eff_Suikuai_Navy"},
    {"B_Orange", "B_Triangle_Orange", "B_IT_Orange", "B_Circular_Orange", "GameEffect/Eff_Suikuai_Orange"},
};

// With seven rows, colours 0 to 6 pass; -1 and 7 do not.
bool HasPalette(const BlockData& data) {
    return data.color >= 0 && data.color < std::ssize(kPalettes);
}

// An unknown colour falls back to the first row, so the result can be used without a check.
// Callers that must tell the two cases apart ask HasPalette first.
const Palette& PaletteOf(const BlockData& data) {
    return kPalettes[HasPalette(data) ? data.color : 0];
}

/// The effects that follow the outline of a triangle. Only those that fill a corner have their own for the last two.
struct Outline {
    DirctionType direction;
    // A pointer to a Palette member: it says which sprite family the shape uses, while the colour
    // is chosen later.
    const char* Palette::*family;
    const char* flash;
    const char* echo;
    const char* missile = nullptr;
    const char* entry = BrickDrop;
};

// The last four rows leave out the missile and entry effects, so those stay at null and BrickDrop.
constexpr Outline kOutlines[] = {
    {DirctionType::LD, &Palette::corner, Beat_BL, Beat_BL_GH, Drune_BL, BrickDrop_BL},
    {DirctionType::LU, &Palette::corner, Beat_TL, Beat_TL_GH, Drune_TL, BrickDrop_TL},
    {DirctionType::RU, &Palette::corner, Beat_TR, Beat_TR_GH, Drune_TR, BrickDrop_TR},
    {DirctionType::RD, &Palette::corner, Beat_BR, Beat_BR_GH, Drune_BR, BrickDrop_BR},
    {DirctionType::L, &Palette::peak, Beat_L, Beat_L_GH},
    {DirctionType::R, &Palette::peak, Beat_R, Beat_R_GH},
    {DirctionType::U, &Palette::peak, Beat_U, Beat_U_GH},
    {DirctionType::D, &Palette::peak, Beat_D, Beat_D_GH},
};

const Outline* OutlineOf(const BlockData& data) {
    for (const Outline& outline : kOutlines)
        if (outline.direction == data.mDirType)
            return &outline;
    // Null means the brick is not a triangle; callers then go by its size.
    return nullptr;
}

void ShowSprite(const Brick& brick, const std::string& name) {
    if (Shape* view = brick.Shap())
        view->FreshImg(name);
}

void SetSolid(const Brick& brick, bool solid) {
    if (Shape* view = brick.Shap())
        view->SetSolid(solid);
}

/// Large bricks flash by themselves: an effect stretched over them would lose its corners.
void PlayOwnFlash(const Brick& brick) {
    if (Shape* view = brick.Shap())
        view->PlayAnim();
}

// The chosen effect counts for one-cell bricks alone. Larger ones take the effect of their colour
// with a suffix for their width: 5 gives "_5_1", 3 gives "_2_1", and a brick one cell wide but
// several high gets no suffix.
void ShowBreak(Brick& brick, const std::string& chosenEffect) {
    constexpr int kWide = 2;
    constexpr int kVeryWide = 5;
    const std::string effect = PaletteOf(brick.Data()).breakEffect;
    if (brick.IsOneCell()) {
        brick.AddEffect(chosenEffect.empty() ? effect : chosenEffect);
        return;
    }
    const int width = brick.Data().size_x;
    brick.ShowEffect(effect + (width >= kVeryWide ? "_5_1" : width >= kWide ? "_2_1" : ""));
}

} // namespace

void Behavior_Brick::Init() {
    BrickBehavior::Init();
    InitBuffer();
    BindEvt(SceneEvt::EnterScene, {this, &Behavior_Brick::OnEnterScene});
    BindEvt(SceneEvt::RefreshImg, {this, &Behavior_Brick::OnRefreshImg});
    BindEvt(SceneEvt::RoundBeg, {this, &Behavior_Brick::OnRoundBegin});
    BindEvt(SceneEvt::Fission, {this, &Behavior_Brick::OnSpilt});
    BindEvt(SceneEvt::SnowFrost, {this, &Behavior_Brick::OnSnowFrost});
}

// Does nothing for a brick without ice. Otherwise the layer is initialised before the move, since
// `ice` is null afterwards and the brick owns the layer.
void Behavior_Brick::InitBuffer() {
    if (Data().mIceValue <= 0)
        return;
    auto ice = std::make_unique<BrickBuf_Snow>();
    ice->Init(*mBrick);
    mBrick->AddBuffer(std::move(ice));
}

// The counter falls by one a hit, whatever the damage. With a tier width of 10, nine hits leave 1
// and the tenth brings it to 0, which refreshes the sprite and refills the counter. A brick out of
// hit points is left alone.
void Behavior_Brick::OnCollide() {
    BrickBehavior::OnCollide();
    if (--mHpStep <= 0 && mBrick->Hp() > 0)
        OnRefreshImg();
}

void Behavior_Brick::ShowHit() {
    // The outline is asked for before the size, so a triangle takes this branch however large it
    // is.
    if (const Outline* outline = OutlineOf(Data())) {
        mBrick->AddEffect(outline->flash);
        mBrick->AddEffect(outline->echo);
    } else if (mBrick->IsOneCell()) {
        BrickBehavior::ShowHit();
    } else {
        PlayOwnFlash(*mBrick);
    }
}

void Behavior_Brick::OnPropMissile() {
    SubHp(MissileDamage(), Kill::Break);
    // Triangles pointing L, R, U or D have no missile effect of their own and fall through to the
    // tests on size.
    if (const Outline* outline = OutlineOf(Data()); outline && outline->missile)
        mBrick->AddEffect(outline->missile);
    else if (mBrick->IsOneCell())
        mBrick->AddEffect(Drune);
    else
        PlayOwnFlash(*mBrick);
}

void Behavior_Brick::LastBlow() {
    ShowBreak(*mBrick, Game().BrokenEff());
}

const char* Behavior_Brick::SquareBaseName() const {
    return PaletteOf(Data()).square;
}

// Normal bricks are square whatever their direction says. For the others the direction picks the
// family and the colour picks the row: LD with colour 2 gives "B_Triangle_Yellow". Without an
// outline the first row's square is used, whatever the colour.
const char* Behavior_Brick::ColorBaseName() const {
    if (mBrick->IsType(BlockType::Normal))
        return SquareBaseName();
    const Outline* outline = OutlineOf(Data());
    // `->` binds tighter than `.*`, so the family is read from the outline first and then applied
    // to the palette.
    return outline ? PaletteOf(Data()).*outline->family : kPalettes[0].square;
}

// Refills the hit counter along with the sprite, so a refresh from the scene event also restarts
// the count in OnCollide.
void Behavior_Brick::OnRefreshImg() {
    mHpStep = TierWidth();
    ShowSprite(*mBrick, ColorBaseName() + std::to_string(ColorStep()));
}

void Behavior_Brick::OnEnterScene() {
    const Outline* outline = OutlineOf(Data());
    mBrick->AddEffect(outline ? outline->entry : BrickDrop);
}

void Behavior_Brick::OnSpilt() {
    ShowSprite(*mBrick, "B_Transparent");
    SetSolid(*mBrick, false);
    bSpilt = true;
}

void Behavior_Brick::OnRoundBegin() {
    // The event comes to every brick bound to it; the flag lets through those that OnSpilt has
    // marked, and is cleared below so that the effect plays once.
    if (!bSpilt)
        return;
    mBrick->AddEffect(Fission_Eff);
    SetSolid(*mBrick, true);
    bSpilt = false;
}

void Behavior_Brick::OnSnowFrost() {
    // Set before anything else because InitBuffer reads this value and adds no ice when it is 0 or
    // less.
    Data().mIceValue = BrickBuf_Snow::kMaxLayers;
    if (auto* ice = mBrick->GetBuffer<BrickBuf_Snow>())
        ice->Fresh();
    else
        InitBuffer();
}

void Behavior_WhiteSquare::ShowHit() {
    mBrick->AddEffect(Beat_White);
    mBrick->AddEffect(Beat_GH);
}

void Behavior_WhiteSquare::LastBlow() {
    mBrick->AddEffect(Die_White);
}

void Behavior_Circle::Init() {
    BrickBehavior::Init();
    BindEvt(SceneEvt::RefreshImg, {this, &Behavior_Circle::OnRefreshImg});
}

void Behavior_Circle::ShowHit() {
    mBrick->AddEffect(Circle_Beat);
}

void Behavior_Circle::LastBlow() {
    ShowBreak(*mBrick, "");
}

// Asks HasPalette itself because the fallback of PaletteOf would turn an unknown colour blue.
// Colour 1 at tier 3 gives "B_Circular_Red3"; colour 7 gives the white sprite, which has no tier.
void Behavior_Circle::OnRefreshImg() {
    ShowSprite(*mBrick,
               HasPalette(Data()) ? PaletteOf(Data()).circle + std::to_string(ColorStep()) : "B_Circular_White");
}

void Behavior_Iron::OnEnterGrid() {
    ObstacleBehavior::OnEnterGrid();
    LockCell();
}

void Behavior_Empty::Init() {
    mBrick->SetIsDie(true);
}

} // namespace vexa
