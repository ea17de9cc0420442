#pragma once
// Small builders of screen elements shared by the match screen's builders: a rectangle, a label, a panel.

#include <memory>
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
/// The picture at a resource path (a plain panel named after the path where there is none), its shape kept.
engine::Image* Picture(const std::string& name, engine::RectTransform* parent, engine::Vector2 size,
                       engine::Vector2 anchored, const std::string& path);
/// The picture at a resource path as a sprite, or a sprite without a picture file named after the path.
std::shared_ptr<engine::Sprite> PictureSprite(const std::string& path, engine::Vector2 size);

}  // namespace vq::screen
