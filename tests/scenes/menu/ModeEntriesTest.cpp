// The menu's game-mode entries: the connection test of the opponent modes, the modes that play offline, the
// trophy locks, the first-start name entry, the local two-player game and the free-coins ad.

#include "MenuSceneFixture.h"

#include "menu/view/MenuButton.h"
#include "platform/backend/BackendOperation.h"
#include "services/ads/AdsService.h"

using namespace vq;
using namespace vq::testing;
using platform::DateTime;
using platform::TimeSpan;

namespace {

// Calls the view and controller handlers behind the menu's buttons and checks what each one leaves
// behind. A mode that opens the lobby writes its choice to hub, a started match is added to
// matches, and a scene change is added to loaded. Profile changes are read through P1(). Most
// tests set the profile, connection or backend first, then open the menu, act, and run the clock
// far enough for delayed work to show.
class ModeEntriesTest : public MenuSceneTest {
protected:
    // Gives null when the object or its MenuButton is not found, so the caller asserts on the
    // result before using it.
    MenuButton* ModeButton(const std::string& name) {
        engine::GameObject* go = Child(engine::GameObject::Find("MenuCanvas"), name);
        return go ? go->GetComponent<MenuButton>() : nullptr;
    }
    // Counts the rename calls that reached the backend harness. The test using it calls
    // AddBackend() first and compares against a count taken earlier.
    int NameRequests() { return backend->Client().Harness().Calls(platform::BackendOperation::UpdateDisplayName); }
    // Sets the field and applies it in one go. An accepted name is answered later, so callers run
    // the clock before they look at the result.
    void TypeName(const std::string& name) {
        View().EnterNameFiled->SetText(name);
        View().OnApplyNameClick();
    }
};

}  // namespace

TEST_F(ModeEntriesTest, OfflineEveryOpponentModeShowsTheNoInternetPopupAndChangesNothing) {
    OpenMenu();
    Online(false);
    struct Entry {
        const char* name;
        std::function<void(MenuView&)> open;
    } entries[] = {
        {"1v1", [](MenuView& v) { v.OpenOnlineGamePopup(); }},
        {"world tour", [](MenuView& v) { v.OnMonthlyEventClick(); }},
        {"blitz", [](MenuView& v) { v.OnBlitzBtnClick(); }},
        {"casual", [](MenuView& v) { v.OnOneVsOneCasualBtnClick(); }},
        {"friend", [](MenuView& v) { v.OpenFriendMatch(); }},
        {"tournament", [](MenuView& v) { v.OpenTournamentPopup(8, false); }},
        {"battle royale", [](MenuView& v) { v.OnBattleRoyaleBtnClick(); }},
    };
    for (const Entry& e : entries) {
        // None of the entries opens practice mode or should set the event flag, so these values
        // reveal any write made before the connection test.
        hub->GameType = GameType::PracticeMode;
        hub->IsMonthlyEventGame = false;
        // The entry before leaves this popup open, which would satisfy the next check by itself.
        // Opening and closing it makes every pass start with it hidden.
        View().OpenNoInternetConnectionPopup();
        View().CloseNoInternetPopup();
        e.open(View());
        EXPECT_TRUE(Shown(View().NoInternetConnectionPopup)) << e.name;
        EXPECT_EQ(hub->GameType, GameType::PracticeMode) << e.name;
        EXPECT_FALSE(hub->IsMonthlyEventGame) << e.name;
        EXPECT_FALSE(Lobby().gameObject()->activeSelf()) << e.name;
        EXPECT_FALSE(Shown(View().FriendMatch)) << e.name;
        EXPECT_FALSE(Shown(View().MenuTournament)) << e.name;
    }
}

