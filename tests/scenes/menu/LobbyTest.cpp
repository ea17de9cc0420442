// The match lobby: the character choice, the search with the computer opponent, the payment and the hand-over
// to the match scene; the world-tour and battle-royale searches; the free play of a character reached by
// trophies; the Blitz rules overlay.

#include "MenuSceneFixture.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "menu/common/MenuHub.h"

using namespace vq;
using namespace vq::testing;

namespace {

// Some tests press the screen's controls and others call the lobby's methods directly to skip the
// taps. The cards in Players are paired by search: 0 and 1 for the regular match, 4 and 5 for the
// world tour, the user first.
class LobbyTest : public MenuSceneTest {
protected:
    // Marks the Blitz rules as seen, so their overlay does not come up in the other tests; the
    // overlay's own test takes it back.
    LobbyTest() { P1().IsBlitzTutorialShowed = true; }

    ChooseCharacterItem& Card(int id) { return *Lobby().ChooseCharacterItems[static_cast<std::size_t>(id)]; }
    int Plays(int id) { return MenuHub::PlaysLeft(P1(), id); }
    // Changes the profile only; a card keeps showing the count it was filled with until the lobby
    // is opened again.
    void SetPlays(int id, int n) { (*P1().AvailableCharacters)[id] = n; }
    /// Presses the card's shown play control.
    void Choose(int id) {
        ChooseCharacterItem& card = Card(id);
        Tap(card.PlayAvailableBtn->activeSelf() ? card.PlayAvailableBtn.get() : card.PlayBuyBtn.get());
    }
    /// Seconds until the condition holds, in frames of 1/60 s; -1 when it never does within `limit`.
    double SecondsUntil(const std::function<bool()>& condition, double limit) {
        const double start = engine::Time::timeAsDouble();
        // -1 lies below every minimum the callers check, so a time-out fails there with no check
        // of its own.
        if (!RunUntil(condition, limit)) return -1;
        return engine::Time::timeAsDouble() - start;
    }
    bool OpponentFound() { return Lobby().Players[1]->isFound(); }
};

}  // namespace

TEST_F(LobbyTest, ARegularSearchSetsUpTheOpponentTakesAPlayAndLoadsTheMatch) {
    P1().Cups = 120;
    P1().CharacterId = 1;
    SetPlays(0, 2);
    StartLeague();
    OpenMenu();
    Tap(Child(engine::GameObject::Find("MenuCanvas"), "PlayBtn"));
    ASSERT_TRUE(Shown(Lobby().ChooseCharactersScreen));
    // 120 trophies reach the first premium character: its popup comes first.
    ASSERT_TRUE(Lobby().CharacterUnlockedPopup->gameObject()->activeSelf());
    Tap(Child(Lobby().CharacterUnlockedPopup->gameObject(), "OkBtn"));
    Choose(0);
    EXPECT_EQ(P1().CharacterId, 0);
    EXPECT_TRUE(Shown(Lobby().OpponentSearchScreen));
    EXPECT_TRUE(Shown(Lobby().OpponentSearchText));
    EXPECT_TRUE(Lobby().Players[1]->isSearching());
    EXPECT_EQ(Lobby().Players[0]->player(), hub->Player1);

    // The opponent is made at once and shown when the wait is over.
    const Player& bot = *hub->Player2;
    // 120 trophies minus 50 gives 70 and plus 49 gives 169, so the opponent stays within fifty of
    // the user.
    EXPECT_GE(bot.Cups, 70);
    EXPECT_LE(bot.Cups, 169);
    ASSERT_TRUE(bot.Name);
    EXPECT_FALSE(bot.Name->empty());
    EXPECT_EQ(bot.Name->find_first_of("\r\n"), std::string::npos);
    ASSERT_TRUE(bot.Country);
    EXPECT_EQ(bot.Country->size(), 2u);
    EXPECT_EQ(Plays(0), 2);  // nothing is paid before the opponent is shown

    // Eight seconds cover the longest search of six; the play is taken when the opponent is shown,
    // 2 before and 1 after, and the coins stay untouched because a play was left.
    ASSERT_TRUE(RunUntil([&] { return Lobby().IsGameStarted(); }, 8.0));
    EXPECT_FALSE(Shown(Lobby().OpponentSearchText));
    EXPECT_FALSE(Lobby().Players[1]->isSearching());
    EXPECT_EQ(Lobby().Players[1]->player(), hub->Player2);
    EXPECT_TRUE(Shown(Lobby().OpponentFoundBot));
    EXPECT_FALSE(Shown(Lobby().Cancel));
    EXPECT_EQ(Plays(0), 1);
    EXPECT_EQ(P1().Coins, 300);

    // The found opponent stays on view: nothing is handed over after 5.4 s, and the match is there
    // by 5.6 s.
    Run(5.4);
    EXPECT_TRUE(matches.empty());
    Run(0.2);
    ASSERT_EQ(matches.size(), 1u);
    const HandOver& h = matches[0];
    EXPECT_EQ(h.type, GameType::OneVsOne);
    EXPECT_FALSE(h.isMonthlyEventGame);
    EXPECT_EQ(h.player2Cups, bot.Cups);
    EXPECT_EQ(h.player2Name, *bot.Name);
    EXPECT_EQ(h.player2Country, *bot.Country);
    EXPECT_GE(h.player2Character, 0);
    EXPECT_LT(h.player2Character, static_cast<int>(hub->Characters.size()));
    // Theme 6 belongs to the world-tour match, so a regular one may not get it.
    EXPECT_NE(h.gameThemeId, 6);
    EXPECT_EQ(loaded.back(), "GameScene");
}

