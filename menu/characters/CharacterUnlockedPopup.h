#pragma once
// The popup that announces a character newly reached by trophies.

#include "menu/characters/CharacterPicturesPopup.h"

namespace vq {

class CharacterUnlockedPopup : public CharacterPicturesPopup {
public:
    void OnOkClick();
};

}  // namespace vq
