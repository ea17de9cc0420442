// The bonus character popup: three plays of character 3, saved before the animation, granted once per
// opening however often OK is tapped, and a fresh look on every opening.

#include "CharacterGrantsFixture.h"

#include "engine/ui/Image.h"
#include "menu/characters/BonusCharacterPopup.h"
#include "menu/grants/CharacterFly.h"

using namespace vq;
using namespace vq::testing;

namespace {

// The popup and the flight of the copies sit on one object, as in the game's flow: OK grants and
// saves, starts the flight, and its end closes the popup. The tests follow this through the fake
// services and the closes counter.
class BonusCharacterPopupTest : public CharacterGrantsTest {
protected:
    BonusCharacterPopupTest() {
        engine::GameObject* go = engine::GameObject::Create("BonusCharacterPopup");
        popup = go->AddComponent<BonusCharacterPopup>();
        popup->Character = engine::GameObject::Create("Character", go->transform())->AddComponent<engine::Image>();
        fly = go->AddComponent<CharacterFly>();
        fly->Parent = go;
        // One start point for each of the three copies that fly.
        for (int i = 0; i < 3; ++i)
            fly->StartPoints[static_cast<std::size_t>(i)] = engine::GameObject::Create("StartPoint", go->transform());
        popup->SetServices(&services);
        popup->OnCLose.Add([this] { ++closes; });
        // The object starts hidden, so a visible popup in a test is the work of Open.
        go->SetActive(false);
        cups = engine::GameObject::Create("CupsGO");
    }

    BonusCharacterPopup* popup = nullptr;
    CharacterFly* fly = nullptr;
    engine::GameObject* cups = nullptr;
    int closes = 0;
};

}  // namespace

TEST_F(BonusCharacterPopupTest, OkGrantsThreePlaysOfCharacterThreeOnce) {
    struct Case {
        const char* profile;
        bool hasTable;
        bool hasEntry;
    } cases[] = {{"0 plays of character 3", true, true},
                 {"no entry for character 3", true, false},
                 {"no play table at all", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        // A default Dictionary is an empty handle without a table, unlike NewDictionary, which
        // makes one with no entries. The grant has to work from either.
        services.player.AvailableCharacters = c.hasTable ? NewDictionary<int, int>() : Dictionary<int, int>();
        if (c.hasEntry) (*services.player.AvailableCharacters)[3] = 0;
        services.saves = 0;
        closes = 0;
        popup->Open(cups);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->EndPoint.get(), cups);
        popup->OnOkBtnClick();
        EXPECT_EQ(Plays(3), 3);
        EXPECT_EQ(services.saves, 1);  // saved before the animation runs
        // OK is tapped again at once and then 0.5 s into the animation, while the popup is still
        // open. Neither tap may grant or save again.
        popup->OnOkBtnClick();
        Run(0.5);
        popup->OnOkBtnClick();
        Run(2.0);
        EXPECT_EQ(Plays(3), 3);
        EXPECT_EQ(services.saves, 1);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        // Hidden, the popup grants nothing.
        popup->OnOkBtnClick();
        EXPECT_EQ(Plays(3), 3);
    }
}

TEST_F(BonusCharacterPopupTest, ThreeCopiesFlyWhileThePortraitGreysThenThePopupCloses) {
    services.player.AvailableCharacters = NewDictionary<int, int>();
    popup->Open(cups);
    popup->OnOkBtnClick();
    // At 0.5 s the copies have gathered for 0.3 s and flown for 0.2 s, so all three still exist.
    Run(0.5);
    EXPECT_EQ(fly->Copies().size(), 3u);
    EXPECT_LT(popup->Character->color().r, 0.25f);
    EXPECT_EQ(closes, 0);
    // The total of 1.2 s lies just past the 1.1 s that the animation takes.
    Run(0.7);  // 0.3 s to gather and 0.8 s of flight
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(fly->Copies().empty());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(BonusCharacterPopupTest, HiddenMidFlightThePopupLeavesNoCopiesAndKeepsTheGrant) {
    services.player.AvailableCharacters = NewDictionary<int, int>();
    popup->Open(cups);
    popup->OnOkBtnClick();
    Run(0.5);
    ASSERT_EQ(fly->Copies().size(), 3u);
    // The references are copied out so that each flying object can still be checked after the
    // popup is hidden; a reference tests false once its object is destroyed.
    std::vector<engine::Ref<engine::GameObject>> copies = fly->Copies();
    // Hiding the object directly skips the normal end of the flight, which is why closes stays 0.
    // The plays were granted on the tap and remain.
    popup->gameObject()->SetActive(false);
    Run(2.0);
    for (auto& copy : copies) EXPECT_FALSE(copy);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(Plays(3), 3);
    // The next opening starts afresh and grants again.
    popup->Open(cups);
    popup->OnOkBtnClick();
    Run(2.0);
    // Two openings with one OK each give 3 + 3 plays, but only the second ran to its close.
    EXPECT_EQ(Plays(3), 6);
    EXPECT_EQ(closes, 1);
}

TEST_F(BonusCharacterPopupTest, EveryOpeningShowsAWhitePortraitAndGrantsAgain) {
    services.player.AvailableCharacters = NewDictionary<int, int>();
    popup->Open(cups);
    popup->OnOkBtnClick();
    Run(0.5);
    EXPECT_NE(popup->Character->color(), engine::Color::white());
    Run(1.5);
    popup->Open(cups);
    EXPECT_EQ(popup->Character->color(), engine::Color::white());
    // Open clears the granted mark; without that the second OK would be ignored and the plays
    // would stay at 3.
    EXPECT_FALSE(popup->isGranted());
    popup->OnOkBtnClick();
    Run(2.0);
    EXPECT_EQ(Plays(3), 6);
    EXPECT_EQ(closes, 2);
}
