/*
 * Computes interface shapes as plain point lists, with no renderer and no state kept between
 * calls, so every method stands alone. Positions are in the space of the rectangle passed in, with
 * y growing upward, and texture coordinates follow the same direction. The caller maps the points
 * to the screen and draws them.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

std::vector<Vector2> UiGeometry::RoundedRect(const Rect& r, float radius, int segments) {
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(r.width, r.height));
    if (radius <= 0.01f || segments < 1)
        return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    std::vector<Vector2> out;
    // Both ends of an arc are emitted, hence one point more than segments: 6 segments give 7
    // points a corner and 28 in all.
    out.reserve(4 * (segments + 1));
    // Corner centres counter-clockwise from the lower left, each arc starting where the previous side ends.
    const Vector2 centres[4] = {{r.xMin() + radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMin() + radius},
                                {r.xMax() - radius, r.yMax() - radius},
                                {r.xMin() + radius, r.yMax() - radius}};
    for (int c = 0; c < 4; ++c) {
        // The first arc runs from 180 to 270 degrees, from the left side round to the bottom side;
        // each later corner starts 90 degrees further on.
        float start = 180.0f + 90.0f * c;
        for (int s = 0; s <= segments; ++s) {
            float a = (start + 90.0f * s / segments) * Mathf::Deg2Rad;
            out.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
        }
    }
    return out;
}

float UiGeometry::PanelRadius(Vector2 size, Vector2 canvasSize) {
    // One unit of slack lets a panel that misses the canvas size by rounding still count as full
    // size; both axes must reach it. Otherwise a 200 by 60 panel gets min(24, 15) = 15.
    if (size.x >= canvasSize.x - 1.0f && size.y >= canvasSize.y - 1.0f) return 0.0f;
    return std::min(24.0f, 0.25f * std::min(size.x, size.y));
}

Rect UiGeometry::PreserveAspect(const Rect& r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    float w = r.width, h = r.height;
    // A 200 by 100 rectangle with aspect 1 is too wide (2 > 1), so the width becomes 100 and the
    // result moves right by 50.
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

std::vector<UiGeometry::Quad> UiGeometry::NineSlice(const Rect& r, Vector4 border, const Rect& uv, Vector4 uvBorder) {
    // Shrink the borders when they do not fit (both sides of an axis by the same factor).
    float sx = border.x + border.z, sy = border.y + border.w;
    // With a width of 30 and borders of 20 and 40, k is 0.5 and they become 10 and 20, leaving no
    // middle column. The texture borders are not scaled, so the corners are squeezed, not cropped.
    if (sx > r.width && sx > 0) {
        float k = r.width / sx;
        border.x *= k;
        border.z *= k;
    }
    if (sy > r.height && sy > 0) {
        float k = r.height / sy;
        border.y *= k;
        border.w *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    std::vector<Quad> out;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Columns and rows without extent are skipped, so the result may hold fewer than nine
            // quads.
            if (xs[i + 1] - xs[i] <= 1e-4f || ys[j + 1] - ys[j] <= 1e-4f) continue;
            out.push_back(Quad{Point{{xs[i], ys[j]}, {us[i], vs[j]}}, Point{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}},
                               Point{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}},
                               Point{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}}});
        }
    }
    return out;
}

std::vector<UiGeometry::Point> UiGeometry::MapFractions(const std::vector<Vector2>& fractions, const Rect& r,
                                                        const Rect& uv) {
    std::vector<Point> out;
    out.reserve(fractions.size());
    for (Vector2 f : fractions)
        out.push_back({{r.x + f.x * r.width, r.y + f.y * r.height}, {uv.x + f.x * uv.width, uv.y + f.y * uv.height}});
    return out;
}

}  // namespace engine
