// The statistics panel for the user (fresh, played, damaged) and for another player picked on a board: the
// values, the ranks from the boards or the backend, late answers dropped, a record that cannot be shown, and
// the trophy room told to show the trophies of whoever's statistics are shown.

#include "ProfileFixture.h"

#include "app/profile/PlayerJson.h"

namespace vq::testing {
namespace {

using profile::Board;

class StatisticsPanelTest : public ProfileTest {
protected:
    /// Every value label of the view, in the order of the view's fields.
    std::vector<std::string> Values() {
        auto& s = Stats();
        return {T(s.Name),         T(s.Level),           T(s.TournamentsWon), T(s.CurrentWinStreak),
                T(s.LongestWinStreak), T(s.AverageGameScore), T(s.HighestGameScore), T(s.BestMoveScore),
                T(s.GamesWon),     T(s.GamesPlayed),     T(s.WorldRanking),   T(s.BattleRoyaleWon),
                T(s.EventsWon),    T(s.WeeklyRanking)};
    }
    static std::string PublicJson(const std::string& name, int wins, int games, int trophies = 0) {
        PublicProfile p;
        if (trophies > 0) p.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::Emblem, 0, trophies, true, 1)});
        p.Name = name;
        p.Wins = wins;
        p.GamesPlayed = games;
        p.AllGamesScore = games * 40;
        p.Level = 2;
        p.Cups = 12;
        return PlayerJson::ToJson(p);
    }
};

