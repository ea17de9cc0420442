#pragma once
// Small makers of user-interface objects for the builders of the match screen's popups and cards.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vq {

class UiParts {
public:
    /// An empty rectangle of `size` at `position` (anchored to the parent's centre).
    static engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                                      engine::Vector2 position);
    /// A centred white label; rich text off, so that the texts shown are taken as they stand.
    static engine::Text* Label(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                               engine::Vector2 position, int fontSize, const std::string& text = "");
    /// A plain coloured panel.
    static engine::Image* Panel(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color);
    /// A panel with a button and a caption.
    static engine::Button* Button(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                                  engine::Vector2 position, engine::Color color, const std::string& caption);
};

}  // namespace vq
