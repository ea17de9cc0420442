#pragma once
// A small software rasteriser with a depth buffer for the 3D view: triangles (colours and texture
// coordinates interpolated, perspective-correct), lit spheres and soft round dots, opaque or blended.
// Pixels are RGBA bytes in memory order, rows from the top; coordinates are buffer pixels with y down.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Rasterizer {
public:
    struct Vertex {
        float x = 0, y = 0;
        /// Distance ahead of the camera, above 0.
        float depth = 1;
        Color color = Color::white();
        /// Texture coordinates, 0,0 at the texture's lower left.
        Vector2 uv;
    };
    /// A picture in memory, rows from the top, RGBA bytes.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels;
    };
    enum class Blend { Opaque, Alpha, Additive };
    struct SphereLight {
        /// Direction the light travels, in view space (unit length).
        Vector3 direction{0.3f, -0.8f, 0.5f};
        Color color = Color::white();
        float ambient = 0.45f;
    };

    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    void Clear(Color background);

    /// Opaque triangles write depth; blended ones only test it.
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, Blend blend = Blend::Opaque,
                  const Picture* texture = nullptr);
    /// A lit ball: centre and radius in pixels, the centre's distance and the radius in world units.
    void Sphere(float cx, float cy, float radiusPx, float depth, float radiusWorld, Color color,
                const SphereLight& light);
    /// A soft round dot (a particle), blended, behind nearer surfaces.
    void Dot(float cx, float cy, float radiusPx, float depth, Color color, Blend blend = Blend::Alpha);

    const std::uint32_t* pixels() const { return color_.data(); }
    Color32 PixelAt(int x, int y) const;
    /// 1 / distance of the nearest surface drawn at a pixel (0 where nothing is).
    float InverseDepthAt(int x, int y) const { return depth_[static_cast<std::size_t>(y) * width_ + x]; }

    static std::uint32_t Pack(Color c);
    static Color Unpack(std::uint32_t p);

private:
    void Put(int index, float r, float g, float b, float a, Blend blend);

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> color_;
    std::vector<float> depth_;
};

}  // namespace engine
