/*
 * Works out an image's natural size and the polygon of its visible part. FilledShape answers
 * unfilled, full, empty, horizontal and vertical cases directly; for radial fills it picks a
 * centre, a start angle and a signed sweep and hands them to Sector. Sector walks the border of
 * the unit square, using Exit to find where the first and last rays leave it. Angles are in
 * degrees, counter-clockwise from the right, with y pointing up.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float a) { fillAmount_ = Mathf::Clamp01(a); }

Vector2 Image::preferredSize() const {
    const auto& s = overrideSprite();
    if (!s) return {};
    // A sprite 64 pixels wide at 50 pixels per unit gives k = 2 and a width of 128.
    float k = 100.0f / s->pixelsPerUnit();
    return {s->rect().width * k, s->rect().height * k};
}

void Image::SetNativeSize() {
    if (!overrideSprite()) return;
    RectTransform* rt = rectTransform();
    // With both anchors on one point the parent adds nothing to the size, so the size delta is the
    // size itself.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(preferredSize());
}

namespace {
constexpr float kDeg = Mathf::Deg2Rad;

/// Where the ray from c at angle a (degrees) leaves the unit square.
Vector2 Exit(Vector2 c, float a) {
    float dx = std::cos(a * kDeg), dy = std::sin(a * kDeg);
    float t = 1e30f;
    // The nearest side wins. Near-zero components are skipped: from (0,0) at 90 degrees, cos gives
    // a tiny nonzero value that could otherwise stop the ray at t = 0.
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

std::vector<Vector2> Sector(Vector2 c, float start, float sweep) {
    std::vector<Vector2> pts{c, Exit(c, start)};
    // The square's corners passed on the way (angles seen from c).
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 k : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        // A corner that is the centre itself has no direction and is already the first point.
        if ((k - c).sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(k.y - c.y, k.x - c.x) / kDeg;
        float rel = sweep >= 0 ? a - start : start - a;  // how far along the sweep, in degrees
        // Wraps into 0 to 360, so -45 becomes 315.
        rel = rel - 360.0f * std::floor(rel / 360.0f);
        // Corners at either end of the sweep are left out, because Exit supplies those points.
        if (rel > 1e-4f && rel < std::fabs(sweep) - 1e-4f) corners.emplace_back(rel, k);
    }
    std::sort(corners.begin(), corners.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [rel, k] : corners) pts.push_back(k);
    if (std::fabs(sweep) < 360.0f - 1e-4f) pts.push_back(Exit(c, start + sweep));
    return pts;
}
}  // namespace

std::vector<Vector2> Image::FilledShape() const {
    std::vector<Vector2> quad{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    if (type_ != Type::Filled || fillAmount_ >= 1.0f) return quad;
    float a = fillAmount_;
    if (a <= 0.0f) return {};
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            if (fillOrigin_ == OriginRight) return {{1 - a, 0}, {1 - a, 1}, {1, 1}, {1, 0}};
            return {{0, 0}, {0, 1}, {a, 1}, {a, 0}};
        case FillMethod::Vertical:
            if (fillOrigin_ == OriginTop) return {{0, 1 - a}, {0, 1}, {1, 1}, {1, 1 - a}};
            return {{0, 0}, {0, a}, {1, a}, {1, 0}};
        default: break;
    }
    float dir = fillClockwise_ ? -1.0f : 1.0f;  // clockwise turns towards smaller angles
    Vector2 centre;
    float start = 0, total = 0;
    // Keeps the table index within 0 to 3 for whatever origin was set.
    int o = fillOrigin_ & 3;
    if (fillMethod_ == FillMethod::Radial360) {
        static const float starts[] = {-90, 0, 90, 180};  // bottom, right, top, left
        centre = {0.5f, 0.5f};
        start = starts[o];
        total = 360;
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float away[] = {90, 0, -90, 180};  // the direction the half disc opens to
        centre = centres[o];
        // Bottom origin, clockwise: start is 90 + 90 = 180. At half fill the sweep is -90, giving
        // (0.5,0), (0,0), (0,1), (0.5,1), the left half.
        start = away[o] - dir * 90.0f;
        total = 180;
    } else {
        static const Vector2 centres[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float mid[] = {45, -45, -135, 135};  // the corner's diagonal into the square
        centre = centres[o];
        start = mid[o] - dir * 45.0f;
        total = 90;
    }
    return Sector(centre, start, dir * total * a);
}

}  // namespace engine