TEST_F(ModeEntriesTest, PracticeLocalGameAndTheDailyChallengeStartOffline) {
    // 30 hours is past the 24-hour wait, so the daily challenge further down may start.
    P1().DailyChallengeTime = DateTime::Now() - TimeSpan::FromHours(30);
    OpenMenu();
    Online(false);
    View().OnPrcticeBtnClick();
    Run(0.1);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].type, GameType::PracticeMode);

    OpenMenu();
    Controller().OnPlayBtnClick();
    EXPECT_TRUE(Shown(View().LocalGamePopup));
    Controller().OnStartBtnClick();
    // The start is due 0.1 s after the tap: at 0.05 s there is still one match, and the next run
    // takes the time to 0.15 s.
    Run(0.05);
    EXPECT_EQ(matches.size(), 1u);  // 0.1 s after the button sound
    Run(0.1);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[1].type, GameType::LocalGame);

    OpenMenu();
    Controller().OnDailyChallangeClick();
    Controller().OnDailyChallangeClick();  // a second tap while the first waits
    // The match must begin between 0.9 s and 1.2 s after the tap, so the count is checked on both
    // sides of the delay.
    Run(0.9);
    EXPECT_EQ(matches.size(), 2u);
    Run(0.3);
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[2].type, GameType::DailyChallenge);
    // Two more seconds give the second tap time to start a match of its own, so a count still at 3
    // shows that it was ignored.
    Run(2.0);
    EXPECT_EQ(matches.size(), 3u);
}

TEST_F(ModeEntriesTest, TheDailyChallengeWaitsAWholeDay) {
    P1().DailyChallengeTime = DateTime::Now() - TimeSpan::FromHours(23);
    OpenMenu();
    Controller().OnDailyChallangeClick();
    Run(2.0);
    EXPECT_TRUE(matches.empty());
    // The limit is inclusive: 24 hours is enough where 23 was not. The menu stays open, so the
    // handler has to read the time from the profile at each tap.
    P1().DailyChallengeTime = DateTime::Now() - TimeSpan::FromHours(24);
    Controller().OnDailyChallangeClick();
    Run(1.2);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].type, GameType::DailyChallenge);
}

TEST_F(ModeEntriesTest, OnlineTheLobbyModesWriteTheirGameTypeAndOpenTheLobby) {
    // World tour and 1v1 share the OneVsOne type and differ only in the event flag. 1v1 comes
    // right after world tour, so its row also proves that the flag is cleared again.
    struct Entry {
        const char* name;
        void (MenuView::*open)();
        GameType type;
        bool worldTour;
    } entries[] = {
        {"blitz", &MenuView::OnBlitzBtnClick, GameType::Blitz, false},
        {"casual", &MenuView::OnOneVsOneCasualBtnClick, GameType::OneVsOneCasual, false},
        {"world tour", &MenuView::OnMonthlyEventClick, GameType::OneVsOne, true},
        {"1v1", &MenuView::OpenOnlineGamePopup, GameType::OneVsOne, false},
    };
    // Set before the blitz row runs, because that row expects the character choice at once.
    P1().IsBlitzTutorialShowed = true;
    OpenMenu();
    for (const Entry& e : entries) {
        // Hides the character choice left by the entry before, so that the check below depends on
        // this entry alone.
        View().CloseOnlineGamePopup();
        (View().*e.open)();
        EXPECT_EQ(hub->GameType, e.type) << e.name;
        EXPECT_EQ(hub->IsMonthlyEventGame, e.worldTour) << e.name;
        EXPECT_TRUE(Shown(Lobby().ChooseCharactersScreen)) << e.name;
        EXPECT_FALSE(Shown(View().NoInternetConnectionPopup)) << e.name;
    }
    View().CloseOnlineGamePopup();
    // Battle royale stays out of the table because it opens its own intro in the lobby instead of
    // the character choice.
    View().OnBattleRoyaleBtnClick();
    EXPECT_EQ(hub->GameType, GameType::BattleRoyale);
    EXPECT_EQ(hub->BattleRoyale.PlayersCount, 10);
    EXPECT_TRUE(Lobby().BattleRoyaleIntro->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Shown(Lobby().ChooseCharactersScreen));
}

