#pragma once
// One emote card of the store: the emote and its coin price, or the bought look. Pressing it raises BuyEmote
// with its id.

#include <memory>
#include <vector>

#include "app/records/EmoteSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq::store {

class EmoteShopItem : public engine::Component {
public:
    engine::Event<int> BuyEmote;
    engine::Ref<engine::Image> Bot, Emote;
    /// 0 priced, 1 bought.
    std::vector<std::shared_ptr<engine::Sprite>> BotSprites;
    engine::Ref<engine::Text> CoinsPriceTxt;
    /// The coin mark beside the price, shown while it is.
    engine::Ref<engine::GameObject> CoinsIcon;
    int Id = 0;
    int CoinsPrice = 0;
    bool isBought = false;

    void Setup(const EmoteSO& emote, bool bought);
    void SetEmoteBought();
    void OnClick() { BuyEmote.Invoke(Id); }
};

}  // namespace vq::store
