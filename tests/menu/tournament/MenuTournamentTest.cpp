// The tournament panel headless on the virtual clock with an in-memory port: whole tournaments of each size,
// a loss in every stage with its place and prize, the coin flips under a seed, the resume after each match,
// the ticket and character payments, and the prize paid once.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "TournamentPanelFixture.h"
#include "menu/common/MenuHub.h"

using namespace tournamenttest;
using vq::TournamentStages::StageOf;
using vq::TournamentStages::WinFlag;

namespace {

/// Every pair of a decided stage holds two entrants and exactly one of them won the stage.
void ExpectDecided(MenuTournament::Holders& holders, Stage stage) {
    for (auto& h : holders) {
        ASSERT_TRUE(h->isFull);
        EXPECT_TRUE(h->isWinnerSet);
        EXPECT_EQ(h->StateText->text(), "COMPLETED");
        ASSERT_EQ(h->players.size(), 2u);
        const int winners = WinFlag(h->players[0]->TournamentData, stage) + WinFlag(h->players[1]->TournamentData, stage);
        EXPECT_EQ(winners, 1) << "pair " << h->Id;
        for (int s = 0; s < 2; ++s) {
            TournamentPlayerView& v = *h->Players[static_cast<std::size_t>(s)];
            const bool won = WinFlag(v.Player->TournamentData, stage);
            EXPECT_EQ(v.WinMark->activeSelf(), won);
            EXPECT_EQ(v.LooseMark->activeSelf(), !won);
        }
    }
}

/// The user's pair of a filled stage holds the user and the tournament's opponent, who is a bot.
void ExpectUserPair(MenuTournament::Holders& holders, const vq::Tournament& t, const vq::Player& user) {
    int pairs = 0;
    for (auto& h : holders) {
        if (!h->isPlayerHere) continue;
        ++pairs;
        ASSERT_EQ(h->players.size(), 2u);
        EXPECT_TRUE(h->players[0].get() == &user || h->players[1].get() == &user);
        EXPECT_TRUE(h->players[0] == t.Opponent || h->players[1] == t.Opponent);
        // The first seated throws first.
        EXPECT_TRUE(h->players[0]->TournamentData.IsFirstMove);
        EXPECT_FALSE(h->players[1]->TournamentData.IsFirstMove);
    }
    EXPECT_EQ(pairs, 1);
    ASSERT_TRUE(t.Opponent);
    EXPECT_TRUE(t.Opponent->TournamentData.IsBot);
}

}  // namespace

