// The free-character offer: the re-rolls by rewarded ad, the claim paid once however often a tap or an ad
// report comes, portraits that fail to load and a menu that goes while one loads; the free character popup's
// two variants.

#include "CharacterGrantsFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/characters/FreeCharacterOffer.h"
#include "menu/characters/FreeCharactersEvery36hPopup.h"
#include "menu/grants/CharacterFly.h"

using namespace vq;
using namespace vq::testing;

namespace {

// The popup and the offer sit on separate objects, so one can be hidden or destroyed without the
// other. A test presses the offer's button handlers, lets time pass with Run and reads the outcome
// from services, the popup and animCompletes.
class FreeCharacterOfferTest : public CharacterGrantsTest {
protected:
    FreeCharacterOfferTest() {
        engine::GameObject* go = engine::GameObject::Create("FreeCharactersPopup");
        popup = go->AddComponent<FreeCharactersEvery36hPopup>();
        popup->Character = engine::GameObject::Create("Character", go->transform())->AddComponent<engine::Image>();
        popup->StoreItems = engine::GameObject::Create("StoreItems", go->transform());
        popup->FreeCharacteItems = engine::GameObject::Create("FreeCharacteItems", go->transform());
        popup->EndPos = engine::GameObject::Create("EndPos");
        popup->AdsBtn = engine::GameObject::Create("AdsBtn", go->transform());
        popup->AdsBtnTxt = engine::GameObject::Create("AdsBtnTxt", go->transform())->AddComponent<engine::Text>();
        go->AddComponent<CharacterFly>();
        popup->SetServices(&services);
        popup->AnimComplete.Add([this] { ++animCompletes; });
        go->SetActive(false);

        offer = engine::GameObject::Create("MenuView")->AddComponent<FreeCharacterOffer>();
        offer->FreeCharactersPopup = popup;
        // A portrait's place in the list is its character's id, and ShowsPortraitOf relies on that
        // when it compares sprite names. The keys must therefore be pushed in id order.
        for (int id = 0; id < CharacterCount; ++id) offer->CharacterImgSprites.push_back(PortraitKey(id));
        offer->SetServices(&services);
        offer->SetRandom(&random);
    }

    bool PopupShown() const { return popup->gameObject()->activeSelf(); }
    /// The portrait on the popup is the loaded portrait of this character.
    bool ShowsPortraitOf(int id) const {
        auto& sprite = popup->Character->sprite();
        return sprite && sprite->name() == PortraitKey(id);
    }
    /// Opens the offer as the menu's chain does and waits for its portrait.
    void OpenOffer() {
        // A failed ASSERT in a helper leaves only the helper, so the test that called it still
        // runs on. StartOffer returns before the portrait is there; the popup opens once the load
        // is done, hence the short run before the check.
        ASSERT_TRUE(offer->StartOffer(2));
        Run(0.1);
        ASSERT_TRUE(PopupShown());
    }
    /// Watches the re-roll ad to its report.
    void Reroll() {
        // The count taken first proves that this press asked for a new ad. Without it, back()
        // could return an older report or read an empty list.
        const std::size_t asked = services.ads.size();
        offer->OnFreeCharWatchAdClick();
        ASSERT_EQ(services.ads.size(), asked + 1);
        services.ads.back()();
        Run(0.1);
    }

    SeededDrawRandom random{31};
    FreeCharactersEvery36hPopup* popup = nullptr;
    FreeCharacterOffer* offer = nullptr;
    int animCompletes = 0;
};

}  // namespace

// The offer starts with 2 tries. The first report leaves 1 and the second 0, and at 0 the button
// goes while the popup stays open for the claim. previousFreeCharId holds the character on screen,
// which keeps the next draw from giving it again.
TEST_F(FreeCharacterOfferTest, TwoRerollsByAdEachShowingAnotherCharacter) {
    services.player.UnlockedCharacters = NewList<int>({0, 1, 2, 3, 4, 9});
    services.player.FreeUnlockedCharactersReceived = NewList<int>({12});
    OpenOffer();
    EXPECT_EQ(popup->AdsBtnTxt->text(), "2 LEFT");
    EXPECT_TRUE(popup->AdsBtn->activeSelf());
    int shown = offer->freeCharId;
    EXPECT_TRUE(ShowsPortraitOf(shown));
    EXPECT_EQ(offer->previousFreeCharId, shown);

    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        Reroll();
        EXPECT_EQ(offer->freeCharRtyesLeft, left);
        EXPECT_NE(offer->freeCharId, shown);
        EXPECT_TRUE(ShowsPortraitOf(offer->freeCharId));
        EXPECT_TRUE(PopupShown());
        EXPECT_EQ(popup->AdsBtnTxt->text(), std::to_string(left) + " LEFT");
        EXPECT_EQ(popup->AdsBtn->activeSelf(), left > 0);
        // Only the portrait on screen stays loaded.
        EXPECT_EQ(engine::Assets::System().LiveCount(PortraitKey(shown)), 0);
        EXPECT_EQ(engine::Assets::System().LiveCount(PortraitKey(offer->freeCharId)), 1);
        shown = offer->freeCharId;
    }
    // No re-roll left: a press that comes anyway asks for no ad and changes nothing.
    offer->OnFreeCharWatchAdClick();
    EXPECT_EQ(services.ads.size(), 2u);
    EXPECT_EQ(offer->freeCharRtyesLeft, 0);
    EXPECT_EQ(offer->freeCharId, shown);
    EXPECT_EQ(services.saves, 0);  // re-rolls change nothing stored
}

