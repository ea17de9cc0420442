#pragma once
// Shapes of interface graphics in a rectangle's own space: rounded panels, nine-sliced and aspect-kept
// sprites, and the texture coordinates of a polygon given in fractions of the rectangle.

#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class UiGeometry {
public:
    /// A point of a shape and its place in the texture (0,0 lower left to 1,1 upper right of the texture).
    struct Point {
        Vector2 position;
        Vector2 uv;
    };
    /// Two triangles' worth of corners: lower left, upper left, upper right, lower right.
    using Quad = std::array<Point, 4>;

    /// Outline of a rectangle with rounded corners, counter-clockwise from the lower-left arc; the radius is
    /// cut to half the shorter side, and a radius of 0 gives the four corners.
    static std::vector<Vector2> RoundedRect(const Rect& r, float radius, int segmentsPerCorner = 6);
    /// The corner radius of a plain panel of this size: 0 for panels as large as the canvas.
    static float PanelRadius(Vector2 size, Vector2 canvasSize);

    /// The largest rectangle of the sprite's aspect (width / height) centred in r.
    static Rect PreserveAspect(const Rect& r, float aspect);

    /// Nine quads of a sliced sprite: `border` (left, bottom, right, top) in the rectangle's units keeps its
    /// size, `uvBorder` is the same border in texture fractions, `uv` the sprite's part of the texture.
    /// Borders wider than the rectangle shrink evenly; empty quads are left out.
    static std::vector<Quad> NineSlice(const Rect& r, Vector4 border, const Rect& uv, Vector4 uvBorder);

    /// Points of a polygon given in fractions of r, with the matching texture coordinates inside uv.
    static std::vector<Point> MapFractions(const std::vector<Vector2>& fractions, const Rect& r, const Rect& uv);
};

}  // namespace engine
