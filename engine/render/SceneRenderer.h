#pragma once
// Draws the 3D scene seen by a camera into the rasteriser. Each mesh renderer is drawn in the shape of its
// object's mesh filter, else of its collider (the triangles of a mesh collider, a sphere, a box), else as the box
// of its bounds, in its material's colour (a textured material tints it with the picture's mean colour), lit by the first
// directional light (a default light when there is none) and fading towards the background with depth.
// Spheres are lit per pixel. Sprite renderers, trails, particle dots and decal projections are blended over
// the solid scene, farthest first.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ParticleSprites.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewProjection.h"

namespace engine {

class MeshRenderer;
class Material;

class SceneRenderer {
public:
    struct Stats {
        int triangles = 0;
        int spheres = 0;
        int blended = 0;
        int dots = 0;
    };

    explicit SceneRenderer(TextureCache& textures) : textures_(textures) {}

    /// Clears the target with the background and draws the scene; `scaledDelta` and `unscaledDelta` move
    /// the particle dots.
    void Draw(const ViewProjection& view, Color background, Rasterizer& target, float scaledDelta,
              float unscaledDelta);
    const Stats& stats() const { return stats_; }
    ParticleSprites& particles() { return particles_; }

private:
    struct Lighting {
        Vector3 direction;  ///< world space, the way the light travels
        Color color;
    };
    struct Tri {
        Vector3 p[3];  ///< world space (view space when viewSpace)
        Color color[3];
        Vector2 uv[3];
        const Rasterizer::Picture* texture = nullptr;
        bool lit = true;
        /// The points are in view space already (a trail's ribbon).
        bool viewSpace = false;
        /// A face of a closed box, left out when it faces away from the camera; `outward` is its normal.
        bool cull = false;
        Vector3 outward;
        /// Where a solid face is lit and faded (the middle of a box's face, so its two triangles match).
        std::optional<Vector3> shadeAt;
    };
    struct Ball {
        Vector3 centre;
        float radius;
        Color color;
    };
    struct Blended {
        float depth;
        int kind;  ///< 0 triangle, 1 dot
        std::size_t index;
    };

    void Collect(const ViewProjection& view);
    void AddMesh(MeshRenderer& r, Color color, bool transparent);
    void AddBox(const class Transform& t, Vector3 centre, Vector3 size, Color color, bool transparent);
    /// Colour of a material as the flat shading sees it.
    Color SurfaceColor(const Material* m);
    void DrawTri(const Tri& t, const ViewProjection& view, Rasterizer& target, Rasterizer::Blend blend);
    Color Shade(const Tri& t, int i, Vector3 normal, float depth) const;
    Color Fog(Color c, float depth) const;

    TextureCache& textures_;
    ParticleSprites particles_;
    Stats stats_;
    Lighting light_;
    Color background_;
    float fogNear_ = 0, fogFar_ = 1;
    float scaleX_ = 1, scaleY_ = 1;
    std::vector<Tri> solid_;
    std::vector<Tri> blendedTris_;
    std::vector<Ball> balls_;
    std::map<const Rasterizer::Picture*, Color> meanColors_;
};

}  // namespace engine