// One report is called three times: twice in a row, before any time has passed, and once after the
// new portrait has settled. Only the first call counts, so the tries go from 2 to 1 and no
// further.
TEST_F(FreeCharacterOfferTest, AnAdReportThatComesTwiceRerollsOnce) {
    OpenOffer();
    offer->OnFreeCharWatchAdClick();
    ASSERT_EQ(services.ads.size(), 1u);
    services.ads[0]();
    services.ads[0]();
    Run(0.1);
    services.ads[0]();
    Run(0.1);
    EXPECT_EQ(offer->freeCharRtyesLeft, 1);

    // Without a loaded ad the button asks for none.
    services.adLoaded = false;
    offer->OnFreeCharWatchAdClick();
    EXPECT_EQ(services.ads.size(), 1u);
    EXPECT_EQ(offer->freeCharRtyesLeft, 1);
}

// The character starts with 2 plays and the claim adds one, giving 3. The second tap comes before
// any time has passed, so the claim has to count as paid from the first tap and not from the end
// of the fly.
TEST_F(FreeCharacterOfferTest, TheClaimGrantsOnePlayOnceAndTheChainGoesOnAfterTheFly) {
    services.player.AvailableCharacters = NewDictionary<int, int>();
    OpenOffer();
    const int id = offer->freeCharId;
    (*services.player.AvailableCharacters)[id] = 2;
    offer->OnFreeCharCloseClick();
    offer->OnFreeCharCloseClick();
    EXPECT_EQ(Plays(id), 3);
    EXPECT_EQ(services.saves, 1);
    // The claim ends the exclusion: -1 matches no character, so a later offer may draw this one
    // again.
    EXPECT_EQ(offer->previousFreeCharId, -1);
    Run(2.0);
    EXPECT_EQ(animCompletes, 1);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(offer->isOffered());

    // Taps and an ad report that come after the claim pay nothing and draw nothing.
    offer->OnFreeCharCloseClick();
    offer->OnFreeCharWatchAdClick();
    Run(2.0);
    EXPECT_EQ(Plays(id), 3);
    EXPECT_EQ(services.saves, 1);
    EXPECT_EQ(animCompletes, 1);
    EXPECT_TRUE(services.ads.empty());
}

