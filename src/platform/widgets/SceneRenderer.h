#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Layer.h"
#include "platform/render/text/GlyphAtlas.h"

#include <optional>
#include <vector>

namespace vexa {

class Camera;
class CameraView;
class Renderer;
class SceneObject;
class Widget;

/// Draws the scene: gathers the widgets that show, puts them in order, and lets each paint itself.
/// Whatever is on the layer "Fuzzy" comes out blurred.
class SceneRenderer {
public:
    explicit SceneRenderer(Renderer& renderer) : mRenderer(renderer), mGlyphs(renderer) {}

    /// Draws one whole frame, ready to be presented or read.
    void Draw();

private:
    /// What a widget takes over from the objects above it.
    struct Context {
        const Camera* camera = nullptr;
        int panelDepth = 0;
        int panelNumber = 0; ///< Keeps the widgets of panels of one depth apart.
        float alpha = 1;
        std::optional<Rect> worldClip;
    };
    struct Item {
        Widget* widget;
        int depth;
        Context context;
    };
    /// How the world is seen in one pass.
    struct View {
        Affine worldToCanvas;
        Rect clip;
        float alpha = 1;
    };

    void Gather(const SceneObject& object, Context context);
    /// How an item is seen; none when nothing of it can show.
    std::optional<View> ViewOf(const Item& item);
    /// The first item that is not hidden by those drawn after it.
    std::size_t FirstShown();
    void Inherit(const SceneObject& object, Context& context);
    /// Narrows a view to an item's own clip and alpha; none when nothing of the item can show.
    static std::optional<View> Narrowed(View view, const Item& item);
    /// Calls `visit(item, widget, view)` for each widget that shows, in the order of drawing. The widget is the item's
    /// own, or one seen through it when the item is a window on a camera.
    template <class Visit>
    void ForEachShown(const Visit& visit);
    /// Calls `visit(widget, view)` for each widget that shows through a window on a camera.
    template <class Visit>
    void ForEachThrough(const CameraView& window, const View& outer, const Visit& visit);
    void Paint(Widget& widget, const View& view);

    Renderer& mRenderer;
    GlyphAtlas mGlyphs;
    const Layer mBlurredLayer{"Fuzzy"};
    std::vector<Camera*> mCameras;
    std::vector<Item> mItems;
    std::size_t mFirstShown = 0;
    int mPanelCount = 0;
};

} // namespace vexa
