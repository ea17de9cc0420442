/*
 * Fills a colour buffer and a matching buffer of inverse depths, in which larger means nearer and
 * 0 means nothing drawn. Resize gives both their size and Clear resets them for a frame. Triangle,
 * Sphere and Dot visit the pixels whose centres they cover, drop those that are not nearer than
 * the stored depth, and write the rest, mostly through Put. Only opaque triangles and spheres
 * store depth, so blended shapes belong after them, ordered far to near.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

inline std::uint8_t Byte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

// Red sits in the lowest byte and alpha in the highest: opaque red packs to 0xFF0000FF.
std::uint32_t Rasterizer::Pack(Color c) {
    return std::uint32_t(Byte(c.r)) | (std::uint32_t(Byte(c.g)) << 8) | (std::uint32_t(Byte(c.b)) << 16) |
           (std::uint32_t(Byte(c.a)) << 24);
}

Color Rasterizer::Unpack(std::uint32_t p) {
    return {(p & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, ((p >> 16) & 0xFF) / 255.0f, ((p >> 24) & 0xFF) / 255.0f};
}

// Negative sizes count as 0 and leave empty buffers. Earlier contents are lost even when the size
// stays the same.
void Rasterizer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    color_.assign(static_cast<std::size_t>(width_) * height_, 0);
    depth_.assign(static_cast<std::size_t>(width_) * height_, 0.0f);
}

void Rasterizer::Clear(Color background) {
    // Put and the flat path also write full alpha, so a cleared buffer stays opaque whatever is
    // drawn.
    background.a = 1;
    std::fill(color_.begin(), color_.end(), Pack(background));
    std::fill(depth_.begin(), depth_.end(), 0.0f);
}

// x must lie in 0..width-1 and y in 0..height-1, with row 0 at the top.
Color32 Rasterizer::PixelAt(int x, int y) const {
    std::uint32_t p = color_[static_cast<std::size_t>(y) * width_ + x];
    return {std::uint8_t(p & 0xFF), std::uint8_t((p >> 8) & 0xFF), std::uint8_t((p >> 16) & 0xFF),
            std::uint8_t(p >> 24)};
}

inline void Rasterizer::Put(int index, float r, float g, float b, float a, Blend blend) {
    std::uint32_t& dst = color_[index];
    if (blend == Blend::Opaque) {
        dst = std::uint32_t(Byte(r)) | (std::uint32_t(Byte(g)) << 8) | (std::uint32_t(Byte(b)) << 16) | 0xFF000000u;
        return;
    }
    a = a < 0 ? 0 : (a > 1 ? 1 : a);
    float dr = (dst & 0xFF) / 255.0f, dg = ((dst >> 8) & 0xFF) / 255.0f, db = ((dst >> 16) & 0xFF) / 255.0f;
    if (blend == Blend::Alpha) {
        // Moves the stored colour towards the new one: 0.2 towards 1.0 at a = 0.5 gives 0.6.
        dr += (r - dr) * a;
        dg += (g - dg) * a;
        db += (b - db) * a;
    } else {
        // Adds light without dimming what is there: 0.2 plus 1.0 at a = 0.5 gives 0.7. Sums above
        // 1 are cut by Byte.
        dr += r * a;
        dg += g * a;
        db += b * a;
    }
    dst = std::uint32_t(Byte(dr)) | (std::uint32_t(Byte(dg)) << 8) | (std::uint32_t(Byte(db)) << 16) | 0xFF000000u;
}

void Rasterizer::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, Blend blend, const Picture* texture) {
    if (width_ == 0 || height_ == 0) return;
    // There is no clipping here: one corner at or behind the camera drops the whole triangle, so
    // callers clip at a near plane first.
    if (a.depth <= 0 || b.depth <= 0 || c.depth <= 0) return;
    // Twice the signed area; the edge functions below are measured against it.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Written as a negation so that a NaN area is rejected along with a collapsed triangle; the
    // area is divided by below.
    if (!(std::fabs(area) > 1e-6f)) return;
    float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    // A pixel counts by its centre at +0.5: minY 2.3 starts at row 2 (centre 2.5), and maxY 5.4
    // ends at row 4 (centre 4.5).
    int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::floor(maxY - 0.5f)));
    int xLo = std::max(0, static_cast<int>(std::ceil(minX - 0.5f)));
    int xHi = std::min(width_ - 1, static_cast<int>(std::floor(maxX - 0.5f)));
    if (y0 > y1 || xLo > xHi) return;

    const Vertex* v[3] = {&a, &b, &c};
    bool flat = blend == Blend::Opaque && !texture && a.color == b.color && a.color == c.color;
    // The sign makes the inside positive for either winding, so both sides of a triangle are
    // drawn; culling is left to the caller.
    float s = area > 0 ? 1.0f : -1.0f;
    float inv = 1.0f / area;
    // Edge i is opposite vertex i: w_i(p) = A_i * px + B_i * py + C_i.
    float A[3], B[3], C[3];
    // At vertex i the function w_i equals the area and on the opposite edge it is 0, so w_i * inv
    // is that vertex's share of a point.
    for (int i = 0; i < 3; ++i) {
        const Vertex& p = *v[(i + 1) % 3];
        const Vertex& q = *v[(i + 2) % 3];
        A[i] = -(q.y - p.y);
        B[i] = q.x - p.x;
        C[i] = -(A[i] * p.x + B[i] * p.y);
    }
    // Depth itself is not linear across the screen but its reciprocal is, so the reciprocal is
    // what gets interpolated and stored.
    float w[3] = {1.0f / a.depth, 1.0f / b.depth, 1.0f / c.depth};
    bool textured = texture && texture->width > 0 && texture->height > 0;
    // The inverse depth is a plane over the screen: iw = dx * x + dy * y + c0 (pixel centres).
    float dIwX = (A[0] * w[0] + A[1] * w[1] + A[2] * w[2]) * inv;
    float dIwY = (B[0] * w[0] + B[1] * w[1] + B[2] * w[2]) * inv;
    float iw0 = (C[0] * w[0] + C[1] * w[1] + C[2] * w[2]) * inv;
    std::uint32_t flatPixel = flat ? Pack(Color(a.color.r, a.color.g, a.color.b, 1)) : 0;

    for (int y = y0; y <= y1; ++y) {
        float py = y + 0.5f;
        float lo = static_cast<float>(xLo), hi = static_cast<float>(xHi);
        bool empty = false;
        // Each edge trims the row to its inner side, so the pixel loops need no inside test. With
        // k = 2 and rest = -9 the edge crosses at 4.5, bound is 4 and the span starts at pixel 4.
        for (int i = 0; i < 3 && !empty; ++i) {
            float k = s * A[i], rest = s * (B[i] * py + C[i]);
            // A level edge does not cross the row, and dividing by k would blow up; the sign of
            // rest decides for the row as a whole.
            if (std::fabs(k) < 1e-12f) {
                if (rest < 0) empty = true;
                continue;
            }
            float bound = -rest / k - 0.5f;  // x where the edge function crosses zero
            if (k > 0)
                lo = std::max(lo, std::ceil(bound));
            else
                hi = std::min(hi, std::floor(bound));
        }
        if (empty || lo > hi) continue;
        int row = y * width_;
        if (flat) {
            // One colour: only the depth changes along the row.
            int x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
            // Computed once at the first pixel centre, then stepped by dIwX, which replaces three
            // weights per pixel with one addition.
            float iw = dIwX * (x0 + 0.5f) + dIwY * py + iw0;
            float* depth = &depth_[row];
            std::uint32_t* color = &color_[row];
            for (int x = x0; x <= x1; ++x, iw += dIwX) {
                // Equal depth loses, so of two opaque surfaces at the same distance the first one
                // drawn stays.
                if (iw <= depth[x]) continue;
                depth[x] = iw;
                color[x] = flatPixel;
            }
            continue;
        }
        for (int x = static_cast<int>(lo); x <= static_cast<int>(hi); ++x) {
            float px = x + 0.5f;
            float l0 = (A[0] * px + B[0] * py + C[0]) * inv;
            float l1 = (A[1] * px + B[1] * py + C[1]) * inv;
            // The three shares add up to 1, so the last needs no edge function.
            float l2 = 1.0f - l0 - l1;
            float iw = l0 * w[0] + l1 * w[1] + l2 * w[2];
            int index = row + x;
            if (iw <= depth_[index]) continue;
            float r = l0 * a.color.r + l1 * b.color.r + l2 * c.color.r;
            float g = l0 * a.color.g + l1 * b.color.g + l2 * c.color.g;
            float bl = l0 * a.color.b + l1 * b.color.b + l2 * c.color.b;
            float al = l0 * a.color.a + l1 * b.color.a + l2 * c.color.a;
            if (textured) {
                // Coordinates divided by depth are linear on screen, and dividing by iw undoes it.
                // Halfway between u = 0 at depth 1 and u = 1 at depth 3 this gives (0.5 / 3) / (2
                // / 3) = 0.25, not 0.5.
                float u = (l0 * a.uv.x * w[0] + l1 * b.uv.x * w[1] + l2 * c.uv.x * w[2]) / iw;
                float t = (l0 * a.uv.y * w[0] + l1 * b.uv.y * w[1] + l2 * c.uv.y * w[2]) / iw;
                int tx = std::clamp(static_cast<int>(u * texture->width), 0, texture->width - 1);
                // t runs up while picture rows run down. At t = 0 a picture 4 rows high yields 4,
                // which the clamp brings back to row 3.
                int ty = std::clamp(static_cast<int>((1.0f - t) * texture->height), 0, texture->height - 1);
                Color tc = Unpack(texture->pixels[static_cast<std::size_t>(ty) * texture->width + tx]);
                r *= tc.r;
                g *= tc.g;
                bl *= tc.b;
                al *= tc.a;
                // Leaving before the depth write keeps the holes of a cut-out picture from hiding
                // what is drawn behind them later.
                if (al < 0.02f) continue;
            }
            if (blend == Blend::Opaque) depth_[index] = iw;
            // An opaque textured pixel still mixes by its alpha, because Put ignores alpha in
            // Opaque mode and soft picture edges would turn hard.
            Put(index, r, g, bl, al, textured && blend == Blend::Opaque ? Blend::Alpha : blend);
        }
    }
}

void Rasterizer::Sphere(float cx, float cy, float radiusPx, float depth, float radiusWorld, Color color,
                        const SphereLight& light) {
    if (width_ == 0 || radiusPx <= 0.25f || depth <= 0) return;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - radiusPx)));
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + radiusPx)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - radiusPx)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + radiusPx)));
    Vector3 toLight = (light.direction * -1.0f).normalized();
    // The viewer is taken to lie along -z for the entire ball, so one half vector serves all its
    // pixels.
    Vector3 half = (toLight + Vector3(0, 0, -1)).normalized();
    float r2 = radiusPx * radiusPx;
    for (int y = y0; y <= y1; ++y) {
        float dy = (y + 0.5f) - cy;
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f) - cx;
            float d2 = dx * dx + dy * dy;
            if (d2 > r2) continue;
            // nz is the front surface's height over the centre plane as a share of the radius: 1
            // in the middle, 0 at the rim. A ball at depth 5 with radius 1 is stored at 4 in the
            // middle and 5 at the rim.
            float nz = std::sqrt(1.0f - d2 / r2);
            float z = depth - nz * radiusWorld;
            // Keeps the reciprocal finite and positive when the ball's front reaches the camera.
            if (z <= 0) z = 1e-4f;
            float iw = 1.0f / z;
            int index = y * width_ + x;
            if (iw <= depth_[index]) continue;
            depth_[index] = iw;
            // Buffer y runs down and view y up, hence the minus on dy; -nz faces the camera.
            Vector3 n(dx / radiusPx, -dy / radiusPx, -nz);
            float diffuse = std::max(0.0f, Vector3::Dot(n, toLight));
            float spec = std::pow(std::max(0.0f, Vector3::Dot(n, half)), 24.0f) * 0.45f;
            float k = light.ambient + (1.0f - light.ambient) * diffuse;
            // The highlight is added after the colours are multiplied, so it stays white on a ball
            // of any colour.
            Put(index, color.r * k * light.color.r + spec, color.g * k * light.color.g + spec,
                color.b * k * light.color.b + spec, 1, Blend::Opaque);
        }
    }
}

void Rasterizer::Dot(float cx, float cy, float radiusPx, float depth, Color color, Blend blend) {
    if (width_ == 0 || radiusPx <= 0.1f || depth <= 0) return;
    // The dot is a flat disc at one depth; it tests the buffer but does not write to it.
    float iw = 1.0f / depth;
    int x0 = std::max(0, static_cast<int>(std::floor(cx - radiusPx)));
    int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + radiusPx)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - radiusPx)));
    int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + radiusPx)));
    for (int y = y0; y <= y1; ++y) {
        float dy = (y + 0.5f) - cy;
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f) - cx;
            float d = std::sqrt(dx * dx + dy * dy) / radiusPx;
            if (d > 1.0f) continue;
            int index = y * width_ + x;
            if (iw <= depth_[index]) continue;
            float edge = d < 0.5f ? 1.0f : 1.0f - (d - 0.5f) * 2.0f;  // soft outer half
            // Opaque mode would ignore the faded edge, so it is drawn as Alpha.
            Put(index, color.r, color.g, color.b, color.a * edge, blend == Blend::Opaque ? Blend::Alpha : blend);
        }
    }
}

}  // namespace engine
