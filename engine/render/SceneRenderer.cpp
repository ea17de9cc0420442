/*
 * Turns the active objects of a scene into triangles, balls and particle dots and draws them
 * through a Rasterizer for one view. Draw runs the frame: it picks a light, lets Collect refill
 * the lists, advances the particles, measures the depth range for the fade, then draws solid
 * triangles, balls and lastly everything blended from far to near. Collect has to come before the
 * measuring and drawing, which read its lists. Triangles of each kind go through DrawTri, which
 * culls, shades, clips and projects them.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/DecalProjector.h"
#include "engine/fx/Light.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshFilter.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// A lit face edge-on to the light keeps this share of its colour; one square to it gets the full
// amount.
constexpr float kAmbient = 0.45f;
// Upper limit of the fade: the farthest surface still keeps 0.7 of its own colour.
constexpr float kFogShare = 0.3f;

struct ClipVertex {
    Vector3 v;  ///< view space
    Color c;
    Vector2 uv;
};

ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
    return {Vector3::LerpUnclamped(a.v, b.v, t), Color::Lerp(a.c, b.c, t), Vector2::LerpUnclamped(a.uv, b.uv, t)};
}

/// The part of a triangle at or beyond the near plane, as a polygon of up to four points.
int ClipNear(const ClipVertex in[3], float nearZ, ClipVertex out[4]) {
    int n = 0;
    // Walks the sides in order, keeping inside corners and adding a point where a side crosses the
    // plane, so the outline stays in order. One corner inside gives 3 points, two give 4, none
    // gives 0.
    for (int i = 0; i < 3; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % 3];
        bool aIn = a.v.z >= nearZ, bIn = b.v.z >= nearZ;
        if (aIn) out[n++] = a;
        // Only a crossing side gets here, so its ends differ in z and the divisor is not 0. From z
        // 0.05 to 0.45 with nearZ 0.1, t is 0.125.
        if (aIn != bIn) out[n++] = Between(a, b, (nearZ - a.v.z) / (b.v.z - a.v.z));
    }
    return n;
}

// Lets a ball stay round under uneven scale by taking the largest axis: (1, 2, -3) gives 3.
float MaxAbs(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

}  // namespace

// Meshes are drawn without their texture: its average colour tints the material instead. The
// average is worked out once per picture address and reused in later frames.
Color SceneRenderer::SurfaceColor(const Material* m) {
    if (!m) return {0.8f, 0.8f, 0.8f, 1};
    Color c = m->color();
    if (auto tex = m->mainTexture(); tex && !tex->file().empty()) {
        if (const auto* pic = textures_.Picture(tex->file())) {
            auto it = meanColors_.find(pic);
            if (it == meanColors_.end()) {
                double r = 0, g = 0, b = 0;
                // Reads roughly 4096 evenly spaced pixels: a 1024 by 1024 picture is read at every
                // 256th, and one below 8192 pixels is read whole.
                std::size_t step = std::max<std::size_t>(1, pic->pixels.size() / 4096);
                std::size_t n = 0;
                for (std::size_t i = 0; i < pic->pixels.size(); i += step, ++n) {
                    Color p = Rasterizer::Unpack(pic->pixels[i]);
                    r += p.r;
                    g += p.g;
                    b += p.b;
                }
                // A picture without pixels counts as white, which leaves the material's colour as
                // it is.
                Color mean = n ? Color(float(r / n), float(g / n), float(b / n), 1) : Color::white();
                it = meanColors_.emplace(pic, mean).first;
            }
            // Alpha comes from the material alone, so a picture with transparent parts does not
            // move a mesh to the blended list.
            c = Color(c.r * it->second.r, c.g * it->second.g, c.b * it->second.b, c.a);
        }
    }
    return c;
}

void SceneRenderer::AddBox(const Transform& t, Vector3 centre, Vector3 size, Color color, bool transparent) {
    Vector3 h = size * 0.5f;
    Vector3 k[8];
    // Bits 0, 1 and 2 of i choose the x, y and z side: corner 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        k[i] = t.TransformPoint({centre.x + ((i & 1) ? h.x : -h.x), centre.y + ((i & 2) ? h.y : -h.y),
                                 centre.z + ((i & 4) ? h.z : -h.z)});
    // Corners go around each face in turn, so 0-1-2 and 0-2-3 of a row cover it without overlap.
    // Changing the order within a row would break that split.
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    auto& list = transparent ? blendedTris_ : solid_;
    Vector3 middle = t.TransformPoint(centre);
    for (auto& f : faces) {
        Vector3 faceCentre = (k[f[0]] + k[f[1]] + k[f[2]] + k[f[3]]) * 0.25f;
        Vector3 outward = Vector3::Cross(k[f[1]] - k[f[0]], k[f[2]] - k[f[0]]).normalized();
        // The direction is settled by pointing away from the box's middle, not by winding, so a
        // mirroring scale does not turn faces inside out.
        if (Vector3::Dot(outward, faceCentre - middle) < 0) outward = outward * -1.0f;
        // A box flat along one axis is seen from both sides.
        bool closed = size.x > 1e-5f && size.y > 1e-5f && size.z > 1e-5f;
        for (int tri = 0; tri < 2; ++tri) {
            Tri x;
            x.p[0] = k[f[0]];
            x.p[1] = k[f[1 + tri]];
            x.p[2] = k[f[2 + tri]];
            x.color[0] = x.color[1] = x.color[2] = color;
            // The far sides of a transparent box show through its near ones, so they must not be
            // culled.
            x.cull = closed && !transparent;
            x.outward = outward;
            // Both halves are faded at the face's centre, so no seam shows along the diagonal.
            x.shadeAt = faceCentre;
            list.push_back(x);
        }
    }
}

// Uses the first shape it finds: the MeshFilter's mesh, a MeshCollider's triangles, a
// SphereCollider, a BoxCollider, and last the renderer's own bounds as a box. Balls are drawn
// opaque, so a transparent object passes over its SphereCollider and ends up as a box.
void SceneRenderer::AddMesh(MeshRenderer& r, Color color, bool transparent) {
    const Transform& t = *r.transform();
    GameObject* go = r.gameObject();
    if (auto* filter = go->GetComponent<MeshFilter>(); filter && filter->sharedMesh() && filter->sharedMesh()->triangleCount() > 0) {
        const Mesh& mesh = *filter->sharedMesh();
        const auto& verts = mesh.vertices();
        const auto& idx = mesh.indices();
        auto& list = transparent ? blendedTris_ : solid_;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            Tri x;
            for (int j = 0; j < 3; ++j) {
                x.p[j] = t.TransformPoint(verts[static_cast<std::size_t>(idx[i + j])]);
                x.color[j] = color;
            }
            // The outward side follows the index order, so the facing test in DrawTri relies on
            // the mesh's winding.
            x.outward = Vector3::Cross(x.p[1] - x.p[0], x.p[2] - x.p[0]).normalized();
            // The length check keeps a triangle without a usable normal out of the facing test.
            x.cull = !transparent && x.outward.sqrMagnitude() > 0.5f;
            // Lit and faded in one colour at the middle of the longest side: the two halves of a rectangular face
            // share that side, so they match.
            int longest = 0;
            for (int j = 1; j < 3; ++j)
                if ((x.p[(j + 1) % 3] - x.p[j]).sqrMagnitude() > (x.p[(longest + 1) % 3] - x.p[longest]).sqrMagnitude()) longest = j;
            x.shadeAt = (x.p[longest] + x.p[(longest + 1) % 3]) * 0.5f;
            list.push_back(x);
        }
        return;
    }
    if (auto* mesh = go->GetComponent<MeshCollider>(); mesh && mesh->triangleCount() > 0) {
        const auto& verts = mesh->vertices();
        const auto& idx = mesh->indices();
        Vector3 c = mesh->center();
        auto& list = transparent ? blendedTris_ : solid_;
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            Tri x;
            for (int j = 0; j < 3; ++j) {
                // The collider's centre is an offset in local space, so it is added before the
                // transform. These triangles get no shadeAt, and DrawTri then fades them at the
                // mean depth of their corners.
                x.p[j] = t.TransformPoint(verts[idx[i + j]] + c);
                x.color[j] = color;
            }
            list.push_back(x);
        }
        return;
    }
    if (auto* sphere = go->GetComponent<SphereCollider>(); sphere && !transparent) {
        balls_.push_back({t.TransformPoint(sphere->center()), sphere->radius() * MaxAbs(t.lossyScale()), color});
        return;
    }
    if (auto* box = go->GetComponent<BoxCollider>()) {
        AddBox(t, box->center(), box->size(), color, transparent);
        return;
    }
    auto b = r.localBounds();
    AddBox(t, b.center, b.extents * 2.0f, color, transparent);
}

void SceneRenderer::Collect(const ViewProjection& view) {
    solid_.clear();
    blendedTris_.clear();
    balls_.clear();
    Engine& eng = Engine::Current();

    for (Renderer* r : eng.FindAllActive<Renderer>()) {
        if (!r->enabled()) continue;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(r)) {
            Color c = SurfaceColor(mesh->currentMaterial().get());
            if (c.a <= 0.002f) continue;
            // Anything below 0.999 alpha is sorted and blended and writes no depth; the rest is
            // solid.
            AddMesh(*mesh, c, c.a < 0.999f);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
            const auto& s = sprite->sprite();
            Color c = sprite->color();
            if (c.a <= 0.002f) continue;
            // A renderer without a sprite shows as a plain unit square around its position.
            Vector2 size = s ? s->size() : Vector2(1, 1);
            Vector2 pivot = s ? s->pivot() : Vector2(0.5f, 0.5f);
            const Rasterizer::Picture* pic = nullptr;
            Rect uv{0, 0, 1, 1};
            if (s && s->texture() && !s->texture()->file().empty()) {
                pic = textures_.Picture(s->texture()->file());
                float tw = float(s->texture()->width()), th = float(s->texture()->height());
                Rect sr = s->rect();
                // The sprite's rectangle is in texture pixels: x = 64 in a texture 256 wide starts
                // at u = 0.25.
                uv = {sr.x / tw, sr.y / th, sr.width / tw, sr.height / th};
            }
            // The pivot is a share of the size and lands on the object's position: pivot 0.5 with
            // size 2 spans -1 to 1.
            float x0 = -pivot.x * size.x, x1 = x0 + size.x, y0 = -pivot.y * size.y, y1 = y0 + size.y;
            float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
            // Flipping swaps the texture edges and leaves the corners where they are.
            if (sprite->flipX()) std::swap(u0, u1);
            if (sprite->flipY()) std::swap(v0, v1);
            const Transform& t = *sprite->transform();
            Vector3 q[4] = {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0, y1, 0}), t.TransformPoint({x1, y1, 0}),
                            t.TransformPoint({x1, y0, 0})};
            Vector2 quv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            for (int tri = 0; tri < 2; ++tri) {
                Tri x;
                int ids[3] = {0, 1 + tri, 2 + tri};
                for (int j = 0; j < 3; ++j) {
                    x.p[j] = q[ids[j]];
                    x.uv[j] = quv[ids[j]];
                    x.color[j] = c;
                }
                x.texture = pic;
                x.lit = false;
                // Sprites are blended even at full alpha, since their picture may hold transparent
                // pixels.
                blendedTris_.push_back(x);
            }
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
            const auto& pts = trail->points();
            // One point makes no segment, and the time is a divisor below.
            if (pts.size() < 2 || trail->time() <= 0) continue;
            Color c = trail->currentMaterial() ? trail->currentMaterial()->color() : Color::white();
            double now = Time::timeAsDouble();
            float half = trail->width() * 0.5f;
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
                // Built in view space: sideways is across the segment and across the line of sight.
                Vector3 va = view.ToView(pts[i].position), vb = view.ToView(pts[i + 1].position);
                if ((vb - va).sqrMagnitude() < 1e-12f) continue;
                // The camera is the origin of view space, so the segment's midpoint is also the
                // line of sight to it. A segment pointing straight at the camera has no sideways
                // direction and is skipped by the next check.
                Vector3 side = Vector3::Cross(vb - va, (va + vb) * 0.5f).normalized();
                if (side.sqrMagnitude() < 0.5f) continue;
                // Share of life left at each end: a point 0.5 seconds old on a 2 second trail
                // gives 0.75, which scales both width and alpha there.
                float fa = 1.0f - float((now - pts[i].born) / trail->time());
                float fb = 1.0f - float((now - pts[i + 1].born) / trail->time());
                fa = std::clamp(fa, 0.0f, 1.0f);
                fb = std::clamp(fb, 0.0f, 1.0f);
                Color ca = c, cb = c;
                ca.a *= fa * 0.85f;
                cb.a *= fb * 0.85f;
                // The ribbon narrows and fades with age.
                Tri x1, x2;
                Vector3 pa1 = va + side * (half * fa), pa2 = va - side * (half * fa);
                Vector3 pb1 = vb + side * (half * fb), pb2 = vb - side * (half * fb);
                x1.p[0] = pa1, x1.p[1] = pb1, x1.p[2] = pb2;
                x1.color[0] = ca, x1.color[1] = cb, x1.color[2] = cb;
                x2.p[0] = pa1, x2.p[1] = pb2, x2.p[2] = pa2;
                x2.color[0] = ca, x2.color[1] = cb, x2.color[2] = ca;
                x1.lit = x2.lit = false;
                // The points are already in view space, so DrawTri and the depth sort must not
                // convert them again.
                x1.viewSpace = x2.viewSpace = true;
                blendedTris_.push_back(x1);
                blendedTris_.push_back(x2);
            }
        }
    }

    for (DecalProjector* d : eng.FindAllActive<DecalProjector>()) {
        if (!d->enabled() || d->fadeFactor() <= 0.002f) continue;
        Color c = d->material() ? d->material()->color() : Color::white();
        c.a *= d->fadeFactor() * 0.6f;
        const Transform& t = *d->transform();
        Vector3 centre = t.position(), right = t.right() * (d->size().x * 0.5f), up = t.up() * (d->size().y * 0.5f);
        // The decal is a flat ellipse in the projector's right and up plane, made of 18 degree
        // slices around the centre; it is not wrapped onto the surfaces below.
        const int segments = 20;
        for (int i = 0; i < segments; ++i) {
            float a0 = 2 * Mathf::PI * i / segments, a1 = 2 * Mathf::PI * (i + 1) / segments;
            Tri x;
            x.p[0] = centre;
            x.p[1] = centre + right * std::cos(a0) + up * std::sin(a0);
            x.p[2] = centre + right * std::cos(a1) + up * std::sin(a1);
            x.color[0] = c;
            // Alpha falls to 0.4 of the centre's at the rim.
            x.color[1] = x.color[2] = Color(c.r, c.g, c.b, c.a * 0.4f);
            x.lit = false;
            blendedTris_.push_back(x);
        }
    }
}

Color SceneRenderer::Fog(Color c, float depth) const {
    // With a range of 10 to 30, depth 20 gives 0.5 and, after kFogShare, 0.15. A range without
    // extent means no fade, which also avoids dividing by 0.
    float f = fogFar_ > fogNear_ ? std::clamp((depth - fogNear_) / (fogFar_ - fogNear_), 0.0f, 1.0f) : 0.0f;
    f *= kFogShare;
    return {c.r + (background_.r - c.r) * f, c.g + (background_.g - c.g) * f, c.b + (background_.b - c.b) * f, c.a};
}

Color SceneRenderer::Shade(const Tri& t, int i, Vector3 normal, float depth) const {
    Color c = t.color[i];
    if (t.lit) {
        // The absolute value lights both sides of a face alike, so the sign of the normal, and
        // with it the winding, does not matter here.
        float k = kAmbient + (1.0f - kAmbient) * std::fabs(Vector3::Dot(normal, light_.direction * -1.0f));
        c = {c.r * k * light_.color.r, c.g * k * light_.color.g, c.b * k * light_.color.b, c.a};
    }
    return Fog(c, depth);
}

void SceneRenderer::DrawTri(const Tri& t, const ViewProjection& view, Rasterizer& target, Rasterizer::Blend blend) {
    bool inView = t.viewSpace;
    Vector3 v[3];
    for (int i = 0; i < 3; ++i) v[i] = inView ? t.p[i] : view.ToView(t.p[i]);
    if (t.cull) {
        // Facing away: the camera is behind the face's plane (seen along the view for an orthographic one).
        Vector3 n = view.DirectionToView(t.outward);
        // In perspective the camera is at the view origin, so the negated middle of the triangle
        // points to it.
        Vector3 toCamera = view.orthographic() ? Vector3(0, 0, -1) : (v[0] + v[1] + v[2]) * (-1.0f / 3.0f);
        if (Vector3::Dot(n, toCamera) <= 0) return;
    }
    // Built from the stored points because light_ is in world space. Trail triangles are in view
    // space, but they are unlit and do not use it.
    Vector3 normal = Vector3::Cross(t.p[1] - t.p[0], t.p[2] - t.p[0]).normalized();
    ClipVertex in[3];
    // Equal corner colours are also what Rasterizer::Triangle needs to take its faster one-colour
    // path.
    if (t.lit && blend == Rasterizer::Blend::Opaque && !t.texture) {
        // Solid faces take one colour, lit and faded at their middle.
        float depth = t.shadeAt ? (inView ? t.shadeAt->z : view.ToView(*t.shadeAt).z) : (v[0].z + v[1].z + v[2].z) / 3.0f;
        Color c = Shade(t, 0, normal, depth);
        for (int i = 0; i < 3; ++i) in[i] = {v[i], c, t.uv[i]};
    } else {
        for (int i = 0; i < 3; ++i) in[i] = {v[i], Shade(t, i, normal, v[i].z), t.uv[i]};
    }
    ClipVertex poly[4];
    // The floor of 0.01 keeps each clipped depth above 0; Triangle would otherwise drop the piece
    // whole.
    int n = ClipNear(in, std::max(0.01f, view.nearPlane()), poly);
    if (n < 3) return;
    Rasterizer::Vertex rv[4];
    for (int i = 0; i < n; ++i) {
        Vector3 s = view.ViewToScreen(poly[i].v);
        // Screen y runs up and buffer y down: on a screen 600 high at scaleY_ 0.5, y = 150 lands
        // on row 225.
        rv[i] = {s.x * scaleX_, (view.screenHeight() - s.y) * scaleY_, poly[i].v.z, poly[i].c, poly[i].uv};
    }
    // A clipped four-point polygon counts as two triangles in the figures.
    for (int i = 1; i + 1 < n; ++i) {
        target.Triangle(rv[0], rv[i], rv[i + 1], blend, t.texture);
        ++stats_.triangles;
    }
}

void SceneRenderer::Draw(const ViewProjection& view, Color background, Rasterizer& target, float scaledDelta,
                         float unscaledDelta) {
    stats_ = {};
    background_ = background;
    target.Clear(background);
    // The sizes are divisors below. Leaving here also skips the particle update, so dots stand
    // still while there is nothing to draw on.
    if (target.width() == 0 || view.screenWidth() <= 0 || view.screenHeight() <= 0) return;
    scaleX_ = target.width() / view.screenWidth();
    scaleY_ = target.height() / view.screenHeight();

    // Stands in when no enabled directional light is found; otherwise the first one found wins and
    // the others are ignored.
    light_ = {Vector3(0.25f, -0.8f, 0.55f).normalized(), Color::white()};
    for (engine::Light* l : Engine::Current().FindAllActive<engine::Light>()) {
        if (!l->enabled() || l->type() != engine::Light::Type::Directional) continue;
        // Intensity is capped, so 3 lights like 2.
        float k = std::clamp(l->intensity(), 0.0f, 2.0f);
        light_ = {l->transform()->forward().normalized(), l->color() * k};
        break;
    }

    Collect(view);
    particles_.Update(scaledDelta, unscaledDelta);

    // Depth range of the solid scene, for the fading.
    fogNear_ = 1e30f;
    fogFar_ = -1e30f;
    for (const Tri& t : solid_)
        for (const Vector3& p : t.p) {
            float z = view.ToView(p).z;
            // Points behind the camera would pull the near end down and shift the fade of
            // everything visible.
            if (z <= 0) continue;
            fogNear_ = std::min(fogNear_, z);
            fogFar_ = std::max(fogFar_, z);
        }
    for (const Ball& b : balls_) {
        float z = view.ToView(b.centre).z;
        fogNear_ = std::min(fogNear_, z);
        fogFar_ = std::max(fogFar_, z);
    }
    // With nothing solid ahead the start values are still crossed; equal ends make Fog leave
    // colours alone.
    if (fogNear_ > fogFar_) fogNear_ = fogFar_ = 0;

    for (const Tri& t : solid_) DrawTri(t, view, target, Rasterizer::Blend::Opaque);

    Rasterizer::SphereLight sl;
    // Sphere shades in view space, whereas Shade uses the world-space direction.
    sl.direction = view.DirectionToView(light_.direction).normalized();
    sl.color = light_.color;
    sl.ambient = kAmbient;
    for (const Ball& b : balls_) {
        Vector3 v = view.ToView(b.centre);
        // A ball cannot be clipped, so it vanishes whole once its front reaches the near plane: z
        // 0.7 with radius 0.5 is skipped at a near plane of 0.3.
        if (v.z - b.radius <= view.nearPlane()) continue;
        Vector3 s = view.ViewToScreen(v);
        float rpx = b.radius * view.PixelsPerUnit(v.z) * scaleY_;
        target.Sphere(s.x * scaleX_, (view.screenHeight() - s.y) * scaleY_, rpx, v.z, b.radius, Fog(b.color, v.z), sl);
        ++stats_.spheres;
    }

    // Blended things, farthest first.
    auto dots = particles_.AllDots();
    std::vector<Blended> order;
    order.reserve(blendedTris_.size() + dots.size());
    // Kind 0 indexes blendedTris_ and kind 1 indexes dots. A triangle is sorted by the mean depth
    // of its corners.
    for (std::size_t i = 0; i < blendedTris_.size(); ++i) {
        const Tri& t = blendedTris_[i];
        bool inView = t.viewSpace;
        float z = 0;
        for (const Vector3& p : t.p) z += (inView ? p : view.ToView(p)).z;
        order.push_back({z / 3.0f, 0, i});
    }
    for (std::size_t i = 0; i < dots.size(); ++i) order.push_back({view.ToView(dots[i]->position).z, 1, i});
    // Equal depths keep their list order, so pieces in one plane do not trade places, and
    // triangles come before dots.
    std::stable_sort(order.begin(), order.end(), [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
    for (const Blended& b : order) {
        if (b.kind == 0) {
            DrawTri(blendedTris_[b.index], view, target, Rasterizer::Blend::Alpha);
            ++stats_.blended;
            continue;
        }
        const auto* d = dots[b.index];
        Vector3 v = view.ToView(d->position);
        // A dot is not clipped either; its centre alone decides.
        if (v.z <= view.nearPlane()) continue;
        Vector3 s = view.ViewToScreen(v);
        Color c = d->color;
        c.a *= d->fade();
        target.Dot(s.x * scaleX_, (view.screenHeight() - s.y) * scaleY_, d->size * view.PixelsPerUnit(v.z) * scaleY_, v.z,
                   c);
        ++stats_.dots;
    }
}

}  // namespace engine
