/*
 * Draws the widgets of the current scene, one frame per Draw. Gather walks the tree and lists the
 * running widgets with the camera, panel, alpha and clip they inherit; the list is then sorted,
 * and FirstShown finds where drawing can start. ForEachShown walks it twice, first to prepare
 * glyphs and then to paint, and sends camera windows through ForEachThrough. Both rely on Narrowed
 * to cut the view down to an item and skip what cannot show.
 */
#include "platform/widgets/SceneRenderer.h"

#include "platform/engine/Scene.h"
#include "platform/render/Painter.h"
#include "platform/widgets/CameraView.h"
#include "platform/widgets/Panel.h"

#include <algorithm>
#include <tuple>

namespace vexa {

namespace {

constexpr float kFaintestAlpha = 1.f / 512;
/// In canvas points, for the rounding of transforms.
constexpr float kCoverSlack = 0.01f;

bool Covers(const Rect& rect, const Rect& area) {
    return glm::all(glm::lessThanEqual(rect.min, area.min + kCoverSlack)) &&
           glm::all(glm::greaterThanEqual(rect.max, area.max - kCoverSlack));
}

} // namespace

void SceneRenderer::Draw() {
    SceneObject& top = Scene::Current().Top();
    mCameras = top.GetAllInTree<Camera>();
    mItems.clear();
    mPanelCount = 0;
    Gather(top, {});
    // Panel depth outranks widget depth: a widget of depth 100 in a panel of depth 0 is drawn
    // before one of depth 1 in a panel of depth 1. The sort is stable, so equals keep the order of
    // the tree, parents first.
    std::ranges::stable_sort(mItems, {}, [](const Item& item) {
        return std::tuple(item.context.panelDepth, item.context.panelNumber, item.depth);
    });

    mGlyphs.Trim();
    mFirstShown = FirstShown();
    mRenderer.BeginFrame();
    // Letters new to the atlas are written to its texture before anything is drawn. Written halfway through a
    // picture, into a texture that the picture has drawn from already, each makes the driver finish all that went
    // before it first; on the CPU's OpenGL that is most of the picture's drawing, waited for.
    ForEachShown([&](const Item&, Widget& widget, const View& view) {
        const Painter painter(mRenderer, mGlyphs, view.worldToCanvas, widget.Object().WorldTransform(), view.alpha);
        Guard([&] { widget.Prepare(mGlyphs, painter.PixelsPerUnit()); });
    });
    ForEachShown([&](const Item& item, Widget& widget, const View& view) {
        // Taken from the item, so what shows through a window is blurred with the window, whatever
        // its own layer.
        mRenderer.SetBlurred(item.widget->Object().GetLayer() == mBlurredLayer);
        Paint(widget, view);
    });
    mRenderer.EndFrame();
}

std::optional<SceneRenderer::View> SceneRenderer::ViewOf(const Item& item) {
    const Camera* camera = item.context.camera;
    if (camera && !camera->IsOnScreen())
        return std::nullopt;
    return Narrowed({camera ? camera->WorldToCanvas() : Camera::View(), Renderer::kCanvas}, item);
}

// A screen with a picture of its own over the whole canvas, such as a sky, hides the screens under it.
std::size_t SceneRenderer::FirstShown() {
    for (std::size_t index = mItems.size(); index-- > 0;) {
        const Item& item = mItems[index];
        if (item.widget->Object().GetLayer() == mBlurredLayer || dynamic_cast<const CameraView*>(item.widget))
            continue;
        const std::optional<View> view = ViewOf(item);
        if (!view || view->alpha < 1 || !Covers(view->clip, Renderer::kCanvas))
            continue;
        const Affine toCanvas = view->worldToCanvas * item.widget->Object().WorldTransform();
        // The bounds of a turned rectangle are larger than the rectangle and would count corners
        // it leaves bare.
        const bool upright = toCanvas.x.y == 0 && toCanvas.y.x == 0;
        if (!upright || !Covers(toCanvas.Bounds(item.widget->LocalRect()), Renderer::kCanvas))
            continue;
        bool hides = false;
        Guard([&] { hides = item.widget->HidesWhatIsBehind(); });
        if (hides)
            return index;
    }
    return 0;
}

template <class Visit>
void SceneRenderer::ForEachShown(const Visit& visit) {
    for (std::size_t index = mFirstShown; index < mItems.size(); ++index) {
        const Item& item = mItems[index];
        const std::optional<View> view = ViewOf(item);
        if (!view)
            continue;
        if (const auto* window = dynamic_cast<const CameraView*>(item.widget))
            ForEachThrough(*window, *view, [&](Widget& widget, const View& inner) { visit(item, widget, inner); });
        else
            visit(item, *item.widget, *view);
    }
}

void SceneRenderer::Gather(const SceneObject& object, Context context) {
    Inherit(object, context);
    const std::size_t first = mItems.size();
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsRunning()) {
            // Alphas multiply down the tree: a widget at 0.5 in a panel at 0.5 is drawn at 0.25,
            // and its children start from that.
            context.alpha *= widget->Alpha();
            mItems.push_back({widget, widget->Depth(), context});
        }
    }
    // Too faint to show, so the object's own items are taken back and its children are not
    // visited.
    if (context.alpha < kFaintestAlpha) {
        mItems.resize(first);
        return;
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const SceneObject& child = object.Child(i); child.IsActive())
            Gather(child, context);
}

