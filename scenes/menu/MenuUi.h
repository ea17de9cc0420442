#pragma once
// Small builders for the menu scene's user interface: panels, labels, buttons and text fields placed by
// anchored position on the 1080 x 1920 canvas.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vq::scenes::ui {

/// A rectangle centred on its anchored position (anchors and pivot in the middle of the parent).
engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                           engine::Vector2 position = {});
/// A rectangle over the whole parent.
engine::RectTransform* Fill(const std::string& name, engine::RectTransform* parent);
/// A plain coloured panel.
engine::Image* Panel(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                     engine::Vector2 position, engine::Color color);
/// A picture from the resources at `path` (a plain panel named after it where there is none).
engine::Image* Picture(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                       engine::Vector2 position, const std::string& path);
/// A label filling its rectangle, centred.
engine::Text* Label(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                    engine::Vector2 position, const std::string& text, int fontSize = 40,
                    engine::Color color = engine::Color::white());
/// A coloured button with a caption of `fontSize`; `onClick` runs when it is pressed.
engine::Button* Button(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                       engine::Vector2 position, const std::string& caption, engine::Color color,
                       std::function<void()> onClick, const engine::Object* owner = nullptr, int fontSize = 40);
/// A one-line text field with a placeholder.
engine::InputField* Field(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                          engine::Vector2 position, const std::string& placeholder, int characterLimit);
/// A hidden full-screen popup: a dimmed backdrop with a framed panel; returns the panel.
engine::RectTransform* Popup(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                             engine::Color color);

/// The caption colour that reads best on a background: white or dark ink.
engine::Color CaptionOn(engine::Color background);
/// The rectangle of a control.
engine::RectTransform* Rect(engine::Component* control);
/// The root object of a popup made by Popup (the one to show and hide).
engine::GameObject* PopupRoot(engine::RectTransform* frame);

namespace colors {
inline const engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.6f};
inline const engine::Color Sky{0.16f, 0.42f, 0.78f};
inline const engine::Color Deep{0.09f, 0.16f, 0.36f};
inline const engine::Color Panel{0.95f, 0.93f, 0.86f};
inline const engine::Color Green{0.1f, 0.46f, 0.16f};
inline const engine::Color Orange{0.96f, 0.58f, 0.12f};
inline const engine::Color Red{0.82f, 0.2f, 0.2f};
inline const engine::Color Grey{0.45f, 0.45f, 0.5f};
inline const engine::Color Gold{0.98f, 0.78f, 0.2f};
inline const engine::Color Ink{0.2f, 0.2f, 0.2f};
}  // namespace colors

}  // namespace vq::scenes::ui