TEST_F(TournamentPanelTest, AWholeTournamentOfEachSizeWonMatchByMatchPaysTheFirstPlaceOnce) {
    struct Case {
        int size;
        std::vector<Stage> stages;
        int coins, cups;
    };
    const Case cases[] = {
        {8, {Stage::QuarterFinals, Stage::SemiFinals, Stage::Final}, 300, 4},
        {16, {Stage::Group16, Stage::QuarterFinals, Stage::SemiFinals, Stage::Final}, 300, 10},
        {32, {Stage::Group32, Stage::Group16, Stage::QuarterFinals, Stage::SemiFinals, Stage::Final}, 400, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Build();
        Enter(c.size);
        vq::Tournament& t = port->tournament;
        EXPECT_TRUE(t.IsActive);
        ASSERT_EQ(static_cast<int>(t.Players->size()), c.size);
        const auto entrants = t.Players;
        for (std::size_t round = 0; round < c.stages.size(); ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(RunToMatch());
            EXPECT_EQ(panel->screenId, 3);
            EXPECT_EQ(t.Round, static_cast<int>(round));
            const Stage stage = c.stages[round];
            if (stage == Stage::Final) {
                // The two semi-final winners stand in the final's slots; the first slot throws first.
                auto& finals = panel->FinalsPlayersView;
                ASSERT_TRUE(finals[0]->Player && finals[1]->Player);
                EXPECT_TRUE(finals[0]->Player == port->player || finals[1]->Player == port->player);
                EXPECT_TRUE(finals[0]->Player->TournamentData.IsFirstMove);
                EXPECT_FALSE(finals[1]->Player->TournamentData.IsFirstMove);
                EXPECT_TRUE(finals[0]->Player == t.Opponent || finals[1]->Player == t.Opponent);
            } else {
                ExpectUserPair(Holders(stage), t, *port->player);
            }
            if (round > 0) ExpectDecided(Holders(c.stages[round - 1]), c.stages[round - 1]);
            PlayMatch(true);
            Reload();
            EXPECT_EQ(t.Players, entrants);
        }
        EXPECT_EQ(panel->screenId, 4);
        EXPECT_FALSE(t.IsActive);
        EXPECT_EQ(panel->prizeCoins, c.coins);
        EXPECT_EQ(panel->prizeCups, c.cups);
        EXPECT_EQ(panel->ResultPlace->text(), "1St PLACE");
        EXPECT_TRUE(panel->ResultPopupWinState->activeSelf());
        EXPECT_EQ(panel->PlayAgain->activeSelf(), c.size == 8);

        const int coins = port->player->Coins, cups = port->player->Cups;
        panel->OnClaimBtnClick();
        panel->OnClaimBtnClick();
        EXPECT_EQ(port->player->Coins, coins + c.coins);
        EXPECT_EQ(port->player->Cups, cups + c.cups);
        EXPECT_EQ(port->leaderboardUpdates, 1);
        EXPECT_EQ(port->weeklyCups, c.cups);
        port->leaderboardUpdates = port->weeklyCups = 0;
        // The next menu start shows nothing of the finished tournament.
        Reload();
        EXPECT_EQ(panel->screenId, 0);
        EXPECT_FALSE(panel->TournamentPopups[4]->activeSelf());
    }
}

TEST_F(TournamentPanelTest, ALossInEachStageGivesItsPlaceTitleAndPrize) {
    struct Case {
        int size;
        bool vip;
        int lostAt;  // the user's match number, from 0
        const char* place;
        int coins, cups;
        int title;  // -1 none
    };
    const Case cases[] = {
        {8, false, 0, nullptr, 0, 0, 0},         {8, false, 1, "3Rd PLACE", 50, 1, 1},
        {8, false, 2, "2Nd PLACE", 250, 3, 2},   {8, true, 1, "3Rd PLACE", 100, 2, 1},
        {8, true, 2, "2Nd PLACE", 250, 4, 2},    {16, false, 0, nullptr, 0, 0, -1},
        {16, false, 1, nullptr, 0, 0, 0},        {16, false, 2, nullptr, 0, 0, 1},
        {16, false, 3, "2Nd PLACE", 150, 4, 2},  {32, false, 0, nullptr, 0, 0, -1},
        {32, false, 1, nullptr, 0, 0, -1},       {32, false, 2, nullptr, 0, 0, 0},
        {32, false, 3, nullptr, 0, 0, 1},        {32, false, 4, "2Nd PLACE", 200, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + (c.vip ? " VIP" : "") + " lost at " + std::to_string(c.lostAt));
        Build();
        Enter(c.size, c.vip);
        for (int m = 0; m <= c.lostAt; ++m) {
            ASSERT_TRUE(RunToMatch());
            PlayMatch(m < c.lostAt);
            Reload();
        }
        vq::Tournament& t = port->tournament;
        ASSERT_EQ(panel->screenId, 4);
        EXPECT_FALSE(t.IsActive);
        EXPECT_EQ(panel->prizeCoins, c.coins);
        EXPECT_EQ(panel->prizeCups, c.cups);
        EXPECT_EQ(panel->HasPrizeToClaim(), c.place != nullptr);
        EXPECT_EQ(panel->ResultPopupWinState->activeSelf(), c.place != nullptr);
        EXPECT_EQ(panel->ResultPopupLooseState->activeSelf(), c.place == nullptr);
        if (c.place) {
            EXPECT_EQ(panel->ResultPlace->text(), c.place);
        }
        EXPECT_EQ(panel->FindMore->activeSelf(), !c.vip);
        EXPECT_EQ(panel->ResultTitle->gameObject()->activeSelf(), c.title >= 0);
        if (c.title >= 0) {
            EXPECT_EQ(panel->ResultTitle->sprite(), panel->ResultTitles[static_cast<std::size_t>(c.title)]);
        }
        // Five cups or more show one icon and the count.
        EXPECT_EQ(panel->PrizeCupsResultPopup->gameObject()->activeSelf(), c.cups >= 5);
        if (c.cups >= 5) {
            EXPECT_EQ(panel->PrizeCupsResultPopup->text(), std::to_string(c.cups) + "X");
        }

        const int coins = port->player->Coins;
        panel->OnClaimBtnClick();
        EXPECT_EQ(port->player->Coins, coins + c.coins);
    }
}

TEST_F(TournamentPanelTest, TheCoinFlipsFollowTheSeedStageByStage) {
    // The bracket after each stage, as (name, stage won) of every entrant, for two runs under one seed.
    std::array<int, 2> slotWins{};
    auto play = [&](int seed) {
        slotWins = {};
        Seed(seed);
        Build();
        Enter(32);
        std::vector<std::vector<std::pair<std::string, int>>> stages;
        for (int m = 0; m < 5; ++m) {
            EXPECT_TRUE(RunToMatch());
            std::vector<std::pair<std::string, int>> row;
            for (const auto& e : *port->tournament.Players) {
                const vq::TournamentData& d = e->TournamentData;
                row.emplace_back(e->Name.value_or(""), d.IsWinGroup32 + d.IsWinGroup16 + d.IsWinQuartetFinal +
                                                           d.IsWinSemiFinal);
            }
            stages.push_back(row);
            if (m == 4)
                for (Stage stage : {Stage::Group32, Stage::Group16, Stage::QuarterFinals, Stage::SemiFinals})
                    for (auto& h : Holders(stage))
                        for (int slot = 0; slot < 2 && !h->isPlayerHere; ++slot)
                            slotWins[static_cast<std::size_t>(slot)] += h->Players[static_cast<std::size_t>(slot)]->WinMark->activeSelf();
            PlayMatch(true);
            Reload();
        }
        return stages;
    };
    const auto first = play(21);
    // The flips favour neither slot: before the final, with every stage drawn with its marks, bots in both
    // slots have won their pairs.
    EXPECT_GT(slotWins[0], 3);
    EXPECT_GT(slotWins[1], 3);
    const auto again = play(21);
    EXPECT_EQ(first, again);
    const auto other = play(22);
    EXPECT_NE(first, other);
    // Each stage halves the field: 16 winners of the groups of 32, 8 of the groups of 16 and so on.
    for (std::size_t m = 1; m < first.size(); ++m) {
        std::map<int, int> reached;
        for (auto& [name, won] : first[m]) ++reached[won];
        EXPECT_EQ(reached[static_cast<int>(m)], 32 >> m) << "after stage " << m;
    }
}

TEST_F(TournamentPanelTest, TheResumedBracketShowsEveryoneInTheSlotsTheyWereSeatedIn) {
    Build();
    Enter(16);
    ASSERT_TRUE(RunToMatch());
    // Where each entrant sat when the groups of 16 were filled.
    std::map<const vq::Player*, std::pair<int, int>> seats;
    for (auto& h : panel->Group16Holders)
        for (int s = 0; s < 2; ++s) seats[h->Players[static_cast<std::size_t>(s)]->Player.get()] = {h->Id, s};
    ASSERT_EQ(seats.size(), 16u);
    PlayMatch(true);
    Reload();
    // The redraw happens at once; the pairs are then decided while the user watches.
    for (auto& h : panel->Group16Holders)
        for (int s = 0; s < 2; ++s) {
            const vq::Player* p = h->Players[static_cast<std::size_t>(s)]->Player.get();
            ASSERT_TRUE(seats.count(p));
            EXPECT_EQ(seats[p], std::make_pair(h->Id, s));
        }
    // The user's pair is decided first and at once: the bot of that pair is marked as the loser.
    for (auto& h : panel->Group16Holders) {
        if (!h->isPlayerHere) continue;
        EXPECT_TRUE(h->isWinnerSet);
        for (auto& v : h->Players)
            EXPECT_EQ(v->LooseMark->activeSelf(), v->Player->TournamentData.IsBot);
    }
    int decided = 0;
    for (auto& h : panel->Group16Holders) decided += h->isWinnerSet;
    EXPECT_EQ(decided, 1);
    ASSERT_TRUE(RunToMatch());
    ExpectDecided(panel->Group16Holders, Stage::Group16);
    // The winners are seated in the quarter-finals in list order, two per pair.
    std::vector<const vq::Player*> winners, seated;
    for (const auto& e : *port->tournament.Players)
        if (e->TournamentData.IsWinGroup16) winners.push_back(e.get());
    for (auto& h : panel->QuarterFinalHolders)
        for (auto& p : h->players) seated.push_back(p.get());
    EXPECT_EQ(seated, winners);
}

TEST_F(TournamentPanelTest, TheTicketAndTheCharacterArePaidOncePerTournament) {
    Build();
    vq::Player& p = *port->player;
    p.Cups = 19;
    p.Coins = 99;
    p.TicketsCount = 0;
    // No free play of a newly reached character comes in between.
    p.FreeUnlockedCharactersReceived = vq::NewList<int>({4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    panel->Open(8, false);
    EXPECT_EQ(panel->screenId, 0);
    EXPECT_EQ(panel->ticketPrice, 100);
    panel->OnBuyTicketClick();
    // Too few coins: the notice, nothing spent.
    EXPECT_EQ(p.Coins, 99);
    EXPECT_EQ(p.TicketsCount, 0);
    EXPECT_EQ(panel->NotEnoughCoinsText->text(), "NOT ENOUGH COINS TO BUY A TICKET");
    EXPECT_TRUE(panel->NotEnoughCoinsPopup->activeSelf());

    p.Cups = 20;
    p.Coins = 160;
    panel->Open(8, false);
    EXPECT_EQ(panel->ticketPrice, 150);
    panel->OnBuyTicketClick();
    panel->OnBuyTicketClick();  // the ticket screen is gone: a second press buys nothing
    EXPECT_EQ(p.Coins, 10);
    EXPECT_EQ(p.TicketsCount, 1);
    EXPECT_EQ(panel->screenId, 1);

    // A character without plays and too dear keeps the ticket.
    const vq::Character& dear = port->characters.at(5);
    panel->ChooseCharacterItems[5]->Setup(dear);
    panel->CharacterChoosen(panel->ChooseCharacterItems[5].get());
    EXPECT_EQ(p.TicketsCount, 1);
    EXPECT_EQ(p.Coins, 10);
    EXPECT_EQ(panel->NotEnoughCoinsText->text(), "NOT ENOUGH COINS TO PLAY THIS CHARACTER");
    EXPECT_EQ(panel->screenId, 1);

    vq::MenuHub::AddPlays(p, 1, 2 - vq::MenuHub::PlaysLeft(p, 1));
    panel->CharacterChoosen(panel->ChooseCharacterItems[1].get());
    panel->CharacterChoosen(panel->ChooseCharacterItems[1].get());
    EXPECT_EQ(vq::MenuHub::PlaysLeft(p, 1), 1);
    EXPECT_EQ(p.TicketsCount, 0);
    EXPECT_EQ(p.CharacterId, 1);
    EXPECT_EQ(panel->screenId, 2);

    // A tournament of 16 shows no ticket screen and spends no ticket.
    p.TicketsCount = 1;
    panel->Open(16, false);
    EXPECT_EQ(panel->screenId, 1);
    panel->CharacterChoosen(panel->ChooseCharacterItems[1].get());
    EXPECT_EQ(p.TicketsCount, 1);
}

TEST_F(TournamentPanelTest, ASizeOtherThan8_16Or32IsRefusedAndLeavesTheRunningOneAlone) {
    Build();
    Enter(8);
    const auto entrants = port->tournament.Players;
    for (int size : {0, 4, 10, 64, -8}) {
        panel->Open(size, false);
        EXPECT_EQ(port->tournament.PlayersCount, 8);
        EXPECT_EQ(port->tournament.Players, entrants);
        EXPECT_TRUE(port->tournament.IsActive);
    }
}

TEST_F(TournamentPanelTest, TheRewardedAdRaisesThePrizeOnceAndAnAdWithoutRewardAddsNothing) {
    ToSecondPlaceOf8();
    ASSERT_EQ(panel->prizeCoins, 250);
    EXPECT_TRUE(panel->WatchAdBtn->activeSelf());
    panel->OnWatchAdBtnClick();
    panel->OnWatchAdBtnClick();
    EXPECT_FALSE(panel->WatchAdBtn->activeSelf());
    EXPECT_EQ(port->adsShown, 1);
    port->Reward();
    port->Reward();
    EXPECT_EQ(panel->prizeCoins, 300);
    EXPECT_EQ(panel->CoinsCount->text(), "300");
    const int coins = port->player->Coins;
    panel->OnClaimBtnClick();
    EXPECT_EQ(port->player->Coins, coins + 300);

    // A reward arriving after the claim pays nothing more.
    ToSecondPlaceOf8();
    panel->OnWatchAdBtnClick();
    const int before = port->player->Coins;
    panel->OnClaimBtnClick();
    port->Reward();
    EXPECT_EQ(panel->prizeCoins, 250);
    EXPECT_EQ(port->player->Coins, before + 250);
}

TEST_F(TournamentPanelTest, AReplacedTournamentStopsTheRoutinesOfTheOldOne) {
    Build();
    Enter(32);
    eng.RunFor(5.0);
    // A new tournament of 8 mid-fill: the old fill stops; only the new bracket reaches a match.
    port->player->TicketsCount = 1;
    panel->Open(8, false);
    panel->CharacterChoosen(panel->ChooseCharacterItems[1].get());
    ASSERT_TRUE(RunToMatch());
    EXPECT_EQ(port->matchesStarted, 1);
    EXPECT_EQ(port->tournament.PlayersCount, 8);
    for (auto& h : panel->Group32Holders) EXPECT_TRUE(h->players.empty());
    // A record that lost its entrant list is dropped at the menu's start, not drawn.
    port->tournament.Players->erase(port->tournament.Players->begin() + 1);
    Reload();
    EXPECT_FALSE(port->tournament.IsActive);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(TournamentPanelTest, HidingThePanelStopsTheRoutineBeforeTheMatch) {
    Build();
    Enter(8);
    eng.RunFor(3.0);
    panel->OnCloseTournamentClick();
    eng.RunFor(120.0);
    EXPECT_EQ(port->matchesStarted, 0);
    EXPECT_TRUE(port->tournament.IsActive);
}

TEST_F(TournamentPanelTest, TheBotsAreMadeByTheQuotaWithBallsTheirCupsReach) {
    struct Case {
        int cups, character, quota;
    };
    for (const Case& c : {Case{19, 0, 0}, Case{25, 2, 1}, Case{25, 5, 4}, Case{150, 0, 4}, Case{299, 0, 5},
                          Case{300, 0, 6}}) {
        EXPECT_EQ(MenuTournament::PremiumQuota(c.cups, c.character), c.quota) << c.cups << " " << c.character;
    }
    Build();
    port->player->Cups = 200;
    Enter(32, true);
    const auto& players = *port->tournament.Players;
    int premium = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const vq::Player& e = *players[i];
        if (!e.TournamentData.IsBot) continue;
        premium += e.CharacterId >= 4;
        EXPECT_GE(e.Cups, 150);
        EXPECT_LT(e.Cups, 250);
        EXPECT_TRUE(e.IsVIP);
        const std::string name = e.Name.value_or("");
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_of("\r\n"), std::string::npos);
        ASSERT_LT(e.SelectedBallId, static_cast<int>(port->balls.Balls.size()));
        EXPECT_LE(port->balls.Balls[static_cast<std::size_t>(e.SelectedBallId)].CupsPrice(), e.Cups);
    }
    // Character 1 at 200 cups: the first five bots play characters from index 4 on, the others starting ones.
    EXPECT_EQ(premium, 5);
    // A bot with few cups whose drawn pool holds nothing it can have still gets a ball it can play.
    for (int seed = 0; seed < 40; ++seed) {
        Seed(seed);
        const int ball = MenuTournament::DrawBotBall(port->balls, 1);
        EXPECT_LE(port->balls.Balls[static_cast<std::size_t>(ball)].CupsPrice(), 1);
    }
}

TEST_F(TournamentPanelTest, AnEarlierTournamentsFlagsInTheProfileDoNotCarryIntoANewOne) {
    // A tournament left half-way (the app closed, or the panel dropped it): its flags on the profile's entrant.
    vq::TournamentData& left = port->player->TournamentData;
    left.IsWinTournamentRound = left.IsWinGroup16 = left.IsWinQuartetFinal = left.IsWinSemiFinal = true;
    left.QuarterFinalsHolderId = 3;
    Build();
    Enter(16);
    EXPECT_EQ(port->player->TournamentData.IsBot, false);
    EXPECT_FALSE(port->player->TournamentData.IsWinQuartetFinal);
    ASSERT_TRUE(RunToMatch());
    PlayMatch(false);
    Reload();
    ASSERT_EQ(panel->screenId, 4);
    EXPECT_FALSE(panel->HasPrizeToClaim());
    EXPECT_EQ(panel->prizeCoins, 0);
}

TEST_F(TournamentPanelTest, ABetterScoreOfA16Or32TournamentIsKeptAndSavedWithoutAPrize) {
    for (int size : {16, 32}) {
        SCOPED_TRACE(size);
        Build();
        Enter(size);
        ASSERT_TRUE(RunToMatch());
        PlayMatch(true, 640);
        Reload();
        ASSERT_TRUE(RunToMatch());
        PlayMatch(false, 400, 500);
        const int saves = port->saves;
        Reload();
        ASSERT_EQ(panel->screenId, 4);
        EXPECT_FALSE(panel->HasPrizeToClaim());
        const int best = size == 16 ? port->player->Tournament16TopScore : port->player->Tournament32TopScore;
        EXPECT_EQ(best, port->tournament.TournamentScore);
        EXPECT_GT(best, 640);
        EXPECT_GT(port->saves, saves);
    }
}

TEST_F(TournamentPanelTest, TheClaimedCupsGoToTheUsersRowOfAnActiveLeagueOnceAndAreSaved) {
    struct Case {
        int size;
        int lostAt;  // the user's match number, from 0; -1 wins the final
        bool leagueActive;
        int cups;    // added to the user's row
    };
    const Case cases[] = {
        {8, -1, true, 4}, {16, -1, true, 10}, {32, -1, true, 15}, {8, 2, true, 3}, {16, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " lost at " + std::to_string(c.lostAt) + (c.leagueActive ? "" : " no league"));
        vq::Player& p = *port->player;
        // The user's row stands second, behind a rival.
        p.LeaguesData = std::make_shared<vq::LeaguesData>();
        p.LeaguesData->IsLeagueActive = c.leagueActive;
        vq::LeaguePlayer rival, me;
        rival.Id = 4;
        rival.Cups = 40;
        me.Cups = 12;
        p.LeaguesData->Players->push_back(rival);
        p.LeaguesData->Players->push_back(me);
        Build();
        Enter(c.size);
        const int matches = c.size == 8 ? 3 : c.size == 16 ? 4 : 5;
        for (int m = 0; m < matches && (c.lostAt < 0 || m <= c.lostAt); ++m) {
            ASSERT_TRUE(RunToMatch());
            PlayMatch(m != c.lostAt);
            Reload();
        }
        ASSERT_EQ(panel->screenId, 4);
        ASSERT_TRUE(panel->HasPrizeToClaim());
        const int cups = p.Cups, saves = port->saves;
        panel->OnClaimBtnClick();
        panel->OnClaimBtnClick();
        const auto& rows = *p.LeaguesData->Players;
        EXPECT_EQ(rows[1].Cups, 12 + c.cups);
        EXPECT_EQ(rows[0].Cups, 40) << "a rival's row took the cups";
        EXPECT_EQ(p.Cups, cups + panel->prizeCups);
        EXPECT_EQ(port->saves, saves + 1) << "the claim is saved once";
    }
}

TEST_F(TournamentPanelTest, ShortTablesStillMakeABracket) {
    // No names and only the four starting characters: every bot gets a name and a starting character.
    port->names.clear();
    port->characters.resize(4);
    port->player->Cups = 400;
    Build();
    Enter(8);
    for (const auto& e : *port->tournament.Players) {
        EXPECT_FALSE(e->Name.value_or("").empty());
        EXPECT_LT(e->CharacterId, 4);
    }
    EXPECT_TRUE(RunToMatch());
}

TEST_F(TournamentPanelTest, TheOpponentScreenNamesTheStageFromTheQuarterFinalsOnWithItsSound) {
    // Per size, the stage title and sound of each of the user's matches (-1: no title, no sound).
    struct Case {
        int size;
        std::vector<int> titles;
    };
    const char* sounds[] = {"TournamentQuarterFinal", "TournamentSemiFinal", "TournamentFinal"};
    for (const Case& c : {Case{8, {0, 1, 2}}, Case{16, {-1, 0, 1, 2}}, Case{32, {-1, -1, 0, 1, 2}}}) {
        SCOPED_TRACE(c.size);
        Build();
        Enter(c.size);
        for (std::size_t m = 0; m < c.titles.size(); ++m) {
            SCOPED_TRACE(m);
            port->sounds.clear();
            ASSERT_TRUE(RunToMatch());
            const int title = c.titles[m];
            EXPECT_EQ(panel->OpponentFoundTitle->gameObject()->activeSelf(), title >= 0);
            if (title >= 0) {
                EXPECT_EQ(panel->OpponentFoundTitle->sprite(), panel->ResultTitles[static_cast<std::size_t>(title)]);
            }
            for (int s = 0; s < 3; ++s) EXPECT_EQ(port->Sounds(sounds[s]), s == title ? 1 : 0) << sounds[s];
            // The countdown ran its three steps before the match.
            EXPECT_EQ(panel->CounterText->text(), "1");
            PlayMatch(true);
            Reload();
        }
    }
}
