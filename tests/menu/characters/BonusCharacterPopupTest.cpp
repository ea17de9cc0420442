// The bonus character popup: three plays of character 3, saved before the animation, granted once per
// opening however often OK is tapped, and a fresh look on every opening.

#include "CharacterGrantsFixture.h"

#include "engine/ui/Image.h"
#include "menu/characters/BonusCharacterPopup.h"

using namespace vq;
using namespace vq::testing;

namespace {

class BonusCharacterPopupTest : public CharacterGrantsTest {
protected:
    BonusCharacterPopupTest() {
        engine::GameObject* go = engine::GameObject::Create("BonusCharacterPopup");
        popup = go->AddComponent<BonusCharacterPopup>();
        popup->Character = engine::GameObject::Create("Character", go->transform())->AddComponent<engine::Image>();
        popup->SetServices(&services);
        popup->OnCLose.Add([this] { ++closes; });
        go->SetActive(false);
        cups = engine::GameObject::Create("CupsGO");
    }

    BonusCharacterPopup* popup = nullptr;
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

TEST_F(BonusCharacterPopupTest, EveryOpeningShowsAWhitePortraitAndGrantsAgain) {
    services.player.AvailableCharacters = NewDictionary<int, int>();
    popup->Open(cups);
    popup->OnOkBtnClick();
    Run(2.0);
    popup->Character->SetColor({0.2f, 0.2f, 0.2f, 1});
    popup->Open(cups);
    EXPECT_EQ(popup->Character->color(), engine::Color::white());
    EXPECT_FALSE(popup->isGranted());
    popup->OnOkBtnClick();
    Run(2.0);
    EXPECT_EQ(Plays(3), 6);
    EXPECT_EQ(closes, 2);
}
