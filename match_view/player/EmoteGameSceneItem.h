#pragma once
// One emote: a button of the picker, and the bubble a display shows.

#include "app/records/EmoteSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace vq {

class EmoteGameSceneItem : public engine::Component {
public:
    /// Raised with the emote id when the button is pressed.
    engine::Event<int> EmoteClick;
    engine::Ref<engine::Image> Emote;
    int Id = 0;
    /// The local player owns the emote; an emote not bought stays hidden.
    bool isBought = false;

    /// Takes the emote's id and picture.
    void Setup(const EmoteSO& emote);
    /// Bound to the button.
    void OnEmoteClick();
};

}  // namespace vq
