// Character cards, the three-play pack and the unlocked popup.

#include "MenuSceneFixture.h"

#include "engine/assets/AssetLoader.h"
#include "menu/common/MenuHub.h"
#include "scenes/menu/MenuSceneParts.h"

using namespace vq;
using namespace vq::testing;

namespace {

// Drives the character cards and the pack popup through the real menu scene. Each test writes the
// player's profile and then makes the scene read it, by calling a card's `Setup` or by opening the
// popup. Pictures load asynchronously through the shared asset system, so a popup is checked only
// after `Run` has let the load finish. The asset system's live counts show whether a closed popup
// has let go of its pictures.
class CharactersTest : public MenuSceneTest {
protected:
    // The character id doubles as the index in the lobby's list, so the list has to stay in id
    // order.
    ChooseCharacterItem& Card(int id) { return *Lobby().ChooseCharacterItems[static_cast<std::size_t>(id)]; }
    BuyCharacterPack& Pack() { return *View().BuyCharacterPopup; }
    int Plays(int id) { return MenuHub::PlaysLeft(P1(), id); }
    // Sums the live handles of both pictures over all 14 characters. One open pack gives 2, a
    // background and a portrait, so anything above 0 after closing is a picture that was not
    // released.
    int LivePictures() {
        auto& assets = engine::Assets::System();
        int n = 0;
        for (int id = 0; id < 14; ++id)
            n += assets.LiveCount(scenes::CharacterColorBgKey(id)) + assets.LiveCount(scenes::CharacterImageKey(id));
        return n;
    }
    enum class Look { Open, Locked, Closed };
    // `Closed` is read from neither state object being active. The open state is tested first and
    // wins if both are.
    Look LookOf(int id) {
        ChooseCharacterItem& c = Card(id);
        if (c.ActiveState->activeSelf()) return Look::Open;
        return c.InActiveState->activeSelf() ? Look::Locked : Look::Closed;
    }
};

}  // namespace

TEST_F(CharactersTest, CardsOpenByGamesPlayedTrophiesAndTheUnlockedList) {
    // Row by row: 9 games keep the premium cards closed even with 5000 cups; at 10 games, 150 cups
    // open character 4 but not 5, whose limit is 200; being in the unlocked list opens 5 with the
    // same 150 cups; and 99 cups lock 4 however many games were played.
    struct Case {
        int games, cups;
        bool unlocked5;
        CharactersTest::Look basic, premium4, premium5;
    } cases[] = {
        {9, 5000, false, Look::Open, Look::Closed, Look::Closed},
        {10, 150, false, Look::Open, Look::Open, Look::Locked},
        {10, 150, true, Look::Open, Look::Open, Look::Open},
        {50, 99, false, Look::Open, Look::Locked, Look::Locked},
    };
    OpenMenu();
    View().OpenOnlineGamePopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.games) + " games, " + std::to_string(c.cups) + " cups");
        P1().GamesPlayed = c.games;
        P1().Cups = c.cups;
        // Built anew for each row, so the 5 added by the third row does not carry over into the
        // fourth.
        P1().UnlockedCharacters = NewList<int>({0, 1, 2, 3});
        if (c.unlocked5) P1().UnlockedCharacters->push_back(5);
        // The lobby was opened before these profile values were written, so the cards are set up
        // again to show them.
        for (int id = 0; id < 14; ++id) Card(id).Setup(hub->Characters[static_cast<std::size_t>(id)]);
        for (int id = 0; id < 4; ++id) EXPECT_EQ(LookOf(id), c.basic) << id;
        EXPECT_EQ(LookOf(4), c.premium4);
        EXPECT_EQ(LookOf(5), c.premium5);
        if (c.premium5 == Look::Locked) {
            EXPECT_EQ(Card(5).CupsLimit->text(), "OPEN ON 200");
        }
        if (c.premium5 == Look::Closed) {
            EXPECT_EQ(Card(5).CharacterImg->sprite(), Card(5).ClosedCharacterSprites[0]);  // silver background
        }
        if (c.premium5 == Look::Locked) {
            EXPECT_EQ(Card(5).CharacterImg->sprite(), Card(5).CharacterSpritesInActive[5]);
        }
        // Checked in every row: the gold or silver background belongs to the character and does
        // not change with the card's look.
        EXPECT_EQ(Card(9).BgAnims->currentStateName(), "ChooseCharacterBgGold");
        EXPECT_EQ(Card(5).BgAnims->currentStateName(), "ChooseCharacterBgSilver");
    }
}

TEST_F(CharactersTest, ACardShowsThePlaysLeftOrThePriceOfOnePlay) {
    OpenMenu();
    View().OpenOnlineGamePopup();
    struct Case {
        int plays;
        bool playControl;
    } cases[] = {{0, false}, {1, true}, {7, true}};
    for (const Case& c : cases) {
        (*P1().AvailableCharacters)[6] = c.plays;
        Card(6).Setup(hub->Characters[6]);
        EXPECT_EQ(Card(6).PlayAvailableBtn->activeSelf(), c.playControl) << c.plays;
        EXPECT_EQ(Card(6).PlayBuyBtn->activeSelf(), !c.playControl) << c.plays;
        // Both texts are filled in whichever button is showing, so a card with no plays still
        // reads "0".
        EXPECT_EQ(Card(6).AvailableCount->text(), std::to_string(c.plays));
        EXPECT_EQ(Card(6).PriceTxt->text(), std::to_string(hub->Characters[6].Price()));
        EXPECT_EQ(Card(6).CharacterName->text(), hub->Characters[6].CharacterName());
    }
}