TEST_F(LobbyTest, TheSearchWaitsFourToSixSecondsAndACasualMatchThreeOrFour) {
    OpenMenu();
    struct Case {
        void (MenuView::*open)();
        double min, max;
    } cases[] = {{&MenuView::OpenOnlineGamePopup, 4.0, 6.0}, {&MenuView::OnOneVsOneCasualBtnClick, 3.0, 4.0}};
    for (const Case& c : cases) {
        std::vector<double> waits;
        // Twelve searches, so that the spread can be checked too: a fixed wait inside the limits
        // would pass the bounds but fail the half-second difference.
        for (int i = 0; i < 12; ++i) {
            View().CloseOnlineGamePopup();
            (View().*c.open)();
            SetPlays(0, 5);
            Lobby().CharacterChoosen(&Card(0));
            waits.push_back(SecondsUntil([&] { return Shown(Lobby().OpponentFoundBot) || OpponentFound(); }, 10));
            // Closed as soon as the opponent is found, before the hand-over about five and a half
            // seconds later; this keeps matches empty to the end.
            Lobby().Close();
        }
        for (double w : waits) {
            // One frame is 1/60 s, about 0.017 s, so 0.02 s forgives one frame early and 0.05 s
            // three frames late.
            EXPECT_GE(w, c.min - 0.02);
            EXPECT_LE(w, c.max + 0.05);
        }
        EXPECT_GT(*std::max_element(waits.begin(), waits.end()) - *std::min_element(waits.begin(), waits.end()), 0.5);
    }
    EXPECT_TRUE(matches.empty());
}

