/*
 * Builds sprites that hold a texture and a rectangle lying inside it. The panel and resource paths
 * both end in the first Create, so its checks cover them too, and a null result means that no
 * sprite could be made.
 */
#include "engine/fx/Sprite.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    // The null test comes first, so the texture's size is read only when there is a texture.
    // pixelsPerUnit must be positive because size() divides by it. A rectangle reaching exactly to
    // the texture's edge passes, as whole-picture sprites need.
    if (!texture || rect.width <= 0 || rect.height <= 0 || pixelsPerUnit <= 0 || rect.x < 0 || rect.y < 0 ||
        rect.xMax() > texture->width() || rect.yMax() > texture->height()) {
        Debug::LogError("Invalid sprite rectangle" + (texture ? " for texture " + texture->name() : std::string()));
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    auto s = std::shared_ptr<Sprite>(new Sprite());
    // The name has to be read before the next line moves the pointer away.
    s->name_ = texture->name();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, int width, int height) {
    // The texture gets no file path, which marks it as a plain panel. A zero or negative size
    // makes the call below return null.
    auto tex = std::make_shared<Texture2D>(name, width, height);
    return Create(std::move(tex), Rect(0, 0, float(width), float(height)));
}

std::shared_ptr<Sprite> Sprite::LoadOrPanel(const std::string& path, std::string name, int width, int height) {
    if (auto found = Resources::Load<Sprite>(path)) return found;
    return Create(std::move(name), width, height);
}

std::shared_ptr<Sprite> Sprite::LoadResource(const std::filesystem::path& withoutExt, const std::string& name) {
    auto tex = Texture2D::LoadResource(withoutExt, name);
    if (!tex) return nullptr;
    return Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())));
}

}  // namespace engine
