/*
 * The wheel form is tested before the category ranges, because id 7 is coins on the special wheel
 * but a character on the normal one.
 */
#include "menu/wheel/PieceFeatures.h"

namespace vq::FortuneWheel {

engine::Vector2 IconSize(bool special, int category, bool atPointer) {
    if (special || category <= 6) return {128, 128};
    if (category <= 10) return atPointer ? engine::Vector2{121, 207} : engine::Vector2{130, 222};
    return atPointer ? engine::Vector2{242, 190} : engine::Vector2{185, 145};
}

}  // namespace vq::FortuneWheel