TEST_F(ModeEntriesTest, ModeButtonsStayLockedBelowTheirTrophies) {
    // One trophy below the limit of 100 set below, the closest value that must still be locked.
    P1().Cups = 99;
    StartLeague();
    OpenMenu();
    MenuButton* blitz = ModeButton("BlitzBtn");
    ASSERT_NE(blitz, nullptr);
    // The limit is set here so the test does not depend on the scene's value. UpdateState() has to
    // follow for the button's look to change.
    blitz->CupsLimit = 100;
    blitz->UpdateState();
    auto* image = blitz->Btn->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite(), blitz->BgSprites[0]);
    EXPECT_TRUE(blitz->Lock->activeSelf());
    Tap(blitz);
    EXPECT_TRUE(Shown(View().CupsLimitPoup));
    // text() keeps the colour markup while visibleText() drops it, so both the highlighting and
    // the words the player reads are checked.
    EXPECT_EQ(View().CupsLimitText->text(), "YOU NEED TO EARN <color=red>100</color> TROPHIES TO PLAY THIS GAME MODE");
    EXPECT_EQ(View().CupsLimitText->visibleText(), "YOU NEED TO EARN 100 TROPHIES TO PLAY THIS GAME MODE");
    EXPECT_FALSE(Lobby().gameObject()->activeSelf());
    View().CloseCupsLimitPopup();

    // A reward in the menu refreshes the look at once.
    P1().Cups = 100;
    // 100 trophies meet a limit of 100. UpdateState() is not called here, so the header's refresh
    // has to reach the button.
    Header().UpdateCoinsText(false);
    EXPECT_EQ(image->sprite(), blitz->BgSprites[1]);
    EXPECT_FALSE(blitz->Lock->activeSelf());
    P1().IsBlitzTutorialShowed = true;
    Tap(blitz);
    EXPECT_FALSE(Shown(View().CupsLimitPoup));
    EXPECT_EQ(hub->GameType, GameType::Blitz);
    EXPECT_TRUE(Shown(Lobby().ChooseCharactersScreen));

    // A negative limit is not compared as a number: 100 trophies are above -1, yet the lock
    // returns and the popup says the mode is coming soon.
    blitz->CupsLimit = -1;
    blitz->UpdateState();
    EXPECT_TRUE(blitz->Lock->activeSelf());
    blitz->OnMenuBtnClick();
    EXPECT_EQ(View().CupsLimitText->text(), "THIS GAME MODE IS COMING SOON");
}

TEST_F(ModeEntriesTest, TheFirstNameIsTrimmedCheckedStoredAndLeadsToTheTutorialMatch) {
    AddBackend();
    engine::PlayerPrefs::SetInt("firstStart", 0);
    OpenMenu();
    ASSERT_TRUE(Shown(View().EnterNamePopup));
    // The count starts here, so requests made while the menu opened do not matter.
    const int requests = NameRequests();

    TypeName("  ab  ");  // two characters once trimmed: refused without a word
    Run(0.2);
    EXPECT_EQ(NameRequests(), requests);
    EXPECT_FALSE(Shown(View().ApplyNameErrorPopup));

    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // "\x01cd" would swallow the c and the d.
    TypeName(
        "ab\x01"
        "cd");  // the backend would refuse it: the player is told at once
    // The clock has not run since the name was typed, so the refusal comes from the menu's own
    // check and not from an answer.
    EXPECT_EQ(NameRequests(), requests);
    EXPECT_TRUE(Shown(View().ApplyNameErrorPopup));
    View().CloseApplyNameErrorPopup();

    TypeName("  Quill  ");
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }, 10));
    // Three names were typed but only the last was sent, so the count rises by one.
    EXPECT_EQ(NameRequests(), requests + 1);
    EXPECT_EQ(P1().Name, "Quill");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("firstStart"), 1);
    // The first start goes on into the tutorial match, with the name entry done.
    EXPECT_EQ(loaded.back(), "GameScene");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches.back().type, vq::GameType::Tutorial);
    EXPECT_EQ(hub->GameType, vq::GameType::Tutorial);
}