TEST_F(LobbyTest, WithoutPlaysTheMatchCostsItsPriceAndWithoutCoinsTheNoticeOpens) {
    SetPlays(2, 0);
    P1().Coins = 20;
    OpenMenu();
    View().OpenOnlineGamePopup();
    EXPECT_TRUE(Shown(Card(2).PlayBuyBtn));
    EXPECT_EQ(Card(2).PriceTxt->text(), "30");
    // An unchanged version shows that the refused choice wrote nothing to the profile.
    const auto version = P1().Version;
    Choose(2);
    EXPECT_TRUE(Shown(Lobby().NotEnoughCoinsPopup));
    EXPECT_TRUE(Shown(Lobby().ChooseCharactersScreen));
    EXPECT_EQ(P1().Version, version);
    Run(0.4);
    EXPECT_FLOAT_EQ(Lobby().NotEnoughCoinsFrame->transform()->localScale().x, 1.0f);
    Lobby().CloseNotEnoughCoinsPopup();
    // Closing takes between 0.2 and 0.3 s; the notice stays active meanwhile, so the next choice
    // waits for it to go.
    Run(0.2);
    EXPECT_TRUE(Shown(Lobby().NotEnoughCoinsPopup));
    Run(0.1);
    EXPECT_FALSE(Shown(Lobby().NotEnoughCoinsPopup));

    P1().Coins = 30;
    Choose(2);
    ASSERT_TRUE(RunUntil([&] { return Lobby().IsGameStarted(); }, 8.0));
    EXPECT_EQ(P1().Coins, 0);
    EXPECT_EQ(Plays(2), 0);
}

TEST_F(LobbyTest, ACancelledStrongBotSearchPutsTheFlagBackAndLoadsNothing) {
    P1().Cups = 60;
    // Together with the 60 cups this streak brings the strong bot, which takes the user's own
    // character, 3.
    P1().WinStreak1vs1Blitz = 14;
    P1().CharacterId = 3;
    StartLeague();
    OpenMenu();
    hub->IsStrongBot = false;
    View().OpenOnlineGamePopup();
    Lobby().CharacterChoosen(&Card(3));
    EXPECT_TRUE(hub->IsStrongBot);
    EXPECT_EQ(hub->Player2->CharacterId, 3);
    Run(1.0);
    Tap(Lobby().Cancel.get());
    EXPECT_FALSE(hub->IsStrongBot);
    EXPECT_TRUE(Shown(Lobby().ChooseCharactersScreen));
    // Ten seconds outlast the longest search, so a timer still running after the cancel would have
    // started the game.
    Run(10.0);
    EXPECT_TRUE(matches.empty());
    EXPECT_FALSE(Lobby().IsGameStarted());

    // The casual match never meets the strong bot.
    View().CloseOnlineGamePopup();
    View().OnOneVsOneCasualBtnClick();
    Lobby().CharacterChoosen(&Card(3));
    EXPECT_FALSE(hub->IsStrongBot);
}

TEST_F(LobbyTest, TheWorldTourSearchTakesThreeSecondsMoreAndItsOwnTheme) {
    P1().Cups = 80;
    OpenMenu();
    View().OnMonthlyEventClick();
    Lobby().CharacterChoosen(&Card(1));
    EXPECT_TRUE(Shown(Lobby().WorldTourSearch));
    EXPECT_FALSE(Shown(Lobby().OpponentSearchScreen));
    EXPECT_EQ(Lobby().Players[4]->player(), hub->Player1);
    EXPECT_EQ(engine::Tween::Count(Lobby().WorldTourPlane.get()), 1);
    const double found = SecondsUntil([&] { return Lobby().Players[5]->gameObject()->activeSelf(); }, 12);
    // The regular four to six seconds plus three, which makes seven to nine.
    EXPECT_GE(found, 7.0 - 0.02);
    EXPECT_LE(found, 9.0 + 0.05);
    EXPECT_TRUE(Lobby().Players[5]->isFound());
    EXPECT_FALSE(Shown(Lobby().WorldTourAnim));
    EXPECT_FALSE(Shown(Lobby().CancelWorldTour));
    EXPECT_TRUE(Shown(Lobby().OpponentFoundBotWorldTour));
    EXPECT_EQ(hub->GameThemeId, 6);
    ASSERT_TRUE(RunUntil([&] { return !matches.empty(); }, 6.0));
    EXPECT_TRUE(matches[0].isMonthlyEventGame);
    EXPECT_EQ(matches[0].gameThemeId, 6);
}

