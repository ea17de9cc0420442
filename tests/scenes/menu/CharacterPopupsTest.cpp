// The menu's character popups as built: the free character offer on the menu screen, its claim and its
// re-roll pressed with the pointer (the re-roll through the ads service and its mediation), and the bonus
// character popup made from its template by key.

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
