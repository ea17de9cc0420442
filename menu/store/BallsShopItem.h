#pragma once
// One ball card of the store: the ball's picture, what it requires (cups, or event wins with the calendar mark)
// and its coin price, or the bought look. Pressing it raises BuyBall with the ball's id.

#include <memory>
#include <vector>

#include "app/records/BallSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq::store {

class BallsShopItem : public engine::Component {
public:
    engine::Event<int> BuyBall;
    engine::Ref<engine::Image> Top, Bot, Bg;
    engine::Ref<engine::GameObject> Calendar;
    /// The cup and coin marks beside the two prices, shown while their price is.
    engine::Ref<engine::GameObject> CupsIcon, CoinsIcon;
    /// 0 bought, 1 required, 2 nothing required.
    std::vector<std::shared_ptr<engine::Sprite>> TopSprites;
    /// 0 priced, 1 no price.
    std::vector<std::shared_ptr<engine::Sprite>> BotSprites;
    engine::Ref<engine::Text> CupsPriceTxt, CoinsPriceTxt, TopText;
    bool isBought = false;
    BallSO curBall;

    /// Shows `ball`, bought or with its requirements and price.
    void Setup(const BallSO& ball, bool bought);
    void SetBallBought();
    /// The card's button.
    void OnClick() { BuyBall.Invoke(curBall.Id()); }

private:
    void ShowIcons();
};

}  // namespace vq::store
