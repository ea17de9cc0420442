// Tournaments in the window under Xvfb, one of each size, driven with the pointer from the menu: the tournament
// entry and its ticket (8 entrants) or the daily hub's event card (16 and 32), a character chosen, and every one
// of the user's matches thrown with swipes aimed at the 100-point holes until the final is won. After each match
// the menu brings the bracket back with the user seated and marked a winner; after the final the result shows
// the first place and its prize, and the claim pays it once, into the profile file and the weekly league.
// Skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "MenuWindowTest.h"
#include "app/profile/LeaguesData.h"
#include "app/profile/ProfileStore.h"
#include "app/records/GameModsSettings.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/window/LeakSuppressions.h"
#include "match/controller/GameController.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/dailyhub/DailyEventItem.h"
#include "menu/tournament/MenuTournament.h"
#include "menu/tournament/TournamentPlayerView.h"
#include "menu/view/MenuButton.h"
#include "menu/view/MenuView.h"
#include "platform/time/DateTime.h"

using namespace engine;

namespace {

struct Size {
    int players;
    int matches, coins, cups;
};
void PrintTo(const Size& size, std::ostream* os) { *os << size.players << " entrants"; }

using S = vq::GameModsSettings;
const Size kSizes[] = {
    {8, 3, S::Tournament8FirstPlaceCoinsPrize, S::Tournament8FirstPlaceCupsPrize},
    {16, 4, S::Tournament16FirstPlaceCoinsPrize, S::Tournament16FirstPlaceCupsPrize},
    {32, 5, S::Tournament32FirstPlaceCoinsPrize, S::Tournament32FirstPlaceCupsPrize},
};

class TournamentWindowTest : public vq::e2e::MenuWindowTest<::testing::TestWithParam<Size>> {
protected:
    /// Taps the label, then waits for the label `then`.
    void TapLabel(const std::string& text, const std::string& then) {
        Text* label = Label(text);
        ASSERT_NE(label, nullptr) << "no \"" << text << "\"";
        TapOn(label->gameObject());
        ASSERT_TRUE(game.RunUntil([&] { return Label(then) != nullptr; }, 5)) << "no \"" << then << "\"";
    }
    GameObject* Named(const std::string& name) {
        GameObject* found = nullptr;
        for (auto* r : game.engine().FindAllActive<RectTransform>())
            if (r->gameObject()->name == name && r->gameObject()->activeInHierarchy()) found = r->gameObject();
        return found;
    }
    vq::MenuTournament* Panel() {
        vq::MenuView* view = vq::MenuView::Instance();
        return view && view->MenuTournament ? view->MenuTournament->GetComponent<vq::MenuTournament>() : nullptr;
    }