// The wait and the flight take 1.3 s together. After 0.8 s the portrait is 0.4 s into its flight,
// at 1.2 s it is still under way, and at 1.4 s it has ended and reported once.
TEST_F(FreeCharacterOfferTest, ThePortraitFliesOnTheMenusObjectAndComesBackToItsPlace) {
    OpenOffer();
    engine::Transform* portrait = popup->Character->transform();
    offer->OnFreeCharCloseClick();
    EXPECT_TRUE(popup->isAnimActive);
    Run(0.8);
    EXPECT_LT(portrait->localScale().x, 1.0f);  // flying and shrinking
    // The popup hidden mid-flight does not cut the fly short: it runs on the menu's object.
    popup->gameObject()->SetActive(false);
    Run(0.4);
    EXPECT_EQ(animCompletes, 0);  // 0.4 s wait and 0.9 s of flight
    Run(0.2);
    EXPECT_EQ(animCompletes, 1);
    EXPECT_FALSE(popup->isAnimActive);
    EXPECT_EQ(portrait->localScale(), (engine::Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(portrait->localPosition(), (engine::Vector3{15, 3, 0}));
    Run(1.0);
    EXPECT_EQ(animCompletes, 1);
}

// The claim is made while the ad is still running. The tries stay at 2, which shows that a press
// alone spends none: the report does, and only while the character is unclaimed.
TEST_F(FreeCharacterOfferTest, AnAdReportAfterTheClaimDrawsNothing) {
    OpenOffer();
    offer->OnFreeCharWatchAdClick();
    ASSERT_EQ(services.ads.size(), 1u);
    const int id = offer->freeCharId;
    offer->OnFreeCharCloseClick();
    services.ads[0]();
    Run(2.0);
    EXPECT_EQ(offer->freeCharRtyesLeft, 2);
    EXPECT_EQ(Plays(id), 1);
    EXPECT_EQ(animCompletes, 1);
    EXPECT_FALSE(PopupShown());
}

TEST_F(FreeCharacterOfferTest, APortraitThatFailsToLoadOpensNothingAndSaysSo) {
    for (int id = 0; id < CharacterCount; ++id) engine::Assets::System().failingKeys.push_back(PortraitKey(id));
    int notOpened = 0;
    offer->NotOpened.Add([&] { ++notOpened; });
    // StartOffer still returns true, because a character was drawn and its load has begun. The
    // failure shows up later, so the caller learns of it through NotOpened and not from the return
    // value.
    ASSERT_TRUE(offer->StartOffer(2));
    Run(0.2);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(offer->isOffered());
    EXPECT_TRUE(log.Contains("failed to load"));
    EXPECT_EQ(notOpened, 1) << "whoever asked for the offer hears that it did not open";
    // Nothing offered: a claim grants nothing.
    offer->OnFreeCharCloseClick();
    EXPECT_FALSE(services.player.AvailableCharacters && services.player.AvailableCharacters->Count() > 0);
    // Nothing is on screen: the offer may open again.
    EXPECT_TRUE(offer->StartOffer(2));
}

// Neither id belongs to a character and the received list is null, so the pool is empty. Here
// StartOffer itself returns false, unlike a failed load, which is noticed only after it has
// returned true.
TEST_F(FreeCharacterOfferTest, AProfileWithNothingToOfferDoesNotOpenAndSaysSo) {
    services.player.UnlockedCharacters = NewList<int>({-1, 40});
    services.player.FreeUnlockedCharactersReceived = nullptr;
    EXPECT_FALSE(offer->StartOffer(2));
    Run(0.2);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(log.Contains("no character to offer"));
    offer->OnFreeCharCloseClick();
    EXPECT_FALSE(services.player.AvailableCharacters && services.player.AvailableCharacters->Count() > 0);
}

TEST_F(FreeCharacterOfferTest, ARerollWhosePortraitFailsKeepsThePopupWithAnEmptyPortrait) {
    OpenOffer();
    // The keys start to fail only now, after the first portrait has loaded, so it is the re-roll's
    // load alone that goes wrong.
    for (int id = 0; id < CharacterCount; ++id) engine::Assets::System().failingKeys.push_back(PortraitKey(id));
    Reroll();
    EXPECT_TRUE(PopupShown());
    // The former portrait must not stay, or the player would see one character and be given
    // another.
    EXPECT_EQ(popup->Character->sprite(), nullptr);
    // The drawn character can still be claimed.
    const int id = offer->freeCharId;
    offer->OnFreeCharCloseClick();
    EXPECT_EQ(Plays(id), 1);
}

// With a load time of 0.5 s, the menu is destroyed at 0.1 s and the run goes on well past the
// moment the load would end. A late result must neither open the popup nor keep a portrait loaded.
TEST_F(FreeCharacterOfferTest, AMenuGoneWhileThePortraitLoadsLeavesNothingBehind) {
    engine::Assets::System().latency = 0.5;
    ASSERT_TRUE(offer->StartOffer(2));
    Run(0.1);
    ASSERT_TRUE(offer->isLoading());
    engine::Object::Destroy(offer->gameObject());
    Run(1.0);
    EXPECT_FALSE(PopupShown());
    for (int id = 0; id < CharacterCount; ++id) EXPECT_EQ(engine::Assets::System().LiveCount(PortraitKey(id)), 0) << id;

    // And once the portrait is on screen: the menu's end releases it.
    offer = engine::GameObject::Create("MenuView")->AddComponent<FreeCharacterOffer>();
    offer->FreeCharactersPopup = popup;
    for (int id = 0; id < CharacterCount; ++id) offer->CharacterImgSprites.push_back(PortraitKey(id));
    offer->SetServices(&services);
    offer->StartOffer(2);
    Run(1.0);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(engine::Assets::System().LiveCount(PortraitKey(offer->freeCharId)), 1);
    const int id = offer->freeCharId;
    engine::Object::Destroy(offer->gameObject());
    Run(0.1);
    EXPECT_EQ(engine::Assets::System().LiveCount(PortraitKey(id)), 0);
}

// The popup is opened directly, without an offer, and stays open between the cases. Each Open
// therefore has to set its parts anew: the third case must hide a button that the second left
// visible. The label shows the tries even while the button is hidden.
TEST_F(FreeCharacterOfferTest, ThePopupShowsItsVariantAndTheRerollButtonOnlyWithTriesAndAnAd) {
    struct Case {
        bool isStore;
        int trys;
        bool ad;
        bool adsBtn;
    } cases[] = {
        {false, 2, true, true}, {false, 1, true, true}, {false, 0, true, false},
        {false, 2, false, false}, {true, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.isStore << " " << c.trys << " " << c.ad);
        services.adLoaded = c.ad;
        popup->Open(c.isStore, c.trys);
        EXPECT_TRUE(PopupShown());
        EXPECT_EQ(popup->StoreItems->activeSelf(), c.isStore);
        EXPECT_EQ(popup->FreeCharacteItems->activeSelf(), !c.isStore);
        EXPECT_EQ(popup->AdsBtn->activeSelf(), c.adsBtn);
        EXPECT_EQ(popup->AdsBtnTxt->text(), std::to_string(c.trys) + " LEFT");
    }
}
