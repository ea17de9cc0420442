// The menu's character popups as built: the free character offer on the menu screen, its claim and its
// re-roll pressed with the pointer (the re-roll through the ads service and its mediation), the bonus
// character popup made from its template by key, and both as steps of the menu's popup chain.

#include "MenuSceneFixture.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/SceneManager.h"
#include "menu/characters/BonusCharacterPopup.h"
#include "menu/characters/FreeCharacterOffer.h"
#include "menu/common/MenuHub.h"
#include "platform/ads/AdMediation.h"
#include "scenes/menu/MenuSceneParts.h"
#include "services/ads/AdsService.h"

using namespace vq;
using namespace vq::testing;

namespace {

class CharacterPopupsTest : public MenuSceneTest {
protected:
    FreeCharacterOffer& Offer() { return *View().gameObject()->GetComponent<FreeCharacterOffer>(); }
    FreeCharactersEvery36hPopup& FreePopup() { return *Offer().FreeCharactersPopup; }
    int Plays(int id) { return MenuHub::PlaysLeft(P1(), id); }
    engine::GameObject* Control(engine::Component* under, const std::string& name) {
        return Child(under->gameObject(), name);
    }
    AdsService* AddAds() {
        auto mediation = platform::AdMediation::Create();
        auto* ads = engine::GameObject::Create("AdsService")->AddComponent<AdsService>();
        ads->SetMediation(mediation);
        ads->SetAudio(AdsAudio{[] {}, [] {}});
        EXPECT_TRUE(RunUntil([&] { return ads->IsRewardedAdLoaded(); }, 10));
        return ads;
    }
    /// A profile on which no step of the chain holds: the level its trophies reach, a league under way,
    /// every timer ahead, plays left.
    void Quiet(int cups) {
        P1().Cups = cups;
        StartLeague();
        const platform::DateTime now = platform::DateTime::Now();
        P1().FreeCharactersEvery36hTime = P1().ThreeAdsPopupTime = P1().CoinDropPopupTime = now.AddHours(50);
        P1().TryEventPopupTime = now.AddHours(40);
        P1().WeekendPiggyData.Date = platform::DateTime::Today();
        engine::PlayerPrefs::SetInt("RatePopupShowed", 1);
    }
    /// The menu loaded again as a scene (as after a match).
    void Reload() {
        engine::SceneManager::LoadScene("Menu");
        Run(0.5);
        menu.view = MenuView::Instance();
        ASSERT_NE(menu.view, nullptr);
    }
    bool FreeShown() { return FreePopup().gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(CharacterPopupsTest, TheOfferIsBuiltHiddenWithAPortraitKeyForEveryCharacter) {
    OpenMenu();
    EXPECT_FALSE(FreePopup().gameObject()->activeSelf());
    ASSERT_EQ(Offer().CharacterImgSprites.size(), 14u);
    for (int id = 0; id < 14; ++id)
        EXPECT_EQ(Offer().CharacterImgSprites[static_cast<std::size_t>(id)], scenes::CharacterImageKey(id));
    EXPECT_EQ(Offer().previousFreeCharId, -1);
    EXPECT_EQ(Offer().freeCharId, 0);
}

TEST_F(CharacterPopupsTest, ClaimingWithThePointerGrantsThePlayAndHidesThePopupAfterTheFly) {
    OpenMenu();
    ASSERT_TRUE(Offer().StartOffer(2));
    ASSERT_TRUE(RunUntil([&] { return FreePopup().gameObject()->activeSelf(); }, 2));
    Run(0.5);
    const int id = Offer().freeCharId;
    EXPECT_TRUE(ShowsPicture(FreePopup().Character->sprite(), scenes::CharacterPortrait(id)));
    // No ad loaded: the re-roll button stays hidden.
    EXPECT_FALSE(Control(&FreePopup(), "AdsBtn")->activeSelf());
    const int plays = Plays(id);
    const auto version = P1().Version;
    Tap(Control(&FreePopup(), "ClaimBtn"));
    EXPECT_EQ(Plays(id), plays + 1);
    EXPECT_EQ(P1().Version, version + 1);
    EXPECT_TRUE(RunUntil([&] { return !FreePopup().gameObject()->activeSelf(); }, 3));
    EXPECT_EQ(Plays(id), plays + 1);
}

TEST_F(CharacterPopupsTest, TheRerollButtonWatchesARewardedAdAndShowsAnotherCharacter) {
    AddAds();
    OpenMenu();
    P1().UnlockedCharacters = NewList<int>({0, 1, 2, 3, 5, 6, 11});
    ASSERT_TRUE(Offer().StartOffer(2));
    ASSERT_TRUE(RunUntil([&] { return FreePopup().gameObject()->activeSelf(); }, 2));
    Run(0.5);
    engine::GameObject* reroll = Control(&FreePopup(), "AdsBtn");
    ASSERT_TRUE(reroll->activeInHierarchy());
    const int first = Offer().freeCharId;
    Tap(reroll);
    // The ad plays to its end by itself; its report draws again.
    ASSERT_TRUE(RunUntil([&] { return Offer().freeCharRtyesLeft == 1 && !Offer().isLoading(); }, 30));
    Run(0.5);
    EXPECT_NE(Offer().freeCharId, first);
    EXPECT_TRUE(FreePopup().gameObject()->activeSelf());
    EXPECT_EQ(FreePopup().AdsBtnTxt->text(), "1 LEFT");
    EXPECT_TRUE(ShowsPicture(FreePopup().Character->sprite(), scenes::CharacterPortrait(Offer().freeCharId)));
}

TEST_F(CharacterPopupsTest, TheBonusPopupIsMadeByKeyAndItsOkGrantsThreePlays) {
    OpenMenu();
    ASSERT_TRUE(engine::Templates::Has(scenes::BonusCharacterPopupKey));
    auto handle = engine::Assets::InstantiateAsync(scenes::BonusCharacterPopupKey,
                                                   engine::GameObject::Find("MenuCanvas")->transform());
    ASSERT_TRUE(RunUntil([&] { return handle.IsDone(); }, 1));
    ASSERT_NE(handle.Result(), nullptr);
    auto* popup = handle.Result()->GetComponentInChildren<BonusCharacterPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(ShowsPicture(popup->Character->sprite(), scenes::CharacterPortrait(3)));
    int closes = 0;
    popup->OnCLose.Add([&] { ++closes; });
    engine::GameObject* target = engine::GameObject::Create("CupsGO");
    popup->Open(target);
    Run(0.2);
    const int plays = Plays(3);
    Tap(Control(popup, "OkBtn"));
    EXPECT_EQ(Plays(3), plays + 3);
    EXPECT_TRUE(RunUntil([&] { return closes == 1; }, 3));
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(Plays(3), plays + 3);
    engine::Assets::Release(handle);
}

TEST_F(CharacterPopupsTest, TheChainOffersAFreeCharacterAndAfterTheClaimShowsTheNextStep) {
    AddAds();
    Quiet(20);
    const platform::DateTime now = platform::DateTime::Now();
    P1().FreeCharactersEvery36hTime = now.AddHours(-1);
    P1().ThreeAdsPopupTime = now.AddHours(-1);
    OpenMenu();
    Run(0.5);
    ASSERT_TRUE(FreeShown());
    EXPECT_FALSE(View().threeAdsPopup.Shown()) << "one popup at a time";
    EXPECT_EQ(Offer().freeCharRtyesLeft, 2);
    EXPECT_GT(P1().FreeCharactersEvery36hTime, now.AddHours(119.9)) << "the timer moves as the offer opens";
    // The chain asked again while the offer shows opens nothing more.
    View().CheckPopups();
    Run(0.5);
    EXPECT_FALSE(View().threeAdsPopup.Shown());
    Tap(Control(&FreePopup(), "ClaimBtn"));
    Run(1.0);
    EXPECT_FALSE(View().threeAdsPopup.Shown()) << "the chain waits for the fly's end";
    EXPECT_TRUE(RunUntil([&] { return View().threeAdsPopup.Shown(); }, 3));
    EXPECT_FALSE(FreeShown());
}

TEST_F(CharacterPopupsTest, FreeCharacterTimesFarOffNeitherOpenOnEveryVisitNorLockTheOfferOut) {
    AddAds();
    Quiet(40);
    // A time at the start of the calendar (a damaged profile): the offer opens once, then waits.
    P1().FreeCharactersEvery36hTime = platform::DateTime::MinValue();
    OpenMenu();
    Run(0.5);
    ASSERT_TRUE(FreeShown());
    Tap(Control(&FreePopup(), "ClaimBtn"));
    Run(2.0);
    Reload();
    EXPECT_FALSE(FreeShown()) << "opened again on the next visit";

    // Centuries ahead (a clock set back): brought back to 120 hours from now, and the offer comes after them.
    P1().FreeCharactersEvery36hTime = platform::DateTime(2400, 1, 1, 0, 0, 0, platform::DateTimeKind::Local);
    Reload();
    EXPECT_FALSE(FreeShown());
    EXPECT_LE(P1().FreeCharactersEvery36hTime, platform::DateTime::Now().AddHours(120));
    clock->Advance(platform::TimeSpan::FromHours(119));
    Reload();
    EXPECT_FALSE(FreeShown());
    clock->Advance(platform::TimeSpan::FromHours(2));
    Reload();
    EXPECT_TRUE(FreeShown()) << "the offer comes back after one period";
}

TEST_F(CharacterPopupsTest, TheChainGivesTheBonusCharacterToAPlayerOutOfCoinsAndPlays) {
    Quiet(30);
    P1().Coins = 19;
    for (auto& [id, plays] : *P1().AvailableCharacters) plays = 0;
    OpenMenu();
    Run(0.5);
    ASSERT_TRUE(View().bonusCharacterPopup.Shown());
    auto* popup = View().bonusCharacterPopup.instance->GetComponentInChildren<BonusCharacterPopup>(true);
    EXPECT_EQ(popup->EndPoint.get(), View().CupsGO.get()) << "the copies fly to the trophies";
    Tap(Control(popup, "OkBtn"));
    EXPECT_EQ(Plays(3), 3);
    EXPECT_TRUE(RunUntil([&] { return !View().bonusCharacterPopup.Shown(); }, 3));
    // The chain ran again on its close and, with plays left now, shows nothing.
    Run(0.5);
    EXPECT_FALSE(View().bonusCharacterPopup.Shown());

    // Out of plays again in the same visit: the kept popup opens again, white and ready to grant.
    (*P1().AvailableCharacters)[3] = 0;
    View().CheckPopups();
    Run(0.5);
    ASSERT_TRUE(View().bonusCharacterPopup.Shown());
    EXPECT_EQ(popup->Character->color(), engine::Color::white());
    Tap(Control(popup, "OkBtn"));
    EXPECT_EQ(Plays(3), 3);

    // With 20 coins the step does not hold.
    Reload();
    P1().Coins = 20;
    (*P1().AvailableCharacters)[3] = 0;
    View().CheckPopups();
    Run(0.5);
    EXPECT_FALSE(View().bonusCharacterPopup.Shown());
}

TEST_F(CharacterPopupsTest, AFreeCharacterWhosePortraitCannotLoadIsSkippedAndTheChainGoesOn) {
    AddAds();
    Quiet(20);
    const platform::DateTime now = platform::DateTime::Now();
    P1().FreeCharactersEvery36hTime = now.AddHours(-1);
    P1().ThreeAdsPopupTime = now.AddHours(-1);
    for (int id = 0; id < 14; ++id) engine::Assets::System().failingKeys.push_back(scenes::CharacterImageKey(id));
    OpenMenu();
    Run(1.0);
    EXPECT_FALSE(FreeShown());
    EXPECT_TRUE(log.Contains("failed to load"));
    EXPECT_TRUE(View().threeAdsPopup.Shown());
    EXPECT_GT(P1().FreeCharactersEvery36hTime, now.AddHours(119.9)) << "the offer waits its period";
    engine::Assets::System().failingKeys.clear();
}
