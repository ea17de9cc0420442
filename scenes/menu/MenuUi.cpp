/*
 * Creates the basic interface objects that the menu scene's builders put together. Two functions
 * make bare rectangles, Box at a fixed size around a point and Fill over the whole parent, and the
 * visible pieces are layered on them: Panel adds an image to a Box, Picture and Button start from
 * a Panel, and Field adds two labels to one. Popup combines a dimmed Fill with a Panel and hands
 * back the inner panel, from which PopupRoot climbs back to the object to show or hide. Nothing is
 * kept here between calls, so what a caller needs later it must store from the return value.
 */
#include "scenes/menu/MenuUi.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace vq::scenes::ui {
namespace {

// Turns each channel from its gamma-coded value to linear light, then weighs the three by how
// bright they look. The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

}  // namespace

engine::Color CaptionOn(engine::Color background) {
    // White letters on dark colours, dark ones on light colours: whichever stands out more.
    const double l = Luminance(background);
    // Contrast ratios of the two letter colours. Green has l of about 0.13, so white scores 5.8
    // against 2.2 for ink and wins; Orange has about 0.41, so ink wins with 5.5 against 2.3. The
    // 0.05 keeps the divisor above zero on black.
    const double onWhite = 1.05 / (l + 0.05), onInk = (l + 0.05) / (Luminance(colors::Ink) + 0.05);
    return onWhite >= onInk ? engine::Color::white() : colors::Ink;
}

engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                           engine::Vector2 position) {
    auto* r = engine::RectTransform::Create(name, parent);
    // With both anchors on one point the size delta is the size itself and the position counts
    // from the parent's centre. The pivot is left as Create sets it.
    r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
}

engine::RectTransform* Fill(const std::string& name, engine::RectTransform* parent) {
    auto* r = engine::RectTransform::Create(name, parent);
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // keeps the rectangle equal to the parent even when that is resized.
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    r->SetAnchoredPosition({0, 0});
    return r;
}

engine::Image* Panel(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                     engine::Vector2 position, engine::Color color) {
    auto* image = Box(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Image* Picture(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                       engine::Vector2 position, const std::string& path) {
    engine::Image* image = Panel(name, parent, size, position, engine::Color::white());
    image->SetSprite(engine::Sprite::LoadOrPanel(path, path, static_cast<int>(size.x), static_cast<int>(size.y)));
    // The sprite keeps its proportions inside the box; a caller that wants it stretched must
    // switch this off again.
    image->SetPreserveAspect(true);
    return image;
}

engine::Text* Label(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                    engine::Vector2 position, const std::string& text, int fontSize, engine::Color color) {
    auto* label = Box(name, parent, size, position)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label takes no presses, so a caption never blocks the button it lies on.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* Button(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                       engine::Vector2 position, const std::string& caption, engine::Color color,
                       std::function<void()> onClick, const engine::Object* owner, int fontSize) {
    engine::Image* image = Panel(name, parent, size, position, color);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    // An empty caption makes no label object at all, which leaves room for callers that add their
    // own icon or text.
    if (!caption.empty()) Label("Caption", image->rectTransform(), size, {}, caption, fontSize, CaptionOn(color));
    // An empty function adds no listener, so the button can serve as a mere look or get its
    // handler later.
    if (onClick) button->onClick().Add(std::move(onClick), owner);
    return button;
}

engine::InputField* Field(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                          engine::Vector2 position, const std::string& placeholder, int characterLimit) {
    engine::Image* frame = Panel(name, parent, size, position, engine::Color::white());
    auto* field = frame->gameObject()->AddComponent<engine::InputField>();
    // The hint and the typed text share one rectangle, and the field is told below which label
    // plays which part.
    engine::Text* hint = Label("Placeholder", frame->rectTransform(), size, {}, placeholder, 40, colors::Grey);
    engine::Text* text = Label("Text", frame->rectTransform(), size, {}, "", 40, colors::Ink);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(characterLimit);
    return field;
}

engine::RectTransform* Popup(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                             engine::Color color) {
    engine::RectTransform* root = Fill(name, parent);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(colors::Backdrop);
    engine::Image* frame = Panel("Frame", root, size, {}, color);
    // The popup is hidden before its content exists; callers fill it through the returned frame
    // while it stays inactive.
    root->gameObject()->SetActive(false);
    return frame->rectTransform();
}

engine::RectTransform* Rect(engine::Component* control) { return control->GetComponent<engine::RectTransform>(); }

// Relies on the frame being a direct child of the popup's root, as Popup builds it. Given a deeper
// rectangle it would return the wrong object, and the frame must have a parent.
engine::GameObject* PopupRoot(engine::RectTransform* frame) { return frame->transform()->parent()->gameObject(); }

}  // namespace vq::scenes::ui
