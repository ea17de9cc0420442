// The Profile tab and the settings panel in the menu scene on a backend file shared with other players (as
// another game on the same file would be): the boards filled from the backend, a pressed row showing that
// player's public statistics and trophies, a player who never saved any and one whose record is damaged, the
// ball chosen for matches, and the name change accepted and refused by the backend's rule.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "app/profile/PlayerJson.h"
#include "app/records/TrophyTable.h"
#include "menu/options/MenuOptions.h"
#include "menu/profile/ProfilePopup.h"
#include "menu/trophyroom/TrophyRoomPopup.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/BackendStoreFactory.h"

namespace vq::testing {
namespace {

using profile::LeaderboardItem;
using profile::ProfilePopup;

class ProfileSceneTest : public MenuSceneTest {
protected:
    ProfileSceneTest() { engine::PlayerPrefs::SetInt("RatePopupShowed", 1); }

    /// Another player on the same backend file: a login, a name, a character, trophies and, when given, the
    /// public statistics that player's game would save.
    std::string OtherPlayer(const std::string& device, const std::string& name, int cups, int weekly,
                            const std::string& publicJson) {
        if (!store) {
            const auto settings = BackendService::EffectiveSettings();
            store = platform::OpenBackendStore(settings.File.string(), platform::BackendConfig::Load(settings.ConfigFile));
        }
        auto login = store->LoginWithDeviceId({store->Config().TitleId, device, "", "", true, {}}, "FR").Value();
        EXPECT_TRUE(store->UpdateDisplayName(login.SessionTicket, name).Ok());
        EXPECT_TRUE(store->UpdateAvatarUrl(login.SessionTicket, "5").Ok());
        EXPECT_TRUE(store->UpdatePlayerStatistics(login.SessionTicket, {{"TrophiesTotal", cups}, {"TrophiesWeekly", weekly}}).Ok());
        if (!publicJson.empty()) {
            EXPECT_TRUE(store
                            ->UpdateUserData(login.SessionTicket, {{"PublicProfile" + login.PlayerId, publicJson}},
                                             platform::UserDataPermission::Public)
                            .Ok());
        }
        return login.PlayerId;
    }
    static std::string Statistics(const std::string& name, int wins, int games, int points,
                                  List<TrophyRoomItem> trophies = nullptr) {
        PublicProfile p;
        p.TrophyRoomData = trophies;
        p.Name = name;
        p.Wins = wins;
        p.GamesPlayed = games;
        p.AllGamesScore = points;
        p.Level = 3;
        p.Cups = 90;
        p.TournamentsWon = 2;
        return PlayerJson::ToJson(p);
    }

    ProfilePopup& Profile() { return *Header().ProfileWindow->GetComponent<ProfilePopup>(); }
    profile::PlayerStatsPopup& Stats() { return *Profile().PlayerStatsPopup; }
    engine::GameObject* Canvas() { return engine::GameObject::Find("MenuCanvas"); }
    void TapNamed(const std::string& name) { Tap(Child(Canvas(), name)); }
    /// The shown row of a player's name.
    LeaderboardItem* Row(const std::string& name) {
        for (LeaderboardItem* row : eng.FindAllActive<LeaderboardItem>())
            if (row->Name && row->Name->text() == name) return row;
        return nullptr;
    }
    /// A press on the middle of a player's row.
    void TapRow(const std::string& name) {
        LeaderboardItem* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        Tap(row->Name.get());
    }
    /// The menu opened with the boards the backend holds now, and the Profile tab's boards shown.
    void OpenBoards() {
        AddBackend();
        P1().Name = "Tourist";
        OpenMenu();
        ASSERT_TRUE(RunUntil([&] { return hub->LeaderBoardData && hub->LeaderBoardData->Leaderboard.size() >= 3; }, 10));
        TapNamed("PROFILEInactiveBtn");
        ASSERT_TRUE(Shown(Header().ProfileWindow));
        TapNamed("RANKSInactiveBtn");
        Run(0.2);
    }

    /// The trophy table with one emblem won `count` times.
    static List<TrophyRoomItem> EmblemWon(int id, int count) {
        List<TrophyRoomItem> list = NewList<TrophyRoomItem>();
        for (TrophyRoomItem e : TrophyTable::Create()) {
            if (e.TrophyType == TrophyType::Emblem && e.Id == id) e.Count = count;
            list->push_back(e);
        }
        return list;
    }
    /// The trophy room's view of an emblem.
    TrophyItem& Emblem(int id) {
        const auto table = TrophyTable::Create();
        std::size_t at = 0;
        while (at < table.size() && !(table[at].TrophyType == TrophyType::Emblem && table[at].Id == id)) ++at;
        return *Header().ProfileWindow->GetComponentInChildren<TrophyRoomPopup>(true)->TrophyItems.at(at);
    }
    /// What the room shows of the emblem: its count badge, or "none" when not won.
    std::string EmblemShown(int id) {
        TrophyItem& item = Emblem(id);
        return item.Achieved() && Shown(item.CountBg) ? item.Count->text() : "none";
    }

