/*
 * Creates interface elements that are all placed the same way: Label and Panel start from Box and
 * add a component to its object, and Picture starts from Panel and gives it a sprite. A change to
 * Box therefore shifts everything built through them.
 */
#include "match_view/player/ScreenParts.h"

#include "engine/core/GameObject.h"

namespace vq::screen {

engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                           engine::Vector2 anchored) {
    // Anchors stay as Create leaves them, so the position is measured from that default.
    auto* r = engine::RectTransform::Create(name, parent);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(anchored);
    return r;
}

engine::Text* Label(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                    engine::Vector2 anchored, int fontSize, const std::string& text) {
    auto* label = Box(name, parent, size, anchored)->gameObject()->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    label->SetColor(engine::Color::white());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

engine::Image* Panel(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                     engine::Vector2 anchored, engine::Color color) {
    auto* image = Box(name, parent, size, anchored)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

std::shared_ptr<engine::Sprite> PictureSprite(const std::string& path, engine::Vector2 size) {
    return engine::Sprite::LoadOrPanel(path, path, static_cast<int>(size.x), static_cast<int>(size.y));
}

engine::Image* Picture(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                       engine::Vector2 anchored, const std::string& path) {
    // A white tint leaves the sprite's own colours unchanged. With the aspect preserved, a square
    // picture in a 120 by 150 box is drawn 120 by 120.
    engine::Image* image = Panel(name, parent, size, anchored, engine::Color::white());
    image->SetSprite(PictureSprite(path, size));
    image->SetPreserveAspect(true);
    return image;
}

}  // namespace vq::screen