TEST_F(StatisticsPanelTest, TheUsersStatisticsFreshPlayedAndDamaged) {
    struct Case {
        const char* name;
        std::function<void(Player&)> profile;
        std::vector<std::string> values;
        bool nextLevel;
        bool error;
    };
    const Case cases[] = {
        {"fresh", [](Player&) {},
         {"Tourist", "1", "0", "0", "0", "0", "0", "0", "0", "0", "100+", "0", "0", "100+"}, true, false},
        {"played",
         [](Player& p) {
             p.Level = 3;
             p.Cups = 41;
             p.TournamentsWon = 2;
             p.CurrentWinStreak = 1;
             p.LongestWinStreak = 4;
             p.AllGamesScore = 100;
             p.GamesPlayed = 7;
             p.HighestGameScore = 31;
             p.BestMoveScore = 12;
             p.Wins = 5;
             p.WorldRanking = 37;
             p.WeeklyRanking = -1;
             p.BattleRoyale10MatchWon = 1;
             p.BattleRoyale40MatchWon = 2;
             p.EventsWonTotal = 6;
         },
         {"Tourist", "3", "2", "1", "4", "14", "31", "12", "5", "7", "37", "3", "6", "100+"}, true, false},
        {"at the highest level",
         [](Player& p) {
             p.Level = 4;
             p.Cups = 90;
         },
         {"Tourist", "4", "0", "0", "0", "0", "0", "0", "0", "0", "100+", "0", "0", "100+"}, false, false},
        {"damaged", [](Player& p) { p.GamesPlayed = -4; },
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        port->player = FakeProfilePort().player;
        c.profile(port->player);
        popup->Init();
        EXPECT_EQ(Values(), c.values);
        EXPECT_FALSE(Stats().Bg->activeSelf());
        EXPECT_EQ(Stats().NextLevel->gameObject()->activeSelf(), c.nextLevel);
        EXPECT_EQ(Stats().ErrorLine->gameObject()->activeSelf(), c.error);
        if (c.error) {
            EXPECT_EQ(T(Stats().ErrorLine), profile::PlayerStatsPopup::DamagedOwn);
        }
    }
}

TEST_F(StatisticsPanelTest, TheLevelBarCountsTheCupsToTheNextLevel) {
    port->player.Level = 2;
    port->player.Cups = 17;
    popup->Init();
    EXPECT_EQ(T(Stats().NextLevel), "17/30");
    EXPECT_EQ(Stats().SliderLevel->maxValue(), 30);
    EXPECT_EQ(Stats().SliderLevel->value(), 17);
    port->player.Level = 4;
    popup->Init();
    EXPECT_EQ(Stats().SliderLevel->maxValue(), 1);
    EXPECT_EQ(Stats().SliderLevel->value(), 1);
}

TEST_F(StatisticsPanelTest, AnotherPlayersRanksComeFromTheBoardsOrTheBackend) {
    port->SetBoard(Board::Total, {FakeProfilePort::Entry(0, "A", "Alder", 90), FakeProfilePort::Entry(1, "B", "Birch", 80)});
    port->SetBoard(Board::Weekly, {FakeProfilePort::Entry(0, "B", "Birch", 30)});
    popup->Init();
    popup->OnPlyerInfo(FakeProfilePort::Entry(1, "B", "Birch", 80));
    port->AnswerProfile(0, PublicJson("Birch", 3, 10));
    EXPECT_TRUE(popup->showCustomPlayer);
    EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(Stats().Bg->activeSelf());
    EXPECT_EQ(T(Stats().Name), "Birch");
    EXPECT_EQ(T(Stats().AverageGameScore), "40");
    EXPECT_EQ(T(Stats().WorldRanking), "2");
    EXPECT_EQ(T(Stats().WeeklyRanking), "1");
    EXPECT_TRUE(port->worldAsks.empty());

    // Not on the loaded boards: the backend is asked, and a rank it cannot give shows as outside the top.
    popup->OnPlyerInfo(FakeProfilePort::Entry(0, "A", "Alder", 90));
    port->AnswerProfile(1, PublicJson("Alder", 9, 12));
    EXPECT_EQ(T(Stats().WorldRanking), "1");
    ASSERT_EQ(port->weeklyAsks, (std::vector<std::string>{"A"}));
    port->rankAnswers.back()(-1);
    EXPECT_EQ(T(Stats().WeeklyRanking), "100+");
}

TEST_F(StatisticsPanelTest, ARankAnswerAfterTheViewMovedOnIsDropped) {
    popup->Init();
    popup->OnPlyerInfo(FakeProfilePort::Entry(4, "C", "Cedar", 10));
    port->AnswerProfile(0, PublicJson("Cedar", 1, 2));
    ASSERT_EQ(port->rankAnswers.size(), 2u);
    port->rankAnswers[0](57);
    EXPECT_EQ(T(Stats().WorldRanking), "57");
    // Closed back to the boards, then the user's own view: the weekly answer for Cedar comes too late.
    popup->OnStatsPopupClose();
    EXPECT_FALSE(Stats().Bg->activeSelf());
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false, true}));
    popup->OnPanelBtnClick(0);
    port->rankAnswers[1](3);
    EXPECT_EQ(T(Stats().Name), "Tourist");
    EXPECT_EQ(T(Stats().WeeklyRanking), "100+");
}

TEST_F(StatisticsPanelTest, OnlyTheLastRowPressedIsShown) {
    popup->Init();
    popup->OnPlyerInfo(FakeProfilePort::Entry(0, "A", "Alder", 90));
    popup->OnPlyerInfo(FakeProfilePort::Entry(1, "B", "Birch", 80));
    // Alder's answer arrives first: it is not Birch's, so nothing changes.
    port->AnswerProfile(0, PublicJson("Alder", 9, 12));
    EXPECT_FALSE(popup->showCustomPlayer);
    EXPECT_EQ(T(Stats().Name), "Tourist");
    port->AnswerProfile(1, PublicJson("Birch", 3, 10));
    EXPECT_EQ(T(Stats().Name), "Birch");
    EXPECT_EQ(Stats().ShownPlayerId(), "B");
}

