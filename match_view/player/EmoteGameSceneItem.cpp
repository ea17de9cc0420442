/*
 * Fills an emote button or bubble from its record and passes its id on when pressed; isBought must
 * be set before Setup, which otherwise hides the object.
 */
#include "match_view/player/EmoteGameSceneItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/fx/Sprite.h"

namespace vq {

void EmoteGameSceneItem::Setup(const EmoteSO& emote) {
    Id = emote.Id();
    gameObject()->SetActive(true);
    // An emote without a picture name keeps the image's present sprite.
    if (engine::Image* image = Emote.get(); image && !emote.EmoteImg().empty())
        image->SetSprite(engine::Resources::Load<engine::Sprite>(emote.EmoteImg()));
    if (!isBought) gameObject()->SetActive(false);
}

void EmoteGameSceneItem::OnEmoteClick() {
    if (!EmoteClick.empty()) EmoteClick.Invoke(Id);
}

}  // namespace vq