void SceneRenderer::Inherit(const SceneObject& object, Context& context) {
    // A camera serves what hangs under its parent, not just what hangs under itself; a camera
    // further down replaces it there.
    for (const Camera* camera : mCameras)
        if (camera->IsRunning() && camera->Object().Parent() == &object)
            context.camera = camera;

    const Panel* panel = object.Get<Panel>();
    if (!panel || !panel->IsRunning())
        return;
    // An inner panel sets its own depth instead of adding to the outer one, while its alpha
    // multiplies and its clip is cut to the outer clip.
    context.panelDepth = panel->Depth();
    context.panelNumber = ++mPanelCount;
    context.alpha *= panel->Alpha();
    if (panel->Clips()) {
        const Rect clip = panel->WorldClipRect();
        context.worldClip = clip.Intersection(context.worldClip.value_or(clip));
    }
}

std::optional<SceneRenderer::View> SceneRenderer::Narrowed(View view, const Item& item) {
    view.alpha *= item.context.alpha;
    if (const std::optional<Rect>& clip = item.context.worldClip) {
        if (clip->IsEmpty())
            return std::nullopt;
        view.clip = view.clip.Intersection(view.worldToCanvas.Bounds(*clip));
    }
    // A widget that may draw outside its rectangle cannot be ruled out by it, so the clip alone
    // decides.
    const Rect reach = item.widget->StaysInRect() ? view.worldToCanvas.Bounds(item.widget->WorldRect()) : view.clip;
    return view.clip.Intersection(reach).IsEmpty() ? std::nullopt : std::optional(view);
}

void SceneRenderer::Paint(Widget& widget, const View& view) {
    mRenderer.SetClip(view.clip);
    Painter painter(mRenderer, mGlyphs, view.worldToCanvas, widget.Object().WorldTransform(), view.alpha);
    Guard([&] { widget.Draw(painter); });
}

template <class Visit>
void SceneRenderer::ForEachThrough(const CameraView& window, const View& outer, const Visit& visit) {
    const Camera* camera = window.GetCamera();
    if (!camera)
        return;
    // Moves the middle of the canvas to the middle of the window. The product below, read from the
    // right, goes from the world to the camera's canvas, into the window, back to the world and on
    // to the outer canvas.
    const Affine centered{.origin = window.LocalRect().Center() - kCanvasSize / 2.f};
    const View inner{outer.worldToCanvas * window.Object().WorldTransform() * centered * camera->WorldToCanvas(),
                     outer.clip.Intersection(outer.worldToCanvas.Bounds(window.WorldRect())), outer.alpha};

    // Effects hang under a root of their own, so whatever stands before the camera is shown too.
    const Rect seen = camera->VisibleWorld();
    // Goes over the whole list and not from mFirstShown, as a widget hidden on the canvas may
    // still show through the window. A window among the items is visited as a plain widget and not
    // followed further.
    for (const Item& item : mItems)
        if (item.context.camera == camera || seen.Contains(item.widget->Object().WorldPosition()))
            if (const std::optional<View> view = Narrowed(inner, item))
                visit(*item.widget, *view);
}

} // namespace vexa
