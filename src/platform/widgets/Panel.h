#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class Widget;

/// A sheet that the widgets below it are drawn on. Sheets are stacked by depth across the whole scene, wherever they
/// are in the tree. Its alpha and its clip apply to everything below it, inner panels included.
class Panel : public Component {
public:
    void Describe(Fields& fields) override;

    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }

    bool Clips() const { return mClips; }
    void SetClips(bool clips) { mClips = clips; }
    Vec2 ClipSize() const { return mClipSize; }
    void SetClipSize(Vec2 size) { mClipSize = size; }
    /// The centre of the clip, in the object's own space.
    Vec2 ClipOffset() const { return mClipOffset; }
    void SetClipOffset(Vec2 offset) { mClipOffset = offset; }
    Rect LocalClipRect() const { return Rect::Around(mClipOffset, mClipSize); }
    Rect WorldClipRect() const { return Object().WorldTransform().Bounds(LocalClipRect()); }

    /// Whether any of the widget lies inside the clip.
    bool IsVisible(const Widget& widget) const;

private:
    int mDepth = 0;
    float mAlpha = 1;
    bool mClips = false;
    Vec2 mClipSize = kCanvasSize;
    Vec2 mClipOffset{};
};

} // namespace vexa