    std::shared_ptr<platform::BackendStore> store;
};

TEST_F(ProfileSceneTest, ARowOfAnotherPlayerShowsThatPlayersStatistics) {
    const std::string birch = OtherPlayer("birch-device", "Birch", 80, 30, Statistics("Birch", 9, 20, 1234));
    OtherPlayer("cedar-device", "Cedar", 70, 0, "");
    OtherPlayer("damaged-device", "Dusk", 60, 0, "{\"Name\":\"Dusk\",\"GamesPlayed\":-1}");
    OpenBoards();
    EXPECT_FALSE(Shown(Profile().NoInterbetConection));
    ASSERT_NE(Row("Birch"), nullptr);
    EXPECT_EQ(Row("Birch")->Position->text(), "1");
    EXPECT_EQ(Row("Birch")->Cups->text(), "80");
    EXPECT_EQ(Row("Birch")->Player.PlayerId, birch);
    EXPECT_TRUE(Shown(Row("Birch")->Flag->gameObject()));

    // Birch's statistics, read from the backend, with the ranks of the loaded boards.
    const int reads = backend->Client().Harness().Calls(platform::BackendOperation::GetUserData);
    TapRow("Birch");
    EXPECT_EQ(backend->Client().Harness().Calls(platform::BackendOperation::GetUserData), reads + 1);
    ASSERT_TRUE(RunUntil([&] { return Stats().Name->text() == "Birch"; }, 5));
    EXPECT_TRUE(Shown(Stats().Bg));
    EXPECT_EQ(Stats().GamesWon->text(), "9");
    EXPECT_EQ(Stats().AverageGameScore->text(), "61");
    EXPECT_EQ(Stats().TournamentsWon->text(), "2");
    EXPECT_EQ(Stats().WorldRanking->text(), "1");
    EXPECT_EQ(Stats().WeeklyRanking->text(), "1");
    EXPECT_FALSE(Shown(Stats().ErrorLine->gameObject()));

    // Back to the boards; Cedar never saved statistics: nothing new shows.
    Tap(Child(Stats().Bg.get(), "CloseStatsBtn"));
    EXPECT_TRUE(Shown(Profile().Tabs[3]));
    ASSERT_NE(Row("Cedar"), nullptr);
    TapRow("Cedar");
    Run(1.0);
    EXPECT_TRUE(Shown(Profile().Tabs[3]));
    EXPECT_FALSE(Profile().showCustomPlayer);

    // Dusk's record is damaged: the statistics panel says so instead of showing it.
    TapRow("Dusk");
    ASSERT_TRUE(RunUntil([&] { return Shown(Stats().ErrorLine->gameObject()); }, 5));
    EXPECT_EQ(Stats().ErrorLine->text(), profile::PlayerStatsPopup::DamagedOther);
    EXPECT_EQ(Stats().GamesPlayed->text(), "-");

    // The user's own statistics again from the panel button.
    Tap(Child(Stats().Bg.get(), "CloseStatsBtn"));
    TapNamed("STATSInactiveBtn");
    EXPECT_EQ(Stats().Name->text(), "Tourist");
    EXPECT_FALSE(Shown(Stats().Bg));
}

TEST_F(ProfileSceneTest, AnotherPlayersStatisticsStandOverThatPlayersTrophiesNeverTheUsers) {
    P1().TrophyRoomData = EmblemWon(2, 3);
    OtherPlayer("birch-device", "Birch", 80, 30, Statistics("Birch", 9, 20, 1234, EmblemWon(2, 7)));
    OtherPlayer("cedar-device", "Cedar", 70, 0, "");
    OtherPlayer("damaged-device", "Dusk", 60, 0, "{\"Name\":\"Dusk\",\"GamesPlayed\":-1}");
    OpenBoards();

    TapRow("Birch");
    ASSERT_TRUE(RunUntil([&] { return Stats().Name->text() == "Birch"; }, 5));
    EXPECT_EQ(EmblemShown(2), "7");
    // Another panel and back while Birch is shown: still Birch's statistics, and Birch's trophies under them.
    for (const char* panel : {"BALLSInactiveBtn", "EMOTESInactiveBtn", "RANKSInactiveBtn"}) {
        SCOPED_TRACE(panel);
        TapNamed(panel);
        TapNamed("STATSInactiveBtn");
        EXPECT_EQ(Stats().Name->text(), "Birch");
        EXPECT_EQ(EmblemShown(2), "7");
    }

    // Dusk's record is damaged: no trophies under the notice, neither Birch's nor the user's.
    Tap(Child(Stats().Bg.get(), "CloseStatsBtn"));
    TapRow("Dusk");
    ASSERT_TRUE(RunUntil([&] { return Shown(Stats().ErrorLine->gameObject()); }, 5));
    EXPECT_EQ(EmblemShown(2), "none");
    TapNamed("BALLSInactiveBtn");
    TapNamed("STATSInactiveBtn");
    EXPECT_TRUE(Shown(Stats().ErrorLine->gameObject()));
    EXPECT_EQ(EmblemShown(2), "none");

    // The user's own statistics bring the user's trophies back.
    Tap(Child(Stats().Bg.get(), "CloseStatsBtn"));
    TapNamed("STATSInactiveBtn");
    EXPECT_EQ(Stats().Name->text(), "Tourist");
    EXPECT_EQ(EmblemShown(2), "3");
}

TEST_F(ProfileSceneTest, OfflineTheBoardsShowTheNoticeAndOnlineAgainTheRows) {
    OtherPlayer("birch-device", "Birch", 80, 30, Statistics("Birch", 9, 20, 1234));
    AddBackend();
    OpenMenu();
    ASSERT_TRUE(RunUntil([&] { return hub->LeaderBoardData != nullptr; }, 10));
    Online(false);
    TapNamed("PROFILEInactiveBtn");
    TapNamed("RANKSInactiveBtn");
    EXPECT_TRUE(Shown(Profile().NoInterbetConection));
    EXPECT_EQ(Row("Birch"), nullptr);
    Online(true);
    TapNamed("BALLSInactiveBtn");
    TapNamed("RANKSInactiveBtn");
    Run(0.2);
    EXPECT_FALSE(Shown(Profile().NoInterbetConection));
    EXPECT_NE(Row("Birch"), nullptr);
}

TEST_F(ProfileSceneTest, TheBallUsedInMatchesIsChosenAmongTheOwnedOnes) {
    P1().OwnedBalls = NewList<int>({0, 7});
    OpenMenu();
    TapNamed("PROFILEInactiveBtn");
    TapNamed("BALLSInactiveBtn");
    auto cell = [&](int ballId) -> profile::ProfileBallItem* {
        for (auto& c : Profile().ProfileBallItems)
            if (c->BallId == ballId) return c.get();
        return nullptr;
    };
    ASSERT_NE(cell(7), nullptr);
    Tap(cell(7)->Btn.get());
    EXPECT_EQ(P1().SelectedBallId, 7);
    EXPECT_TRUE(Shown(cell(7)->Selector));
    EXPECT_FALSE(Shown(cell(0)->Selector));
    // A ball not owned leads to the store's ball panel.
    Tap(cell(30)->Btn.get());
    EXPECT_EQ(P1().SelectedBallId, 7);
    EXPECT_TRUE(Shown(Header().ShopWindow));
}

TEST_F(ProfileSceneTest, TheNameChangeAcceptedAndRefusedByTheBackend) {
    OtherPlayer("birch-device", "Birch", 80, 30, "");
    AddBackend();
    OpenMenu();
    TapNamed("SettingsBtn");
    Run(0.4);
    auto* panel = View().SettingsPopup->GetComponent<options::MenuOptions>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PlayerID->text(), backend->BackendPlayerId());