TEST_F(StatisticsPanelTest, AMissingOrDamagedPublicProfile) {
    popup->Init();
    popup->OnPanelBtnClick(3);
    // Never saved: nothing new, the boards stay.
    popup->OnPlyerInfo(FakeProfilePort::Entry(0, "A", "Alder", 90));
    port->AnswerProfile(0, "");
    EXPECT_FALSE(popup->showCustomPlayer);
    EXPECT_EQ(Panels(), (std::vector<bool>{false, false, false, true}));
    // Damaged: the statistics panel says so on its error line instead of showing values.
    struct Case {
        const char* name;
        std::string json;
    };
    const Case cases[] = {
        {"not JSON", "{{{"},
        {"negative games", "{\"Name\":\"Alder\",\"GamesPlayed\":-1,\"AllGamesScore\":-2147483648}"},
        {"negative level", "{\"Name\":\"Alder\",\"Level\":-1}"},
    };
    std::size_t at = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup->OnStatsPopupClose();
        popup->OnPlyerInfo(FakeProfilePort::Entry(0, "A", "Alder", 90));
        port->AnswerProfile(at++, c.json);
        EXPECT_EQ(Panels(), (std::vector<bool>{true, false, false, false}));
        EXPECT_TRUE(Stats().ErrorLine->gameObject()->activeSelf());
        EXPECT_EQ(T(Stats().ErrorLine), profile::PlayerStatsPopup::DamagedOther);
        EXPECT_EQ(T(Stats().GamesPlayed), "-");
        EXPECT_TRUE(Stats().Bg->activeSelf());
    }
    // The user's own view afterwards has no error line.
    popup->OnStatsPopupClose();
    popup->OnPanelBtnClick(0);
    EXPECT_FALSE(Stats().ErrorLine->gameObject()->activeSelf());
    EXPECT_EQ(T(Stats().Name), "Tourist");
}

TEST_F(StatisticsPanelTest, TheTrophyRoomShowsTheTrophiesOfWhoeverTheStatisticsShow) {
    /// Whose trophies the room was told to show, in order: the name, "user" for the user's own, and the count of
    /// the first listed trophy ("no list" when there is none).
    std::vector<std::string> shown;
    popup->ShowTrophyRoom = [&](const PublicProfile& p, bool currentPlayer, const std::string&) {
        const std::string trophies = p.TrophyRoomData && !p.TrophyRoomData->empty()
                                         ? std::to_string(p.TrophyRoomData->front().Count)
                                         : "no list";
        shown.push_back((currentPlayer ? "user " : p.Name.value_or("nobody") + " ") + trophies);
    };
    port->player.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::Emblem, 0, 3, true, 1)});
    popup->Init();
    EXPECT_EQ(shown, (std::vector<std::string>{"user 3"}));

    popup->OnPanelBtnClick(3);
    popup->OnPlyerInfo(FakeProfilePort::Entry(1, "B", "Birch", 80));
    port->AnswerProfile(0, PublicJson("Birch", 3, 10, 7));
    ASSERT_EQ(T(Stats().Name), "Birch");
    EXPECT_EQ(shown.back(), "Birch 7");
    // The other panels and back: Birch's statistics stay, and so do Birch's trophies.
    const std::size_t calls = shown.size();
    for (int panel : {1, 2, 3, 0}) popup->OnPanelBtnClick(panel);
    EXPECT_EQ(T(Stats().Name), "Birch");
    EXPECT_EQ(shown.size(), calls) << "the room was told to show someone else";

    // A damaged record: an empty room, neither Birch's trophies nor the user's.
    popup->OnStatsPopupClose();
    popup->OnPlyerInfo(FakeProfilePort::Entry(0, "A", "Alder", 90));
    port->AnswerProfile(1, "{\"Name\":\"Alder\",\"GamesPlayed\":-1}");
    ASSERT_TRUE(Stats().ErrorLine->gameObject()->activeSelf());
    EXPECT_EQ(shown.back(), "nobody no list");
    popup->OnPanelBtnClick(2);
    popup->OnPanelBtnClick(0);
    EXPECT_EQ(shown.back(), "nobody no list");

    // The user's statistics again, the user's trophies with them.
    popup->OnStatsPopupClose();
    popup->OnPanelBtnClick(0);
    EXPECT_EQ(T(Stats().Name), "Tourist");
    EXPECT_EQ(shown.back(), "user 3");
}

}  // namespace
}  // namespace vq::testing
