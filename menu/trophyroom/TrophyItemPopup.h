#pragma once
// The detail popup of one trophy: its picture and what it was won for; an achieved trophy glows with
// particles, one not achieved is greyed.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class TrophyItemPopup : public engine::Component {
public:
    /// Decorations behind an achieved trophy.
    engine::Ref<engine::GameObject> Glow, Orange, Particles;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> Trophy;
    engine::Ref<engine::Animator> Animator;
    /// Plays a sound effect by name; set by the scene.
    std::function<void(const std::string&)> Sound;

    void Open(const std::string& text, bool isActive, std::shared_ptr<engine::Sprite> image);
    /// Plays "CloseWindow" and hides the popup.
    void OnCloseBtnClick();
};

}  // namespace vq
