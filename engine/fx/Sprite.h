#pragma once
// A rectangle of a texture shown by images and sprite renderers.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/fx/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Sprite {
public:
    /// A sprite over the given pixel rectangle of a texture; pivot in fractions of the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    /// A sprite with no picture file (drawn as a plain panel) of the given size in pixels.
    static std::shared_ptr<Sprite> Create(std::string name, int width, int height);
    /// The picture at a resource path, or, where there is none, a sprite without a picture file named `name`.
    static std::shared_ptr<Sprite> LoadOrPanel(const std::string& path, std::string name, int width, int height);
    /// Resource loader: "<path>.png" as one whole-picture sprite.
    static std::shared_ptr<Sprite> LoadResource(const std::filesystem::path& withoutExt, const std::string& name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    /// Pixel rectangle inside the texture.
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border() const { return border_; }
    void SetBorder(Vector4 b) { border_ = b; }
    /// Size in world units (pixels / pixelsPerUnit).
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

private:
    Sprite() = default;
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

}  // namespace engine
