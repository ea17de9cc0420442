#pragma once
// Small builders of screen elements shared by the match screen's builders: a rectangle, a label, a panel.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vq::screen {

/// A rectangle of `size` at `anchored` under the parent.
engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                           engine::Vector2 anchored);
/// A white, centred label.
engine::Text* Label(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                    engine::Vector2 anchored, int fontSize, const std::string& text = "");
/// A plain coloured image.
engine::Image* Panel(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                     engine::Vector2 anchored, engine::Color color);

}  // namespace vq::screen
