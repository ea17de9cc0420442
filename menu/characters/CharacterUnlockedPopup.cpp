/*
 * Plays the click sound, then closes the popup through its base.
 */
#include "menu/characters/CharacterUnlockedPopup.h"

#include "menu/common/MenuSounds.h"

namespace vq {

void CharacterUnlockedPopup::OnOkClick() {
    MenuSounds::Play("Click");
    Close();
}

}  // namespace vq
