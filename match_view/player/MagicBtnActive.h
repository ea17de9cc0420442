#pragma once
// The pulsing glow of a ready magic button.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace vq {

class MagicBtnActive : public engine::Component {
public:
    engine::Ref<engine::Image> Glow;
    bool isShown = false;

    /// Starts the glow fading in and out (nothing when it already glows).
    void ShowBtn();
    /// Stops the glow, opaque.
    void HideBtn();
};

}  // namespace vq