TEST_F(ModeEntriesTest, ABackendRefusalShowsItsMessageAndKeepsTheNameEntryOpen) {
    AddBackend();
    // The player is to see the error's last text, "Name not available", and not its code name
    // "NameNotAvailable".
    backend->Client().Harness().FailCalls(
        {platform::BackendOperation::UpdateDisplayName, 0},
        platform::BackendError::Make("UpdateDisplayName", 1058, "NameNotAvailable", "Name not available"));
    engine::PlayerPrefs::SetInt("firstStart", 0);
    OpenMenu();
    const Text before = P1().Name;
    TypeName("Quill");
    ASSERT_TRUE(RunUntil([&] { return Shown(View().ApplyNameErrorPopup); }, 10));
    EXPECT_EQ(View().ApplyNameErrorText->text(), "Name not available");
    EXPECT_TRUE(Shown(View().EnterNamePopup));
    EXPECT_EQ(View().EnterNameFiled->text(), "Quill");
    EXPECT_EQ(P1().Name, before);
    // Nothing is stored before the backend accepts the name: the start flag, the profile name and
    // the scene all stay as they were.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("firstStart"), 0);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(ModeEntriesTest, ANameAnswerAfterTheMenuIsGoneIsDropped) {
    AddBackend();
    backend->Client().Harness().DelayCalls({platform::BackendOperation::UpdateDisplayName, 0},
                                           std::chrono::milliseconds(300));
    engine::PlayerPrefs::SetInt("firstStart", 0);
    OpenMenu();
    TypeName("Quill");
    // The clock has not run since the request, so its answer, 300 ms away, comes when the view is
    // already destroyed. The second that follows covers that delay.
    engine::Object::Destroy(View().gameObject());
    Run(1.0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("firstStart"), 0);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(ModeEntriesTest, TheLocalGameCyclesTheStarterCharactersAndKeepsPlayerTwoOutOfTheProfile) {
    OpenMenu();
    // Character 7 is outside the starter set, so the first step has to enter the cycle at 0. Five
    // steps then give 0, 1, 2, 3 and 0 again.
    hub->SetPlayer1Character(7);
    View().OpenLocalGamePopup();
    EXPECT_EQ(View().Player1Name->text(), P1().Name.value_or(""));
    EXPECT_EQ(View().Player2Name->text(), "Player2");
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        View().SetPlayer1Character();
        seen.push_back(P1().CharacterId);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(ShowsPicture(View().Player1Img->sprite(), hub->Characters[0].AvatarImg()));

    // Player two's steps must not touch the profile, so its version is noted here and compared
    // after them.
    const auto version = P1().Version;
    View().SetPlayer2Character();
    View().SetPlayer2Character();
    EXPECT_EQ(hub->Player2->CharacterId, 1);
    EXPECT_EQ(P1().CharacterId, 0);
    EXPECT_EQ(P1().Version, version);

    // An empty stored value means the old name stays. Names are trimmed before the length is
    // judged: "Al" is too short, "   " becomes empty, and "  Bob  " passes with three letters.
    struct Case {
        const char* typed;
        std::optional<std::string> stored;
    } cases[] = {{"Al", std::nullopt}, {"   ", std::nullopt}, {"  Bob  ", "Bob"}, {"Marguerite", "Marguerite"}};
    for (const Case& c : cases) {
        // Read again on each pass, because an accepted name becomes the one the next refusal must
        // keep.
        const Text before = P1().Name;
        View().Player1Name->SetText(c.typed);
        View().SetPlayer1Name();
        EXPECT_EQ(P1().Name, c.stored ? Text(*c.stored) : before) << c.typed;
    }
    View().Player2Name->SetText("Zed");
    View().SetPlayer2Name();
    EXPECT_EQ(hub->Player2->Name, "Zed");
    EXPECT_EQ(P1().Name, "Marguerite");
}

TEST_F(ModeEntriesTest, AWatchedFreeCoinsAdGivesTenCoinsOnce) {
    auto mediation = platform::AdMediation::Create();
    auto* ads = engine::GameObject::Create("AdsService")->AddComponent<AdsService>();
    ads->SetMediation(mediation);
    ads->SetAudio(AdsAudio{[] {}, [] {}});
    // The ad loads over time, so the test waits for it before opening the menu, where the button
    // is expected to show.
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdLoaded(); }, 10));
    OpenMenu();
    EXPECT_TRUE(Shown(View().FreeCoinsBtn));
    const int coins = P1().Coins;
    const auto version = P1().Version;
    View().OnFreeCoinsBtnClick();
    EXPECT_FALSE(Shown(View().FreeCoinsBtn));  // the ad is showing
    ASSERT_TRUE(RunUntil([&] { return P1().Coins != coins; }, 60));
    // A second payment would have time to arrive here. Ten coins and a version one higher mean a
    // single paid write.
    Run(2.0);
    EXPECT_EQ(P1().Coins, coins + 10);
    EXPECT_EQ(P1().Version, version + 1);

    // Without a loaded ad the button does nothing.
    ads->SetIsRewardedAdLoaded(false);
    View().OnFreeCoinsBtnClick();
    Run(1.0);
    EXPECT_EQ(P1().Coins, coins + 10);
}