TEST_F(CharactersTest, APackIsBoughtForItsPriceAndRefreshesTheCards) {
    const int packPrice = 150;  // character 4
    // Exactly the price, the smallest amount that must still buy; the refusal test uses 149, one
    // coin less.
    P1().Coins = packPrice;
    OpenMenu();
    View().OpenOnlineGamePopup();
    ASSERT_EQ(Plays(4), 0);
    View().OpenBuyCharacterPopup(4);
    EXPECT_FALSE(Pack().gameObject()->activeSelf());  // its pictures load first
    Run(0.1);
    ASSERT_TRUE(Pack().gameObject()->activeSelf());
    EXPECT_EQ(Pack().Price->text(), "150");
    EXPECT_EQ(Pack().Coins->text(), "150");
    EXPECT_EQ(LivePictures(), 2);
    // Read after the popup has opened, so the rise of one below covers the purchase alone: coins
    // and plays change in a single profile version.
    const auto version = P1().Version;
    Tap(Child(Pack().gameObject(), "BuyBtn"));
    EXPECT_EQ(P1().Coins, 0);
    EXPECT_EQ(Plays(4), 3);
    EXPECT_EQ(P1().Version, version + 1);
    EXPECT_FALSE(Pack().gameObject()->activeSelf());
    EXPECT_EQ(LivePictures(), 0);
    EXPECT_EQ(Card(4).AvailableCount->text(), "3");
    EXPECT_TRUE(Card(4).PlayAvailableBtn->activeSelf());
    // The profile drops to 0 at once while the header counts down to it, so its text is read only
    // after the run below.
    EXPECT_TRUE(Header().IsCountRunning());
    Run(2.0);
    EXPECT_EQ(Header().CoinsTxt->text(), "0");
}

TEST_F(CharactersTest, APackIsRefusedWhenCoinsAreShort) {
    P1().Coins = 149;
    OpenMenu();
    View().OpenBuyCharacterPopup(4);
    Run(0.1);
    const auto version = P1().Version;
    Pack().OnBuyClick();
    EXPECT_TRUE(Shown(Pack().NotEnoughCoinsPopup));
    EXPECT_EQ(P1().Coins, 149);
    EXPECT_EQ(Plays(4), 0);
    EXPECT_EQ(P1().Version, version);
    EXPECT_TRUE(Pack().gameObject()->activeSelf());
    Pack().OnCloseClick();
    EXPECT_FALSE(Pack().gameObject()->activeSelf());
    EXPECT_EQ(LivePictures(), 0);
    // A closed popup sells nothing.
    P1().Coins = 1000;
    // 1000 coins would cover the price of 150, so only the popup being closed can stop this sale.
    Pack().OnBuyClick();
    EXPECT_EQ(P1().Coins, 1000);
}

TEST_F(CharactersTest, PicturePopupsIgnoreOpensWhileLoadingAndRecoverFromAFailedPicture) {
    OpenMenu();
    // Long enough for the second opening to arrive during the first load; each 0.6 second run
    // below outlasts it.
    engine::Assets::System().latency = 0.5;
    View().OpenBuyCharacterPopup(4);
    View().OpenBuyCharacterPopup(7);  // ignored: the first opening still loads
    EXPECT_EQ(Pack().Id, 4);
    Run(0.6);
    ASSERT_TRUE(Pack().gameObject()->activeSelf());
    EXPECT_EQ(Pack().Price->text(), "150");
    Pack().Close();

    // One picture fails: no popup, the error once, and the next opening works.
    engine::Assets::System().failingKeys = {scenes::CharacterImageKey(8)};
    log.Clear();
    View().OpenBuyCharacterPopup(8);
    Run(0.6);
    EXPECT_FALSE(Pack().gameObject()->activeSelf());
    // A loading flag left set after the failure would make later openings be ignored, as the one
    // for character 7 was.
    EXPECT_FALSE(Pack().isLoading());
    const auto errors = log.Messages(engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "AssetReference failed to load."), 1);
    // After a failed background the next character shows with its own pictures.
    engine::Assets::System().failingKeys = {scenes::CharacterColorBgKey(9)};
    View().OpenBuyCharacterPopup(9);
    Run(0.6);
    engine::Assets::System().failingKeys.clear();
    View().OpenBuyCharacterPopup(10);
    Run(0.6);
    ASSERT_TRUE(Pack().gameObject()->activeSelf());
    EXPECT_EQ(Pack().Id, 10);
    EXPECT_EQ(Pack().Price->text(), std::to_string(hub->Characters[10].PackPrice()));
    // The portrait is compared as well as the id, so a picture left over from the failed openings
    // of 8 or 9 would show here.
    EXPECT_TRUE(ShowsPicture(Pack().CharacterImg->sprite(), hub->Characters[10].PortraitImg()));
}