TEST_F(LobbyTest, TheBattleRoyaleCountsItsLineUpAndLoadsTheMatch) {
    // The step is the time between two counts: with 10 players one to two seconds, with 20 or 40 a
    // faster 0.5 to 1.2.
    struct Case {
        int players;
        float minStep, maxStep;
    } cases[] = {{10, 1.0f, 2.0f}, {20, 0.5f, 1.2f}, {40, 0.5f, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        // Each case ends with a loaded match, so the list is emptied and the menu opened anew.
        matches.clear();
        OpenMenu();
        hub->IsStrongBot = false;
        View().OpenBattleRoyale(c.players, false);
        ASSERT_TRUE(Lobby().BattleRoyaleIntro->gameObject()->activeInHierarchy());
        EXPECT_EQ(Lobby().BattleRoyaleIntro->Rules->text(),
                  "4 ROUNDS, 4 MINUTES, " + std::to_string(c.players) + " OPPONENTS, LAST ONE WINS");
        Tap(Child(Lobby().BattleRoyaleIntro->gameObject(), "PlayBtn"));
        EXPECT_FALSE(Lobby().BattleRoyaleIntro->gameObject()->activeInHierarchy());
        Lobby().CharacterChoosen(&Card(0));
        EXPECT_TRUE(Shown(Lobby().BattleRoyaleSearch));
        // The first change of the counter ends one whole step, so the time until 2/10 measures it.
        const std::string first = "2/" + std::to_string(c.players);
        const double step = SecondsUntil([&] { return Lobby().BattleRoyaleSearchText->text() == first; }, 3);
        EXPECT_GE(step, c.minStep - 0.02);
        EXPECT_LE(step, c.maxStep + 0.02);
        const std::string last = std::to_string(c.players) + "/" + std::to_string(c.players);
        // For 40 players, 38 more steps of up to 1.2 s take 45.6 s, which fits into the limit of
        // 60.
        ASSERT_TRUE(RunUntil([&] { return Lobby().BattleRoyaleSearchText->text() == last; }, 60));
        // The full line-up is held for about 1.5 s: not started at 1.4 s, started at 1.6 s.
        Run(1.4);
        EXPECT_FALSE(Lobby().IsGameStarted());
        Run(0.2);
        EXPECT_TRUE(Lobby().IsGameStarted());
        const auto& lineUp = *hub->BattleRoyale.Players;
        // The user counts as one of the players: for 10 there are nine opponents behind entry 0.
        ASSERT_EQ(lineUp.size(), static_cast<std::size_t>(c.players));
        EXPECT_TRUE(lineUp[0]->IsPlayer);
        EXPECT_EQ(lineUp[0]->Name, P1().Name);
        EXPECT_TRUE(std::none_of(lineUp.begin() + 1, lineUp.end(), [](auto& b) { return b->IsPlayer; }));
        EXPECT_TRUE(
            std::all_of(lineUp.begin() + 1, lineUp.end(), [](auto& b) { return b->Name && !b->Name->empty(); }));
        ASSERT_TRUE(RunUntil([&] { return !matches.empty(); }, 6.0));
        EXPECT_EQ(matches[0].type, GameType::BattleRoyale);
        EXPECT_FALSE(matches[0].isStrongBot);
    }
}

TEST_F(LobbyTest, ACharacterReachedByTrophiesGetsOneFreePlayOnce) {
    P1().Cups = 200;  // characters 4 (100) and 5 (200) are reached
    P1().UnlockedCharacters->push_back(4);
    OpenMenu();
    const auto version = P1().Version;
    View().OpenOnlineGamePopup();
    EXPECT_EQ(Plays(5), 1);
    EXPECT_EQ(Plays(4), 0);  // in the unlocked list: never granted
    EXPECT_EQ(*P1().FreeUnlockedCharactersReceived, std::vector<int>{5});
    // One step of the version covers the grant, and reopening adds none, since character 5 is now
    // in the received list.
    EXPECT_EQ(P1().Version, version + 1);
    EXPECT_EQ(Card(5).AvailableCount->text(), "0");  // the cards were filled before the grant
    ASSERT_TRUE(RunUntil([&] { return Lobby().CharacterUnlockedPopup->gameObject()->activeSelf(); }, 1.0));
    EXPECT_EQ(Lobby().CharacterUnlockedPopup->Id, 5);
    Lobby().CharacterUnlockedPopup->OnOkClick();

    View().CloseOnlineGamePopup();
    View().OpenOnlineGamePopup();
    EXPECT_EQ(Plays(5), 1);
    EXPECT_EQ(Card(5).AvailableCount->text(), "1");
    EXPECT_EQ(P1().Version, version + 1);
}

TEST_F(LobbyTest, ARepeatedCasualMatchChoosesTheCurrentCharacterUnlessAPlayWasJustGiven) {
    P1().CharacterId = 2;
    // Set before OpenMenu, which uses it up: the flag is false afterwards and the lobby has made
    // the choice without a tap.
    hub->IsCasualMatchActivated = true;
    OpenMenu();
    EXPECT_FALSE(hub->IsCasualMatchActivated);
    EXPECT_EQ(Lobby().ChosenCharacter(), &Card(2));
    EXPECT_TRUE(Shown(Lobby().OpponentSearchScreen));

    // 100 trophies reach character 4, whose free play is given during the opening; the automatic
    // choice is then left out and the character screen stays open.
    P1().Cups = 100;
    hub->IsCasualMatchActivated = true;
    OpenMenu();
    EXPECT_EQ(Lobby().ChosenCharacter(), nullptr);
    EXPECT_TRUE(Shown(Lobby().ChooseCharactersScreen));
    EXPECT_EQ(Plays(4), 1);
}

TEST_F(LobbyTest, BlitzShowsItsRulesOverlayUntilTheProfileHasSeenIt) {
    P1().IsBlitzTutorialShowed = false;
    OpenMenu();
    View().OnBlitzBtnClick();
    BlitzTutorial& overlay = *Lobby().BlitzTutorial;
    ASSERT_TRUE(overlay.gameObject()->activeInHierarchy());
    EXPECT_EQ(overlay.Text->text(), "Blue holes don't clear off");
    EXPECT_TRUE(overlay.Steps[0]->activeSelf());
    const auto version = P1().Version;
    std::vector<std::string> texts;
    // Press i leaves step i and shows step i + 1, so four presses walk from step 0 to step 4 and
    // the fifth closes the overlay.
    for (int i = 0; i < 4; ++i) {
        overlay.OnNextBtnClick();
        texts.push_back(overlay.Text->text());
        EXPECT_TRUE(overlay.Steps[static_cast<std::size_t>(i + 1)]->activeSelf());
        EXPECT_FALSE(overlay.Steps[static_cast<std::size_t>(i)]->activeSelf());
    }
    EXPECT_EQ(texts.back(), "Negative & Positive permanent drops");
    overlay.OnNextBtnClick();
    EXPECT_FALSE(overlay.gameObject()->activeSelf());
    EXPECT_TRUE(P1().IsBlitzTutorialShowed);
    EXPECT_EQ(P1().Version, version + 1);

    View().CloseOnlineGamePopup();
    View().OnBlitzBtnClick();
    EXPECT_FALSE(overlay.gameObject()->activeSelf());
}

TEST_F(LobbyTest, TheOpponentsLeagueBadgeFollowsItsTrophies) {
    OpenMenu();
    MenuPlayer& card = *Lobby().Players[1];
    // 15 trophies are too few for a league and hide the badge; 950 gives the last entry of the
    // league list and 41 the second. The same call also fills card 3.
    Lobby().SetLeague(15);
    EXPECT_FALSE(card.LeagueBg->activeSelf());
    Lobby().SetLeague(950);
    EXPECT_TRUE(card.LeagueBg->activeSelf());
    EXPECT_EQ(card.LeagueTxt->text(), hub->LeaguesInfo.back().DivisionName());
    Lobby().SetLeague(41);
    EXPECT_EQ(card.LeagueTxt->text(), hub->LeaguesInfo[1].DivisionName());
    EXPECT_EQ(Lobby().Players[3]->LeagueTxt->text(), hub->LeaguesInfo[1].DivisionName());
}
