#pragma once
// The win or lose banner of the end of a match: background and stars by result, the name with "WINS!" or
// "LOSE!", growing in width as it opens.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class WinPopup : public engine::Component {
public:
    engine::Ref<engine::Image> Bg, Stars;
    /// Index 0 for a loss, 1 for a win.
    std::array<std::shared_ptr<engine::Sprite>, 2> BgSprites;
    std::array<std::shared_ptr<engine::Sprite>, 2> StarsSprites;
    engine::Ref<engine::Text> Text;

    /// Width the banner grows to, and by how much every step.
    static constexpr float FullWidth = 1150;
    static constexpr float WidthStep = 50;

    /// Shows the result for the name; the caller activates the banner first. A second open starts the growth over.
    void Open(const std::string& name, bool isWin);
    /// Grows the banner from width 0 to its full width, 50 every 0.01 s.
    engine::Routine Show();

private:
    engine::Coroutine show_;
};

}  // namespace vq
