/*
 * Builds a ball card and an emote card by hand, fills them from a catalogue entry and reads back
 * the sprites, texts and active flags of their parts. The parts have to be attached before Setup,
 * since Setup writes to them. Each ball card is then switched by SetBallBought, so the bought look
 * is reached both from the start and later. No store port or profile takes part; the emote press
 * is seen through the card's BuyEmote event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/store/BallsShopItem.h"
#include "menu/store/EmoteShopItem.h"

using namespace vq;
using namespace vq::store;

namespace {

class ShopCards : public EngineTest {
protected:
    template <class T>
    T* Part(engine::GameObject* under, const std::string& name) {
        return engine::GameObject::Create(name, under->transform())->AddComponent<T>();
    }
    BallsShopItem* BallCard() {
        auto* go = engine::GameObject::Create("BallCard");
        auto* c = go->AddComponent<BallsShopItem>();
        c->Top = Part<engine::Image>(go, "Top");
        c->Bot = Part<engine::Image>(go, "Bot");
        c->Bg = Part<engine::Image>(go, "Bg");
        c->Calendar = engine::GameObject::Create("Calendar", go->transform());
        c->CupsIcon = engine::GameObject::Create("CupsIcon", go->transform());
        c->CoinsIcon = engine::GameObject::Create("CoinsIcon", go->transform());
        c->CupsPriceTxt = Part<engine::Text>(go, "Cups");
        c->CoinsPriceTxt = Part<engine::Text>(go, "Coins");
        c->TopText = Part<engine::Text>(go, "TopText");
        // The sprite names carry their position in the list, so a check on "top2" proves that the
        // card picked entry 2 of TopSprites.
        for (const char* n : {"top0", "top1", "top2"}) c->TopSprites.push_back(engine::Sprite::Create(n, 10, 10));
        for (const char* n : {"bot0", "bot1"}) c->BotSprites.push_back(engine::Sprite::Create(n, 10, 10));
        return c;
    }
    // An image without a sprite gives an empty name instead of a null access, so a wrong card
    // fails a comparison and the other cases still run.
    static std::string SpriteOf(engine::Image* image) { return image->sprite() ? image->sprite()->name() : ""; }
};

BallSO Ball(int coins, int cups, bool event = false, int wins = 0) {
    BallSO::Data d;
    d.id = 5;
    d.isEvent = event;
    d.coinsPrice = coins;
    d.cupsPrice = cups;
    d.eventsPrice = wins;
    d.ballImg = "Balls/Classic";
    return BallSO(d);
}

}  // namespace

TEST_F(ShopCards, ABallCardShowsWhatTheBallRequiresAndCosts) {
    struct Case {
        const char* what;
        BallSO ball;
        bool bought;
        std::string top, topText, cups, bot, coins;
        bool topTextShown, botShown, calendar, cupsIcon, coinsIcon;
    };
    // The top shows the condition and the bottom the coin price: Ball(450, 100) gives top1 with
    // 100 and bot0 with 450. For an ordinary ball a cup price of zero picks top2 and hides the top
    // text; a coin price of zero picks bot1 with no number. An event ball puts its wins where the
    // cups would stand. The bought row still expects "required" in the hidden top text.
    const Case cases[] = {
        {"bought", Ball(300, 50), true, "top0", "required", "", "bot0", "300", false, false, false, false, true},
        {"event ball", Ball(0, 0, true, 3), false, "top1", "wins required", "3", "bot1", "", true, true, true, false, false},
        {"event ball with a coin price", Ball(120, 0, true, 2), false, "top1", "wins required", "2", "bot0", "120", true,
         true, true, false, true},
        {"no cups needed", Ball(200, 0), false, "top2", "required", "", "bot0", "200", false, true, false, false, true},
        {"no coins needed", Ball(0, 40), false, "top1", "required", "40", "bot1", "", true, true, false, true, false},
        {"cups and coins", Ball(450, 100), false, "top1", "required", "100", "bot0", "450", true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BallsShopItem* card = BallCard();
        card->Setup(c.ball, c.bought);
        EXPECT_EQ(card->isBought, c.bought);
        EXPECT_EQ(SpriteOf(card->Top.get()), c.top);
        EXPECT_EQ(SpriteOf(card->Bot.get()), c.bot);
        EXPECT_EQ(card->TopText->text(), c.topText);
        EXPECT_EQ(card->TopText->gameObject()->activeSelf(), c.topTextShown);
        EXPECT_EQ(card->CupsPriceTxt->text(), c.cups);
        EXPECT_EQ(card->CoinsPriceTxt->text(), c.coins);
        EXPECT_EQ(card->Bot->gameObject()->activeSelf(), c.botShown);
        EXPECT_EQ(card->Calendar->activeSelf(), c.calendar);
        EXPECT_EQ(card->CupsIcon->activeSelf(), c.cupsIcon);
        EXPECT_EQ(card->CoinsIcon->activeSelf(), c.coinsIcon);
        // Bought later: the same look as bought from the start.
        card->SetBallBought();
        // SetBallBought also runs on the card that Setup already made bought, so repeating it must
        // leave the look alone.
        EXPECT_TRUE(card->isBought);
        EXPECT_EQ(SpriteOf(card->Top.get()), "top0");
        EXPECT_FALSE(card->Bot->gameObject()->activeSelf());
        EXPECT_FALSE(card->Calendar->activeSelf());
        EXPECT_FALSE(card->TopText->gameObject()->activeSelf());
        EXPECT_EQ(card->CupsPriceTxt->text(), "");
        EXPECT_FALSE(card->CupsIcon->activeSelf());
    }
}

TEST_F(ShopCards, AnEmoteCardShowsItsPriceUntilBought) {
    auto* go = engine::GameObject::Create("EmoteCard");
    auto* card = go->AddComponent<EmoteShopItem>();
    card->Bot = Part<engine::Image>(go, "Bot");
    card->Emote = Part<engine::Image>(go, "Emote");
    card->CoinsPriceTxt = Part<engine::Text>(go, "Coins");
    card->CoinsIcon = engine::GameObject::Create("CoinsIcon", go->transform());
    card->BotSprites = {engine::Sprite::Create("bot0", 10, 10), engine::Sprite::Create("bot1", 10, 10)};
    // No emote here has the id -1, so a later 7 shows that OnClick passed on the id given to
    // Setup.
    int pressed = -1;
    card->BuyEmote.Add([&](int id) { pressed = id; });
    card->Setup(EmoteSO({7, false, 250, "Emotes/Emote7"}), false);
    EXPECT_EQ(card->CoinsPriceTxt->text(), "250");
    EXPECT_EQ(SpriteOf(card->Bot.get()), "bot0");
    EXPECT_TRUE(card->CoinsIcon->activeSelf());
    card->OnClick();
    EXPECT_EQ(pressed, 7);
    // On this card bot1 marks the bought state, while on a ball card it stands for a ball without
    // a coin price.
    card->SetEmoteBought();
    EXPECT_EQ(card->CoinsPriceTxt->text(), "");
    EXPECT_EQ(SpriteOf(card->Bot.get()), "bot1");
    EXPECT_FALSE(card->CoinsIcon->activeSelf());
    // Setup runs again on a card already in use, and a free emote priced 0 must leave the price
    // text empty, not "0".
    card->Setup(EmoteSO({1, true, 0, "Emotes/Emote1"}), true);
    EXPECT_TRUE(card->isBought);
    EXPECT_EQ(card->CoinsPriceTxt->text(), "");
}
