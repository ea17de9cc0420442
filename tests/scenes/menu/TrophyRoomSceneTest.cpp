// The trophy room in the menu's Profile tab: the user's trophies whenever the tab opens, another player's
// after a Show, and a trophy's detail reached with the pointer.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "app/records/TrophyTable.h"
#include "menu/trophyroom/TrophyRoomPopup.h"

namespace vq::testing {
namespace {

// Each test calls OpenMenu itself, so the profile prepared in this constructor is complete before
// the menu reads it.
class TrophyRoomSceneTest : public MenuSceneTest {
protected:
    TrophyRoomSceneTest() {
        P1().Cups = 30;
        StartLeague();
        P1().TrophyRoomData = NewList<TrophyRoomItem>();
        for (TrophyRoomItem e : TrophyTable::Create()) {
            // The loop variable is a copy, so the table's own entry keeps its count. The 3 set
            // here is what the test reads back from TrophyItems[2].
            if (e.TrophyType == TrophyType::Emblem && e.Id == 2) e.Count = 3;
            P1().TrophyRoomData->push_back(e);
        }
        const platform::DateTime now = platform::DateTime::Now();
        P1().FreeCharactersEvery36hTime = P1().ThreeAdsPopupTime = P1().CoinDropPopupTime = now.AddHours(50);
        P1().TryEventPopupTime = now.AddHours(40);
        P1().WeekendPiggyData.Date = platform::DateTime::Today();
        engine::PlayerPrefs::SetInt("RatePopupShowed", 1);
    }
    // Finds active objects only and dereferences the result unchecked, so the Profile tab must be
    // open when this is called.
    TrophyRoomPopup& Room() { return *eng.FindFirstActive<TrophyRoomPopup>(); }
    void OpenProfile() { Tap(Header().ProfileInactiveBtn.get()); }
    void GoHome() { Tap(Header().HomeInactiveBtn.get()); }
};

TEST_F(TrophyRoomSceneTest, TheProfileTabShowsTheUsersTrophiesAndATrophysDetail) {
    OpenMenu();
    OpenProfile();
    ASSERT_NE(eng.FindFirstActive<TrophyRoomPopup>(), nullptr);
    ASSERT_EQ(Room().TrophyItems.size(), 45u);
    TrophyItem& won = *Room().TrophyItems[2];
    EXPECT_TRUE(won.Achieved());
    EXPECT_TRUE(Shown(won.CountBg));
    EXPECT_EQ(won.Count->text(), "3");
    EXPECT_FALSE(Room().TrophyItems[1]->Achieved());

    Tap(won.gameObject());
    TrophyItemPopup& detail = *Room().TrophyItemPopup;
    // Shown takes a Ref, hence the wrapping of the raw pointer.
    ASSERT_TRUE(Shown(engine::Ref<engine::GameObject>(detail.gameObject())));
    EXPECT_EQ(detail.Text->text(), "Won 1VS40");
    EXPECT_TRUE(Shown(detail.Particles));
    Tap(Child(detail.gameObject(), "CloseBtn"));
    // Checks the popup's own flag, which a hidden parent could not turn false.
    EXPECT_FALSE(detail.gameObject()->activeSelf());

    // Another player's room, then the user's again when the tab comes back.
    PublicProfile other;
    other.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::Emblem, 2, 7, true, 1)});
    // Show refills the existing cells: won still refers to the same item, whose count goes from 3
    // to 7 here and back to 3 once the tab is reopened.
    Room().Show(other, false, "other-player");
    EXPECT_EQ(won.Count->text(), "7");
    GoHome();
    OpenProfile();
    EXPECT_EQ(won.Count->text(), "3");
}

}  // namespace
}  // namespace vq::testing
