/*
 * Plays match models against the game screen and checks what the player would see, hear and feel.
 * Start builds a model from the hub and binds the view to it, so hub fields that steer the set-up
 * have to be written before that call. From then on the tests change the round or the turn on the
 * model and read the view's texts, sprites, scales and the recorded sounds. ThemeTest adds table
 * renderers and registered materials; its loads complete while frames run, which is why time
 * passes between a load and its checks.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/fx/MeshRenderer.h"
#include "match_view/game/GameViewFixture.h"

namespace {

using vq::GameType;
using viewtest::GameViewTest;

// The count runs on for the whole process, so callers compare it with a value taken beforehand.
int Vibrations() { return engine::Application::facts().vibrations; }

// Turn banner, round and turn sounds --------------------------------------------------------------------

TEST_F(GameViewTest, FirstTurnPlaysTheRoundSoundThenTheTurnSound1point2SecondsLater) {
    // This replaces the fixture's 20 and has to come before Start, which settles who moves first.
    hub.player1.GamesPlayed = 3;  // the local player moves first
    // The time is taken before Start because binding the model already sets off the round sound.
    const double t0 = Now();
    vq::GameModel& m = Start(GameType::OneVsOne);
    EXPECT_EQ(view->ChangeTurnPopupRoundText->text(), "ROUND 1");
    EXPECT_EQ(view->ChangeTurnPopupText->text(), "Ana's TURN!");
    EXPECT_EQ(view->TurnText->text(), "Ana's TURN");
    RunSeconds(2);
    EXPECT_NEAR(FirstTime("Round1") - t0, 0, 0.02);
    EXPECT_NEAR(FirstTime("YourTurn") - t0, 1.2, 0.03);

    // A turn change inside the round: the opponent's sound at once, no round sound.
    recorder().Clear();
    // With the recorder emptied, FirstTime finds the sound of this turn and not one from the
    // opening.
    const double t1 = Now();
    m.ChangeTurn();
    EXPECT_EQ(view->ChangeTurnPopupText->text(), "Bo's TURN!");
    EXPECT_EQ(view->TurnText->text(), "Bo's TURN");
    RunSeconds(2);
    EXPECT_EQ(PlayedNames(), std::vector<std::string>{"OponnentsTurn"});
    EXPECT_NEAR(FirstTime("OponnentsTurn") - t1, 0, 0.03);

    // The round ends: round sound first, the turn sound after it.
    recorder().Clear();
    const double t2 = Now();
    // The round is raised before the turn changes, so the turn change finds a new round to
    // announce and its own sound waits 1.2 s, as in the opening.
    m.SetRound(2);
    m.ChangeTurn();
    EXPECT_EQ(view->ChangeTurnPopupRoundText->text(), "ROUND 2");
    RunSeconds(2);
    EXPECT_EQ(PlayedNames(), (std::vector<std::string>{"Round2", "YourTurn"}));
    EXPECT_NEAR(FirstTime("YourTurn") - t2, 1.2, 0.03);
}

// The waits add up: the scale is read at about 0.18 s (overshoot), 0.68 s and 1.28 s (settled at
// 1), and 1.88 s (shrunk to 0).
TEST_F(GameViewTest, BannerPopsSettlesAndIsGoneAboutOnePoint7SecondsLater) {
    Start(GameType::LocalGame);
    auto scale = [&] { return view->ChangeTurnPopup->transform()->localScale().x; };
    RunSeconds(0.18);
    EXPECT_GT(scale(), 1.0f);
    RunSeconds(0.5);
    EXPECT_NEAR(scale(), 1.0f, 1e-4);
    RunSeconds(0.6);
    EXPECT_NEAR(scale(), 1.0f, 1e-4);
    RunSeconds(0.6);
    EXPECT_NEAR(scale(), 0.0f, 1e-4);
}

TEST_F(GameViewTest, TurnBannerVibratesOnlyForAHumanTurnIn1v1TournamentAndBlitz) {
    struct Case {
        GameType type;
        // Written to the vibration preference: 0 lets the device vibrate, 1 mutes it.
        int muted;
        // Vibrations added by the first turn, and still the total after the second turn.
        int expected;
    };
    // These two settings give the local human the first move, the first in the 1v1 game and the
    // second in the tournament; without them the opening turn could belong to the opponent and the
    // expected 1 would not come.
    hub.player1.GamesPlayed = 3;
    hub.player1.TournamentData.IsFirstMove = true;
    const Case cases[] = {{GameType::OneVsOne, 0, 1},      {GameType::Tournament, 0, 1},    {GameType::Blitz, 0, 1},
                          {GameType::OneVsOne, 1, 0},      {GameType::FriendGame, 0, 0},    {GameType::LocalGame, 0, 0},
                          {GameType::OneVsOneCasual, 0, 0}, {GameType::BattleRoyale, 0, 0}, {GameType::Tutorial, 0, 0},
                          {GameType::PracticeMode, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.muted);
        // The preference outlives a case, so each one writes it, including the zeros.
        engine::PlayerPrefs::SetInt(vq::PlayerView::MutedVibrationKey, c.muted);
        hub.friendOpponentId = 1;  // this device hosts the friend game and moves first
        const int before = Vibrations();
        vq::GameModel& m = Start(c.type);
        EXPECT_EQ(Vibrations() - before, c.expected);
        // Models with a single player have no opponent's turn to check.
        if (m.Players.size() < 2) continue;
        m.ChangeTurn();  // the computer's (or the second player's) turn
        EXPECT_EQ(Vibrations() - before, c.expected) << "a computer's turn never vibrates";
    }
}

// Round markers ----------------------------------------------------------------------------------------

TEST_F(GameViewTest, RoundMarkersByGameType) {
    struct Case {
        GameType type;
        int round;
        // One flag per marker. Blitz starts with two markers and shows the third and fourth as
        // those rounds are reached, while 1v1 shows all four in round 3.
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {GameType::Blitz, 1, {true, true, false, false}},        {GameType::Blitz, 2, {true, true, false, false}},
        {GameType::Blitz, 3, {true, true, true, false}},         {GameType::Blitz, 4, {true, true, true, true}},
        {GameType::OneVsOneCasual, 3, {true, true, true, false}}, {GameType::OneVsOneCasual, 4, {true, true, true, true}},
        {GameType::OneVsOne, 3, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.round);
        // An earlier case may have hidden markers in this same view. Turning them all on first
        // means a hidden one was hidden by this case.
        for (auto& marker : view->Rounds) marker->gameObject()->SetActive(true);
        vq::GameModel& m = Start(c.type);
        // Rounds are walked one at a time, as in a match; for round 1 the loop does nothing, since
        // Start already stands there.
        for (int r = 2; r <= c.round; ++r) m.SetRound(r);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(view->Rounds[i]->gameObject()->activeSelf(), c.shown[i]) << i;
        const std::size_t current = static_cast<std::size_t>(c.round - 1);
        // Only the marker of the current round has the second sprite: in round 3 that is index 2,
        // and the other three have the first.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(view->Rounds[i]->sprite(), view->RoundsImg[i == current ? 1 : 0]) << i;
    }
}

TEST_F(GameViewTest, TieBreakRoundsCountTheLabelsDownAndPlayTheTieBreakSound) {
    vq::GameModel& m = Start(GameType::OneVsOne);
    // Reaching round 4 leaves the last marker highlighted, which the sprite check below relies on
    // once round 5 begins.
    for (int r = 2; r <= 4; ++r) m.SetRound(r);
    recorder().Clear();
    m.SetRound(5);
    Frames(1);
    std::vector<std::string> labels;
    for (auto& l : view->RoundsTxt) labels.push_back(l->text());
    // Marker i is labelled with the round minus i, so round 5 reads 5, 4, 3, 2 and round 6 runs
    // from 6 down to 3.
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "4", "3", "2"}));
    EXPECT_EQ(view->Rounds[3]->sprite(), view->RoundsImg[1]) << "the sprites stay as they were";
    EXPECT_EQ(Count("TBreaker"), 1);
    EXPECT_EQ(Count("Round5"), 0);
    m.SetRound(6);
    EXPECT_EQ(view->RoundsTxt[0]->text(), "6");
    EXPECT_EQ(view->RoundsTxt[3]->text(), "3");
}

TEST_F(GameViewTest, NotificationsAfterTheResultShowNothing) {
    vq::GameModel& m = Start(GameType::LocalGame);
    // The opening banner and its sounds play out first; otherwise a late turn sound would land in
    // the emptied recorder and look like a reaction to the calls below.
    RunSeconds(2);
    recorder().Clear();
    // The flag goes up before the round and the turn change, so both notifications reach a view
    // whose match is already over. The banner text stays at the opening round.
    m.IsGameFinished = true;
    m.SetRound(2);
    m.ChangeTurn();
    RunSeconds(2);
    EXPECT_TRUE(PlayedNames().empty());
    EXPECT_EQ(view->ChangeTurnPopupRoundText->text(), "ROUND 1");
}

// Set-up -----------------------------------------------------------------------------------------------

TEST_F(GameViewTest, SetUpByGameType) {
    struct Case {
        GameType type;
        int balls;
        int specialLimit;
        // False for the types played alone, where the second display is hidden and there is no
        // second player to compare.
        bool secondDisplay;
    };
    hub.player1.TournamentData.IsFirstMove = true;
    const Case cases[] = {{GameType::OneVsOne, 7, 150, true},      {GameType::Blitz, 20, 120, true},
                          {GameType::OneVsOneCasual, 5, 150, true}, {GameType::DailyChallenge, 1, 150, false},
                          {GameType::PracticeMode, 7, 150, false},  {GameType::Tournament, 7, 150, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A solo case hides this display, so it is switched on again to make each case show its
        // own effect.
        view->PlayersView[1]->gameObject()->SetActive(true);
        vq::GameModel& m = Start(c.type);
        EXPECT_EQ(m.Player(0).BallsLeft(), c.balls);
        // Binding the view writes the limit into the hub's player, which the next case then
        // overwrites: 150 for 1v1, 120 for Blitz.
        EXPECT_EQ(hub.player1.SpecialMagicLimit, c.specialLimit);
        EXPECT_EQ(view->PlayersView[0]->playerModel, &m.Player(0));
        EXPECT_EQ(view->PlayersView[1]->gameObject()->activeSelf(), c.secondDisplay);
        EXPECT_EQ(view->Timer->maxValue(), m.RoundTime);
        if (!c.secondDisplay) continue;
        EXPECT_EQ(m.Player(1).BallsLeft(), c.balls);
        EXPECT_EQ(hub.player2.SpecialMagicLimit, c.specialLimit);
        EXPECT_EQ(view->PlayersView[1]->playerModel, &m.Player(1));
    }
}

TEST_F(GameViewTest, PracticeShowsItsNoticeAndNamesTheHiddenDisplay) {
    Start(GameType::PracticeMode);
    EXPECT_TRUE(view->PracticePopup->activeSelf());
    // The second display is inactive in practice, yet its name is still filled in and its slider
    // is switched off separately.
    EXPECT_EQ(view->PlayersView[1]->DisplayName->text(), "PRACTICE MODE");
    EXPECT_FALSE(view->PlayersView[1]->SpecialSlider->gameObject()->activeSelf());
    view->CLosePracticePopup();
    EXPECT_FALSE(view->PracticePopup->activeSelf());
}

// The layout changes by swapping pairs of objects, so both halves are checked: the common one must
// go off as well as the other one on.
TEST_F(GameViewTest, BattleRoyaleShowsItsOwnHeadUpLayout) {
    Start(GameType::BattleRoyale);
    EXPECT_FALSE(view->CommonHood->activeSelf());
    EXPECT_TRUE(view->BattleRoyaleHood->activeSelf());
    EXPECT_FALSE(view->CommonElements->activeSelf());
    EXPECT_TRUE(view->BattleRoyaleElements->activeSelf());
    EXPECT_FALSE(view->Player1Info->activeSelf());
    EXPECT_EQ(model->Player(0).BallsLeft(), 17);
}

// The flags count in the order strong, weak, super strong, and a later one overrides an earlier
// one: strong and weak together give "WEAK BOT".
TEST_F(GameViewTest, StrengthLabelNamesTheLastFlagThatApplies) {
    struct Case {
        bool strong, weak, super;
        std::string text;
    };
    const Case cases[] = {{false, false, false, "NORMAL BOT"},
                          {true, false, false, "STRONG BOT"},
                          {true, true, false, "WEAK BOT"},
                          {true, true, true, "SUPER STRONG BOT"}};
    for (const Case& c : cases) {
        vq::GameModel& m = Start(GameType::LocalGame);
        // Resetting the label keeps a text from the previous case from passing as the result of
        // this one.
        view->TESTBOT->SetText("NORMAL BOT");
        m.IsBotStrong = c.strong;
        m.IsBotWeak = c.weak;
        m.IsBotSuperStrong = c.super;
        view->ShowBotPower();
        EXPECT_EQ(view->TESTBOT->text(), c.text);
    }
}

TEST_F(GameViewTest, ClockText) {
    // Fractions are dropped, not rounded: 65.7 s is one minute and 5 s. The minutes get a fixed 0
    // in front instead of being padded to two digits, so 600 s reads "010:00". Times below zero
    // show as zero.
    const std::pair<float, const char*> cases[] = {{65.7f, "01:05"}, {600, "010:00"}, {9.99f, "00:09"},
                                                   {60, "01:00"},    {0, "00:00"},     {-0.01f, "00:00"}};
    Start(GameType::OneVsOne);
    for (auto [time, text] : cases) {
        view->UpdateTimer(time);
        EXPECT_EQ(view->TimerText->text(), text) << time;
    }
    // The slider takes the exact time, fraction included, unlike the text.
    view->UpdateTimer(12.5f);
    EXPECT_FLOAT_EQ(view->Timer->value(), 12.5f);
}

TEST_F(GameViewTest, DisplayEventsReachTheViewsOwnEvents) {
    Start(GameType::LocalGame);
    std::vector<std::pair<int, int>> emotes;
    std::vector<int> magics;
    view->EmoteSend.Add([&](int e, int p) { emotes.emplace_back(e, p); });
    view->SpecialMagicActivate.Add([&](int p) { magics.push_back(p); });
    // The events are raised on the player displays, not on the view, and must come through with
    // their arguments in the same order: emote 3, player 1.
    view->PlayersView[1]->EmoteSend.Invoke(3, 1);
    view->PlayersView[0]->SpecialMagicActivate.Invoke(0);
    EXPECT_EQ(emotes, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(magics, std::vector<int>{0});
}

// Table theme and ball materials ------------------------------------------------------------------------

class ThemeTest : public GameViewTest {
protected:
    // Prepares four table surfaces and the materials the loads ask for by name. Surfaces 0 to 3
    // correspond to the Bg, Road, Back and Walls keys in that order, and the checks on Surface
    // depend on it.
    ThemeTest() {
        for (int i = 0; i < 4; ++i) {
            auto* r = engine::GameObject::Create("Surface" + std::to_string(i), root->transform())
                          ->AddComponent<engine::MeshRenderer>();
            view->GameTableRenderer.emplace_back(r);
        }
        for (const char* key : {"MaterialBg", "MaterialRoad", "MaterialBack", "MaterialWalls"})
            for (int t = 0; t < 7; ++t) {
                const std::string name = key + std::to_string(t);
                // The factory copies the name because it runs at load time, after this loop
                // variable is gone.
                engine::Assets::Register<engine::Material>(name, [name] { return std::make_shared<engine::Material>(name); });
            }
        // Ids stop at 25 and start at 1, so 0 and 27 in the ball test have no material behind
        // them.
        for (int b = 1; b <= 25; ++b) {
            const std::string name = "Ball" + std::to_string(b);
            engine::Assets::Register<engine::Material>(name, [name] { return std::make_shared<engine::Material>(name); });
        }
    }
    // A surface without a material gives an empty name, so a missing one fails a comparison
    // instead of crashing.
    std::string Surface(int i) const {
        auto& m = view->GameTableRenderer[static_cast<std::size_t>(i)]->sharedMaterial();
        return m ? m->name() : "";
    }
    engine::AssetSystem& assets() { return engine::Assets::System(); }
};

TEST_F(ThemeTest, ThemeLoadsFourMaterialsAndReplacesThePreviousOnes) {
    view->LoadTheme(2, false);
    RunSeconds(0.2);
    EXPECT_EQ(Surface(0), "MaterialBg2");
    EXPECT_EQ(Surface(3), "MaterialWalls2");
    EXPECT_EQ(view->currentThemeMaterials.size(), 4u);
    EXPECT_EQ(view->UIHeaderBg->sprite(), view->UISprites[2]);
    EXPECT_EQ(Material(0), "N2") << "the holes take the theme's neutral material";

    view->LoadTheme(3, true);
    RunSeconds(0.2);
    EXPECT_EQ(Surface(1), "MaterialRoad3");
    // The live counts show the change of ownership: once theme 3 is on the table, nothing holds a
    // theme 2 material and one reference to each checked theme 3 material remains.
    EXPECT_EQ(assets().LiveCount("MaterialRoad2"), 0) << "the old theme is released";
    EXPECT_EQ(assets().LiveCount("MaterialRoad3"), 1);
}

TEST_F(ThemeTest, AFailedThemeLoadKeepsTheTableAndReleasesTheAttempt) {
    view->LoadTheme(2, false);
    RunSeconds(0.2);
    // One failing key out of four is enough to reject the whole theme. MaterialBg4 could load, but
    // it is neither shown nor kept, so the table never mixes two themes.
    assets().failingKeys = {"MaterialBack4"};
    view->LoadTheme(4, true);
    RunSeconds(0.2);
    EXPECT_EQ(Surface(0), "MaterialBg2");
    EXPECT_EQ(Surface(2), "MaterialBack2");
    EXPECT_TRUE(view->newThemeMaterials.empty());
    EXPECT_EQ(assets().LiveCount("MaterialBg4"), 0);
    EXPECT_EQ(assets().LiveCount("MaterialBg2"), 1);
}

TEST_F(ThemeTest, TheMenusThemeMaterialsServeWithoutALoad) {
    std::vector<vq::GameView::MaterialHandle> menu = {engine::Assets::LoadAssetAsync<engine::Material>("MaterialBg5"),
                                                      engine::Assets::LoadAssetAsync<engine::Material>("MaterialRoad5")};
    // The menu's own loads have to finish first, because the view uses these handles directly; no
    // time passes between LoadTheme and the checks.
    RunSeconds(0.1);
    view->GameThemeMaterials = &menu;
    view->LoadTheme(5, false);
    EXPECT_EQ(Surface(0), "MaterialBg5");
    EXPECT_EQ(Surface(1), "MaterialRoad5");
    // With two entries, surface 3 falls back to index 1, the last one.
    EXPECT_EQ(Surface(3), "MaterialRoad5") << "renderers past the list take its last entry";
    EXPECT_TRUE(view->newThemeMaterials.empty());
    // The header follows the game type in the hub at the time of the call: Battle Royale takes the
    // last sprite whatever the theme number.
    hub.gameType = GameType::BattleRoyale;
    view->LoadTheme(5, false);
    EXPECT_EQ(view->UIHeaderBg->sprite(), view->UISprites.back());
}

TEST_F(ThemeTest, RedHoleKeepsItsColourThroughAThemeChange) {
    holes[1]->SetHoleColor(true);
    view->LoadTheme(4, false);
    RunSeconds(0.1);
    EXPECT_EQ(Material(1), "Red");
    EXPECT_EQ(Material(0), "N4");
    // The neutral material had changed while the hole was red, so losing the colour must show N4
    // and not the one it had before.
    holes[1]->ResetColor();
    EXPECT_EQ(Material(1), "N4");
}

TEST_F(ThemeTest, BallMaterialsOfBothPlayers) {
    struct Case {
        int first, second;
        std::vector<std::string> loaded;
        std::vector<std::string> failing;
    };
    // Equal ids load one material, an id of 0 or one past the known balls is skipped, and a failed
    // load empties the whole result: 3 and 7 with Ball7 failing gives nothing, not Ball3 alone.
    const Case cases[] = {{3, 7, {"Ball3", "Ball7"}, {}}, {3, 3, {"Ball3"}, {}},  {0, 0, {}, {}},
                          {27, 4, {"Ball4"}, {}},          {3, 7, {}, {"Ball7"}}, {0, 12, {"Ball12"}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        hub.player1.SelectedBallId = c.first;
        hub.player2.SelectedBallId = c.second;
        assets().failingKeys = c.failing;
        bool called = false;
        std::vector<std::string> got;
        view->LoadBallsTheme([&](vq::MatchView::Materials materials) {
            called = true;
            for (auto& m : materials) got.push_back(m->name());
        });
        if (c.first == 0 && c.second == 0) {
            EXPECT_TRUE(called) << "nothing to load: at once";
        }
        // The callback writes to locals of this pass by reference, so it has to run before the
        // pass ends.
        RunSeconds(0.1);
        EXPECT_TRUE(called);
        EXPECT_EQ(got, c.loaded);
    }
}

}  // namespace
