/*
 * Turns a ball record into one of the card's looks: bought, event, no cups needed, or priced.
 * Setup writes texts, sprites and visibility first, and ShowIcons then derives the two marks from
 * what was written, so it has to run last. SetBallBought changes a card already set up to the
 * bought look without a new record.
 */
#include "menu/store/BallsShopItem.h"

#include <string>

#include "menu/common/MenuSprites.h"

namespace vq::store {
namespace {

void Pick(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, std::size_t i) {
    // A sprite list that is too short leaves the current picture in place.
    if (image && i < sprites.size()) image->SetSprite(sprites[i]);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Write(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

void BallsShopItem::Setup(const BallSO& ball, bool bought) {
    // The card keeps its own record, whose id OnClick raises and whose kind decides its tab in
    // ShopPopup.
    curBall = ball;
    isBought = bought;
    if (Bg) Bg->SetSprite(MenuSprites::Picture(ball.BallImg()));
    Write(CupsPriceTxt.get(), std::to_string(ball.CupsPrice()));
    Write(CoinsPriceTxt.get(), std::to_string(ball.CoinsPrice()));
    // The look of a ball with both prices is laid down first and the branches below change only
    // what differs, which also clears what an earlier Setup left behind.
    Pick(Top.get(), TopSprites, 1);
    Pick(Bot.get(), BotSprites, 0);
    Show(Bot.get(), true);
    if (Calendar) Calendar->SetActive(false);
    Write(TopText.get(), "required");
    Show(TopText.get(), true);
    if (bought) {
        Pick(Top.get(), TopSprites, 0);
        Show(TopText.get(), false);
        Show(Bot.get(), false);
        Write(CupsPriceTxt.get(), "");
    } else if (ball.IsEvent()) {
        if (Calendar) Calendar->SetActive(true);
        Pick(Top.get(), TopSprites, 1);
        Write(CupsPriceTxt.get(), std::to_string(ball.EventsPrice()));
        Write(TopText.get(), "wins required");
        // An event ball's coin price is shown whenever it has one, so no purchase takes coins the card hid.
        if (ball.CoinsPrice() <= 0) {
            Pick(Bot.get(), BotSprites, 1);
            Write(CoinsPriceTxt.get(), "");
        }
    } else if (ball.CupsPrice() == 0) {
        Show(TopText.get(), false);
        Pick(Top.get(), TopSprites, 2);
        Write(CupsPriceTxt.get(), "");
    } else if (ball.CoinsPrice() == 0) {
        Pick(Bot.get(), BotSprites, 1);
        Write(CoinsPriceTxt.get(), "");
    }
    ShowIcons();
}

void BallsShopItem::ShowIcons() {
    // The calendar takes the place of the cup mark, since an event ball's wins are written into
    // the same text as the cups.
    const bool calendar = Calendar && Calendar->activeSelf();
    if (CupsIcon) CupsIcon->SetActive(!calendar && CupsPriceTxt && !CupsPriceTxt->text().empty());
    if (CoinsIcon) CoinsIcon->SetActive(CoinsPriceTxt && !CoinsPriceTxt->text().empty());
}

void BallsShopItem::SetBallBought() {
    isBought = true;
    Pick(Top.get(), TopSprites, 0);
    Show(Bot.get(), false);
    Write(CupsPriceTxt.get(), "");
    if (Calendar) Calendar->SetActive(false);
    Show(TopText.get(), false);
    ShowIcons();
}

}  // namespace vq::store
