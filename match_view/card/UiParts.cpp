/*
 * Creates the basic user-interface objects that larger builders put together. Box makes the named
 * and placed rectangle; Label and Panel add their component to its object, and Button combines a
 * Panel with a Label.
 */
#include "match_view/card/UiParts.h"

#include "engine/fx/Sprite.h"

namespace vq {

using engine::RectTransform;
using engine::Vector2;

RectTransform* UiParts::Box(const std::string& name, RectTransform* parent, Vector2 size, Vector2 position) {
    auto* r = RectTransform::Create(name, parent);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
}

engine::Text* UiParts::Label(const std::string& name, RectTransform* parent, Vector2 size, Vector2 position,
                             int fontSize, const std::string& text) {
    auto* label = Box(name, parent, size, position)->gameObject()->AddComponent<engine::Text>();
    // Switched off before the text is set, so markup in the text is not read as formatting at any
    // point.
    label->SetSupportRichText(false);
    label->SetFontSize(fontSize);
    label->SetText(text);
    label->SetColor(engine::Color::white());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

engine::Image* UiParts::Panel(const std::string& name, RectTransform* parent, Vector2 size, Vector2 position,
                              engine::Color color) {
    auto* image = Box(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Button* UiParts::Button(const std::string& name, RectTransform* parent, Vector2 size, Vector2 position,
                                engine::Color color, const std::string& caption) {
    engine::Image* panel = Panel(name, parent, size, position, color);
    auto* button = panel->gameObject()->AddComponent<engine::Button>();
    // The caption covers the whole panel; taking it out of raycasts lets the pointer hit the panel
    // beneath, which carries the button.
    Label("Caption", RectTransform::Of(panel->gameObject()), size, {0, 0}, 28, caption)->SetRaycastTarget(false);
    return button;
}

}  // namespace vq