    /// From the menu with the pointer to the tournament's character screen: the mode entry and the ticket
    /// bought for 8 entrants, the daily hub's event card for 16 and 32.
    void OpenTournament(const Size& size) {
        if (size.players == 8) {
            TapLabel("TOURNAMENT", "BUY 150");
            const int coins = hub->Player1->Coins;
            TapLabel("BUY 150", "CHOOSE YOUR CHARACTER");
            EXPECT_EQ(hub->Player1->Coins, coins - 150);
            EXPECT_EQ(hub->Player1->TicketsCount, 1);
            return;
        }
        ASSERT_NE(Named("DAILYInactiveBtn"), nullptr) << "no DAILY tab button";
        TapOn(Named("DAILYInactiveBtn"));
        game.RunFor(0.8);
        // A season that started as the hub opened tells so first.
        if (Label("NEW SEASON")) {
            ASSERT_NE(Label("OK"), nullptr);
            TapOn(Label("OK")->gameObject());
            game.RunFor(0.5);
        }
        const auto event = size.players == 16 ? vq::DailyEventsType::Tournament16 : vq::DailyEventsType::Tournament32;
        vq::Daily::DailyEventItem* card = nullptr;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                for (auto* item : game.engine().FindAllActive<vq::Daily::DailyEventItem>())
                    if (item->eventType() == event && item->IsPlayable()) card = item;
                return card != nullptr;
            },
            5))
            << "no open event card of " << size.players;
        game.Keep(game.front().TakeScreenshot(), "tournament-" + std::to_string(size.players) + "-event");
        Transform* play = card->transform()->Find("ActiveState");
        play = play ? play->Find("PlayBtn") : nullptr;
        ASSERT_NE(play, nullptr) << "no play control on the event card";
        TapOn(play->gameObject());
        ASSERT_TRUE(game.RunUntil([&] { return Label("CHOOSE YOUR CHARACTER") != nullptr; }, 5)) << "no character choice";
    }

    /// Taps away the notices of newly reached characters, then the play control of the first open card.
    void ChooseCharacter() {
        game.RunFor(1);
        for (int i = 0; i < 20 && Label("NEW CHARACTER UNLOCKED"); ++i) {
            TapLabel("OK", "CHOOSE YOUR CHARACTER");
            game.RunFor(0.6);
        }
        GameObject* control = nullptr;
        for (auto& card : Panel()->ChooseCharacterItems) {
            if (!card || !card->IsOpen()) continue;
            for (GameObject* c : {card->PlayAvailableBtn.get(), card->PlayBuyBtn.get()})
                if (c && c->activeInHierarchy()) control = c;
            if (control) break;
        }
        ASSERT_NE(control, nullptr) << "no open character to play";
        TapOn(control);
    }

    /// One of the user's matches: the bracket's stage runs to the match scene, the user's turns are swiped at
    /// the 100-point holes (the computer never charges its magics, so the aim alone decides), and the menu
    /// comes back.
    void PlayMatch() {
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "GameScene"; }, 300))
            << "the bracket started no match";
        EXPECT_EQ(hub->GameType, vq::GameType::Tournament);
        int throws = 0, k = 0;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                if (game.engine().activeSceneName() == "Menu") return true;
                vq::GameController* c = game.engine().FindFirstActive<vq::GameController>();
                if (!c || !c->gameModel) return false;
                vq::GameModel& m = *c->gameModel;
                for (auto& side : m.Players)
                    if (side->IsBot()) {
                        side->Player->AttackMagicLimit = std::numeric_limits<int>::max();
                        side->Player->SpecialMagicLimit = std::numeric_limits<int>::max();
                    }
                if (m.PlayerTurnId() != m.GetPlayerId() || m.IsGameFinished || c->isWaitState || !c->isTimerEnabled ||
                    !c->ball || c->ball->IsMoving || !c->balls.empty() || m.Player(m.PlayerTurnId()).BallsLeft() <= 0 ||
                    c->winForces.size() < 3)
                    return false;
                // Across the swipe twice the aim's sideways part, up it the whole forward part.
                const auto& aims = c->winForces[static_cast<std::size_t>(k++ % 2 ? 2 : 0)];
                const Vector3 d = aims[static_cast<std::size_t>(k / 2) % aims.size()];
                game.Swipe({540, 300}, {540 + 2 * c->sense * d.x, 300 + c->sense * d.z}, 0.25);
                ++throws;
                return false;
            },
            900))
            << "the match did not end after " << throws << " throws";
        EXPECT_GT(throws, 3);
        game.RunFor(1.5);
    }
};

}  // namespace