    panel->EnterNameFiled->SetText("  Kestrel ");
    TapNamed("ChangeNameBtn");
    ASSERT_TRUE(RunUntil([&] { return !panel->IsNameChangePending(); }, 5));
    EXPECT_EQ(P1().Name, "Kestrel");
    EXPECT_EQ(panel->EnterNameFiled->text(), "Kestrel");

    // Birch's name is taken: the rule's message shows and the profile keeps its name.
    panel->EnterNameFiled->SetText("Birch");
    TapNamed("ChangeNameBtn");
    ASSERT_TRUE(RunUntil([&] { return !panel->IsNameChangePending(); }, 5));
    EXPECT_EQ(P1().Name, "Kestrel");
    EXPECT_NE(panel->NameError->text(), "");
    EXPECT_EQ(panel->EnterNameFiled->text(), "Birch");

    Tap(Child(View().SettingsPopup.get(), "CloseBtn"));
    Run(0.4);
    EXPECT_FALSE(Shown(View().SettingsPopup));
}

TEST_F(ProfileSceneTest, TheRatePromptOfTheChainRemembersItsAnswer) {
    engine::PlayerPrefs::SetInt("RatePopupShowed", 0);
    P1().Cups = 7;
    P1().LongestWinStreak = 2;
    P1().ThreeAdsPopupTime = P1().FreeCharactersEvery36hTime = P1().CoinDropPopupTime = platform::DateTime::Now().AddHours(50);
    P1().TryEventPopupTime = platform::DateTime::Now().AddHours(40);
    OpenMenu();
    Run(0.5);
    ASSERT_TRUE(Shown(View().RatePopup));
    Tap(Child(View().RatePopup.get(), "BtnYes"));
    EXPECT_TRUE(Shown(Child(View().RatePopup.get(), "BtnRate")));
    Tap(Child(View().RatePopup.get(), "BtnClose"));
    EXPECT_FALSE(Shown(View().RatePopup));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RatePopupShowed", 0), 1);
    // The chain ran again on the close and does not bring the prompt back.
    Run(0.5);
    View().CheckPopups();
    Run(0.2);
    EXPECT_FALSE(Shown(View().RatePopup));
}

}  // namespace
}  // namespace vq::testing
