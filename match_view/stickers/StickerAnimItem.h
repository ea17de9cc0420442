#pragma once
// The praise banner over the lane: the sticker's word on a tinted background with spinning light rays and star
// bursts in the sticker's colour. It pops in, settles, shrinks away by 2 s; a new sticker cuts the old one off.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Sprite.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "app/records/Enums.h"

namespace vq {

class PlayerModel;

/// Picks the sticker for the side's latest regular ball from its throw history and score; -1 for none. Marks
/// the side's trail for its next throw after four good balls, and uses up its Insane when Insane is shown.
int ChooseSticker(PlayerModel& side);

class StickerAnimItem : public engine::Component {
public:
    /// Number of stickers; the id that runs the test cycle.
    static constexpr int kCount = 6;
    static constexpr int kTestCycle = 10;

    StickerAnimItem();

    /// The sticker's word.
    engine::Ref<engine::Image> Text;
    /// Background, tinted with the sticker colour.
    engine::Ref<engine::Image> Bg;
    /// Light rays behind the word, tinted and spinning.
    engine::Ref<engine::Image> RotateLines;
    /// Word pictures by sticker id.
    std::array<std::shared_ptr<engine::Sprite>, kCount> TextSprites;
    /// Star bursts, started in the sticker colour.
    std::vector<engine::Ref<engine::ParticleSystem>> Stars;
    /// The pending hide routine; none before the first sticker.
    engine::Coroutine hideStiker;
    /// Next id of the test cycle.
    int testId = 0;
    /// Colours by sticker id.
    std::array<engine::Color, kCount> colorMap;

    /// Shows sticker `id` (0 to 5; 10 runs the test cycle). Any other id is refused and logged.
    void ShowStiker(int id);
    engine::Routine HideStiker();
    /// The sticker shown last; -1 before the first.
    int shownId() const { return shownId_; }

private:
    void StopStars();

    int shownId_ = -1;
};

}  // namespace vq