TEST_P(TournamentWindowTest, PlaysFromTheMenuWithSwipesToTheFirstPlaceAndItsPrize) {
    const Size& size = GetParam();
    const std::string shot = "tournament-" + std::to_string(size.players);
    vq::Player& p1 = *hub->Player1;
    // A player past the trophies the larger events need, with coins for the ticket, no ticket yet, and a week of
    // the league under way with the player in it. The buttons read the trophies again; the menu is not built
    // again, so its popup chain stays quiet.
    p1.Cups = 45;
    p1.Coins = 2000;
    p1.TicketsCount = 0;
    p1.LeaguesData = std::make_shared<vq::LeaguesData>();
    p1.LeaguesData->IsLeagueActive = true;
    p1.LeaguesData->LeagueStartTime = platform::DateTime::Now();
    vq::LeaguePlayer me;
    me.Name = p1.Name;
    p1.LeaguesData->Players->push_back(me);
    for (auto* button : game.engine().FindAllActive<vq::MenuButton>()) button->UpdateState();

    OpenTournament(size);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(Panel()->screenId, 1);
    game.Keep(game.front().TakeScreenshot(), shot + "-characters");
    ChooseCharacter();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game.RunUntil([&] { return Panel() && Panel()->screenId == 2; }, 5)) << "no bracket";
    vq::Tournament& record = hub->Tournament;
    ASSERT_TRUE(record.IsActive);
    ASSERT_EQ(record.PlayersCount, size.players);
    EXPECT_EQ(p1.TicketsCount, 0);
    const auto entrants = record.Players;
    ASSERT_EQ(static_cast<int>(entrants->size()), size.players);

    for (int match = 0; match < size.matches; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        PlayMatch();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(p1.TournamentData.IsWinTournamentRound) << "the user lost";
        // The menu resumed this tournament: the bracket again with the user seated and marked a winner, or the
        // result after the final.
        vq::MenuTournament* panel = Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->gameObject()->activeInHierarchy()) << "the menu did not bring the tournament back";
        EXPECT_EQ(record.Players, entrants);
        EXPECT_EQ(record.Round, match + 1);
        const bool last = match + 1 == size.matches;
        ASSERT_EQ(panel->screenId, last ? 4 : 2);
        if (last) break;
        int seated = 0, marked = 0;
        for (auto* slot : game.engine().FindAllActive<vq::TournamentPlayerView>())
            if (slot->gameObject()->activeInHierarchy() && slot->Player.get() == &p1) {
                ++seated;
                marked += slot->WinMark && slot->WinMark->activeInHierarchy();
            }
        EXPECT_GT(seated, 0) << "the user is not in the bracket";
        EXPECT_GT(marked, 0) << "the user's won stage is not marked";
        game.Keep(game.front().TakeScreenshot(), shot + "-bracket-" + std::to_string(match + 1));
    }

    // The result: the first place, its prize on show, paid by the claim once.
    vq::MenuTournament& panel = *Panel();
    ASSERT_TRUE(game.RunUntil([&] { return Label("1St PLACE") != nullptr; }, 5)) << "no first place on the result";
    EXPECT_FALSE(record.IsActive);
    EXPECT_EQ(panel.prizeCoins, size.coins);
    EXPECT_EQ(panel.prizeCups, size.cups);
    EXPECT_NE(Label(std::to_string(size.coins)), nullptr) << "the prize's coins are not shown";
    game.RunFor(1);
    game.Keep(game.front().TakeScreenshot(), shot + "-result");
    const int coins = p1.Coins, cups = p1.Cups, leagueCups = p1.LeaguesData->Players->front().Cups;
    ASSERT_NE(Label("CLAIM"), nullptr);
    TapOn(Label("CLAIM")->gameObject());
    game.RunFor(2);
    EXPECT_FALSE(panel.gameObject()->activeInHierarchy()) << "the claim did not close the result";
    EXPECT_EQ(p1.Coins, coins + size.coins);
    EXPECT_EQ(p1.Cups, cups + size.cups);
    EXPECT_EQ(p1.LeaguesData->Players->front().Cups, leagueCups + size.cups) << "the league's row missed the cups";
    // Pressed again, the prize pays nothing more.
    panel.OnClaimBtnClick();
    EXPECT_EQ(p1.Coins, coins + size.coins);
    EXPECT_EQ(p1.Cups, cups + size.cups);
    game.Keep(game.front().TakeScreenshot(), shot + "-claimed");

    // The profile file holds the prize.
    vq::ProfileStore store;
    auto saved = store.LoadProfileData(hub->Characters, hub->gameVersion);
    ASSERT_TRUE(saved.Player1);
    ASSERT_FALSE(saved.Created) << "no profile file";
    EXPECT_EQ(saved.Player1->Coins, coins + size.coins);
    EXPECT_EQ(saved.Player1->Cups, cups + size.cups);
    ASSERT_TRUE(saved.Player1->LeaguesData && !saved.Player1->LeaguesData->Players->empty());
    EXPECT_EQ(saved.Player1->LeaguesData->Players->front().Cups, leagueCups + size.cups);
}

INSTANTIATE_TEST_SUITE_P(EachSize, TournamentWindowTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& info) { return "Of" + std::to_string(info.param.players); });
