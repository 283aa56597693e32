/*
 * Replaces the relative placement of elements by numbers. ResolveLayout starts with the canvas and
 * Resolve goes down the tree, settling an element before its children, because BoxForChildren
 * needs the parent's final pos and size. Positions are measured from the parent's pivot, with y
 * running upwards.
 */
#include "pack/templates/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vexa::pack {
namespace {

struct Point {
    float x = 0;
    float y = 0;
};

/// A rectangle in the space of the element whose children are being placed.
struct Box {
    Point centre;
    Point size;
};

// Centred on the origin, so the top right corner is at 540, 960.
constexpr Box kCanvas{{0, 0}, {1080, 1920}};

/// The named points of a box, in box sizes from its centre.
constexpr std::array<std::pair<std::string_view, Point>, 9> kBoxPoints{{
    {"top-left", {-0.5f, 0.5f}},
    {"top", {0, 0.5f}},
    {"top-right", {0.5f, 0.5f}},
    {"left", {-0.5f, 0}},
    {"center", {0, 0}},
    {"right", {0.5f, 0}},
    {"bottom-left", {-0.5f, -0.5f}},
    {"bottom", {0, -0.5f}},
    {"bottom-right", {0.5f, -0.5f}},
}};

std::optional<Point> BoxPoint(std::string_view name) {
    const auto found = std::ranges::find_if(kBoxPoints, [&](const auto& entry) { return entry.first == name; });
    return found == kBoxPoints.end() ? std::nullopt : std::optional(found->second);
}

/// A pivot is a named point, or "x y" from the bottom left corner.
Point PivotOf(const Element& element) {
    if (const std::optional<Point> named = BoxPoint(element.Get("pivot")))
        return *named;
    const auto pivot = element.Numbers("pivot", 2);
    return pivot ? Point{(*pivot)[0] - 0.5f, (*pivot)[1] - 0.5f} : Point{};
}

Point PositionOf(const Element& element) {
    const auto pos = element.Numbers("pos", 2);
    return pos ? Point{(*pos)[0], (*pos)[1]} : Point{};
}

/// One number stands for a square.
std::optional<Point> SizeOf(const Element& element) {
    const std::vector<float> size = ParseNumbers(element.Get("size"), element.place);
    return size.empty() ? std::nullopt : std::optional(Point{size.front(), size.back()});
}

// The element's pivot lands on the anchor, and a pos it already has stays as an offset: at the
// canvas's "top", a pos of "0 -50" becomes "0 910".
void ResolveAnchor(Element& element, const std::string& anchor, const Box& box) {
    const std::optional<Point> point = BoxPoint(anchor);
    if (!point)
        element.Fail("'" + anchor + "' is not an anchor");
    MoveBy(element, box.centre.x + point->x * box.size.x, box.centre.y + point->y * box.size.y);
}

void ResolveInset(Element& element, const std::string& inset, const Box& box) {
    const std::vector<float> margins = ParseNumbers(inset, element.place);
    if (margins.size() != 1 && margins.size() != 2 && margins.size() != 4)
        element.Fail("'inset' takes one, two or four numbers");
    // Wraps round: one number serves all sides, and of two the first is for left and right, the
    // second for top and bottom.
    const auto margin = [&](size_t side) { return margins[side % margins.size()]; };
    const float left = margin(0), top = margin(1), right = margin(2), bottom = margin(3);
    const Point size{box.size.x - left - right, box.size.y - top - bottom};
    const Point pivot = PivotOf(element);
    element.Set("size", fmt::format("{:g} {:g}", size.x, size.y));
    // For a canvas inset of "100 0 0 0" the size is 980 by 1920 and the centre moves right by 50.
    // A "left" pivot adds -0.5 * 980, giving x = -440, which is 100 in from the canvas's edge.
    MoveBy(element, box.centre.x + (left - right) / 2 + pivot.x * size.x,
           box.centre.y + (bottom - top) / 2 + pivot.y * size.y);
}

Box BoxForChildren(const Element& element, const Box& outer) {
    if (const std::optional<Point> size = SizeOf(element)) {
        // The children's origin is this element's pivot. With a size of "200 100" and a
        // "bottom-left" pivot, the box's centre is at 100, 50.
        const Point pivot = PivotOf(element);
        return {{-pivot.x * size->x, -pivot.y * size->y}, *size};
    }
    // Without a size the outer box still counts, seen from an origin that has moved by pos.
    const Point pos = PositionOf(element);
    return {{outer.centre.x - pos.x, outer.centre.y - pos.y}, outer.size};
}

void Resolve(Element& element, const Box& box) {
    // Taken out even when there is an inset, which then wins, so neither attribute stays in the
    // result.
    const std::optional<std::string> anchor = element.Take("anchor");
    if (const std::optional<std::string> inset = element.Take("inset"))
        ResolveInset(element, *inset, box);
    else if (anchor)
        ResolveAnchor(element, *anchor, box);

    for (Element& child : element.children)
        if (IsSceneObject(child))
            Resolve(child, BoxForChildren(element, box));
}

} // namespace

void ResolveLayout(Element& root) {
    Resolve(root, kCanvas);
}

void MoveBy(Element& element, float x, float y) {
    // Leaves an element without a pos as it is rather than writing "0 0".
    if (x == 0 && y == 0)
        return;
    const Point pos = PositionOf(element);
    element.Set("pos", fmt::format("{:g} {:g}", pos.x + x, pos.y + y));
}

bool IsSceneObject(const Element& element) {
    return element.tag != "component" && element.tag != "data";
}

} // namespace vexa::pack
