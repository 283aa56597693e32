#include "board/views/BoardPicture.h"

#include <algorithm>
#include <array>

#include "platform/animation/ParticleEmitter.h"
#include "platform/engine/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Slices.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(BoardPicture);

/// Draws a sky that a board is laid over, just after it, on its object: the sky and the board as one, or the sky alone.
class SkyUnderBoard final : public Widget {
public:
    SkyUnderBoard() { SetTakesRoom(false); }

    void Join(Picture& sky, BoardPicture& board) {
        mSky = &sky;
        mBoard = &board;
        SetDepth(sky.Depth());
        sky.SetShown(false);
    }

    void Draw(Painter& painter) override {
        Picture* sky = mSky.GetIfAlive();
        if (!sky)
            return;
        if (BoardPicture* board = mBoard.GetIfAlive(); board && board->DrawUnder(painter, *sky))
            return;
        sky->SetShown(true);
        sky->Draw(painter);
        sky->SetShown(false);
    }

private:
    Ref<Picture> mSky;
    Ref<BoardPicture> mBoard;
};

namespace {

/// Whether it and everything above it are drawn at full strength.
bool IsWhollyOpaque(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent())
        for (const auto& component : above->Components())
            if (const auto* widget = dynamic_cast<const Widget*>(component.get()); widget && widget->Alpha() < 1)
                return false;
    return true;
}

/// Joins the rectangles that overlap until none do, so that nothing drawn in each of them is drawn twice.
void JoinOverlapping(std::vector<Rect>& rects) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = rects.size(); j-- > i + 1;)
                if (!rects[i].Intersection(rects[j]).IsEmpty()) {
                    rects[i] = rects[i].Union(rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
}

/// The four parts of `whole` round `hole`, which lies in it.
std::array<Rect, 4> Around(const Rect& whole, const Rect& hole) {
    return {{{whole.min, {whole.max.x, hole.min.y}},
             {{whole.min.x, hole.max.y}, whole.max},
             {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
             {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}}};
}

} // namespace

void BoardPicture::Take(Sprite& sprite) {
    sprite.SetShown(false);
    if (std::ranges::find(mTaken, &sprite, &Ref<Sprite>::GetIfAlive) == mTaken.end())
        mTaken.emplace_back(&sprite);
}

void BoardPicture::LayOver(Picture& sky) {
    const Panel* panel = Object().GetInParents<Panel>();
    if (!panel || sky.Object().GetInParents<Panel>() != panel)
        return;
    std::vector<Ref<ParticleEmitter>> between;
    for (Widget* widget : panel->Object().GetAllInTree<Widget>(Search::All)) {
        const bool taken = std::ranges::find(mTaken, widget, &Ref<Sprite>::GetIfAlive) != mTaken.end();
        if (widget == this || widget == &sky || taken || widget->Depth() < sky.Depth() || widget->Depth() > Depth())
            continue;
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(widget))
            between.emplace_back(emitter);
        else if (!dynamic_cast<SkyUnderBoard*>(widget))
            return;
    }
    mBetween = std::move(between);
    sky.Object().GetOrAdd<SkyUnderBoard>().Join(sky, *this);
}

std::optional<Rect> BoardPicture::Gather() {
    mLayers.clear();
    std::optional<Rect> bounds;
    const Affine toHere = Object().WorldTransform().Inverse();
    for (const Ref<Sprite>& sprite : mTaken) {
        if (!sprite.GetIfAlive() || !sprite->IsRunning() || sprite->SpriteName().empty())
            continue;
        const Affine spriteToHere = toHere * sprite->Object().WorldTransform();
        const Rect rect = spriteToHere.Bounds(sprite->LocalRect());
        if (spriteToHere.x.y != 0 || spriteToHere.y.x != 0 || rect.IsEmpty())
            continue;
        Color color = sprite->Tint();
        color.a *= sprite->Alpha();
        const ImageRegion& image = Painter::Image(sprite->SpriteName());
        if (IsSliced(image))
            ForEachSlice(image, rect, rect, [&](const Rect& shown, const ImageRegion& piece) {
                mLayers.push_back({piece, shown, color});
            });
        else
            mLayers.push_back({image, rect, color});
        bounds = bounds ? bounds->Union(rect) : rect;
    }
    if (bounds)
        for (PictureLayer& layer : mLayers)
            layer.rect = {layer.rect.min - bounds->min, layer.rect.max - bounds->min};
    return bounds;
}

