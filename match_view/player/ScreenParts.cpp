#include "match_view/player/ScreenParts.h"

#include "engine/core/GameObject.h"

namespace vq::screen {

engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                           engine::Vector2 anchored) {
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

}  // namespace vq::screen