// The sky's layer in the joint picture is placed so that its pixels land where the sky's own quad puts them, and the
// board's layers as the joint picture places them when they are drawn on their own where particles cross the board.
// The board has no picture of its own then: the texture of kept pictures has no room for both.
bool BoardPicture::DrawUnder(Painter& skyPainter, Picture& sky) {
    const std::optional<ImageRegion> skyImage = sky.PlainImage();
    if (!IsRunning() || !skyPainter.KeepsPictures() || !skyImage || !skyImage->texture->IsOpaque() ||
        skyPainter.Alpha() < 1 || !skyPainter.IsUpright() || !IsWhollyOpaque(Object()))
        return false;
    const Rect skyRect = skyPainter.OnCanvas(sky.LocalRect());
    Painter painter = skyPainter;
    painter.UseSpaceOf(Object().WorldTransform());
    const std::optional<Rect> bounds = Gather();
    if (!bounds || !painter.IsUpright())
        return false;
    const Rect board = painter.OnWholePixels(painter.OnCanvas(*bounds));
    if (board.IsEmpty() || skyRect.Intersection(board) != board)
        return false;

    const Vec2 size = bounds->Size();
    const Vec2 unitsPerPoint = size / board.Size();
    const Rect skyHere{(skyRect.min - board.min) * unitsPerPoint, (skyRect.max - board.min) * unitsPerPoint};
    ImageRegion under = *skyImage;
    under.uvBottomLeft = skyImage->Uv(-skyHere.min / skyHere.Size());
    under.uvTopRight = skyImage->Uv((size - skyHere.min) / skyHere.Size());
    mOverSky.assign(1, {under, {{0, 0}, size}, sky.Tint()});
    mOverSky.insert(mOverSky.end(), mLayers.begin(), mLayers.end());

    skyPainter.Cut(*skyImage, skyRect, sky.Tint(), Around(skyRect, board));
    mCrossings.clear();
    if (painter.Kept(mOverSky, *bounds, Color{}, {&board, 1})) {
        mWorldRects.clear();
        for (const Ref<ParticleEmitter>& emitter : mBetween)
            if (emitter.GetIfAlive() && emitter->IsRunning())
                emitter->AddBounds(mWorldRects);
        Painter world = skyPainter;
        world.UseWorldSpace();
        for (const Rect& rect : mWorldRects)
            if (const Rect crossing = world.AroundOnWholePixels(world.OnCanvas(rect)).Intersection(board);
                !crossing.IsEmpty())
                mCrossings.push_back(crossing);
        JoinOverlapping(mCrossings);
        skyPainter.Cut(*skyImage, skyRect, sky.Tint(), mCrossings);
        mBounds = *bounds;
        mBoardOnCanvas = board;
        mFrameOverSky = Time::Frame();
    } else {
        // Until the joint picture is made, the board is drawn layer by layer, without a picture of its own.
        skyPainter.Cut(*skyImage, skyRect, sky.Tint(), {&board, 1});
        mFrameInLayers = Time::Frame();
    }
    return true;
}

void BoardPicture::Draw(Painter& painter) {
    if (std::exchange(mFrameOverSky, -1) == Time::Frame()) {
        const Vec2 pointsPerUnit = mBoardOnCanvas.Size() / mBounds.Size();
        for (const PictureLayer& layer : mLayers) {
            const Rect onCanvas{mBoardOnCanvas.min + layer.rect.min * pointsPerUnit,
                                mBoardOnCanvas.min + layer.rect.max * pointsPerUnit};
            painter.Cut(layer.image, onCanvas, layer.color, mCrossings);
        }
        return;
    }
    const bool inLayers = std::exchange(mFrameInLayers, -1) == Time::Frame();
    const std::optional<Rect> bounds = Gather();
    if (!bounds)
        return;
    if (!inLayers && painter.Kept(mLayers, *bounds, Color{}))
        return;
    for (const PictureLayer& layer : mLayers)
        painter.Quad(layer.image, Rect{layer.rect.min + bounds->min, layer.rect.max + bounds->min}, layer.color);
}

} // namespace vexa
