/*
 * Plays matches against the computer opponent on a headless engine and checks when it throws,
 * where it aims, which emotes it sends and when it gives up. BotTest registers a scene that builds
 * the controller and adds the opponent, so `hub` values that shape a match are set before
 * StartBotMatch, and `bot` and the sides are used after it. Time passes in simulated frames, and
 * the tests end each ball by hand. AimTest samples directions without throwing; EmoteTest routes
 * emotes through displays into `shown`. Chances are checked as shares of many tries, within a
 * margin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/ui/Canvas.h"
#include "match/bot/ComputerOpponent.h"
#include "match/controller/ControllerFixture.h"
#include "match_view/player/PlayerViewBuilder.h"

namespace {

using engine::Vector3;
using vq::GameType;

/// Fires a charged special magic as the controller's magic rules would, and ends it at the turn check.
class FakeMagics : public vq::MatchMagics {
public:
    // Every request is counted, also one that is refused because the side's special magic is not
    // charged. Only a charged one raises the controller's flag, which the opponent then has to
    // wait out.
    void OnActivateSpecialMagicClick(int id) override {
        ++requests;
        if (c && c->gameModel->Player(id).IsSpecialMagicActive) c->isSpecialMagicActive = true;
    }
    void DisableSpecialMagic() override {
        if (c) c->isSpecialMagicActive = false;
    }
    // Null until the scene is built; until then a request is counted and changes nothing else.
    vq::GameController* c = nullptr;
    int requests = 0;
};

class BotTest : public matchtest::ControllerTest {
protected:
    BotTest() : BotTest(Seeded()) {}
    explicit BotTest(engine::EngineOptions options) : ControllerTest(std::move(options)) {
        hub.player1.TournamentData.IsFirstMove = false;  // the computer opens a tournament match
        // The scene function runs on every load, so a test that starts several matches gets a new
        // opponent each time and `bot` and `magics.c` follow the newest one. Pointers kept from an
        // earlier match must not be used after a load.
        engine::SceneManager::RegisterScene("BotMatch", [this] {
            Build();
            magics.c = c;
            // The fake is in place before the opponent is added, so the opponent never meets a
            // controller without it.
            c->magics = &magics;
            bot = vq::AddComputerOpponent(*c);
        });
    }

    // The game type goes into the hub before the load, because the match is built from it. The
    // single frame lets the match start, so callers can check at once whose turn it is.
    void StartBotMatch(GameType type) {
        hub.gameType = type;
        eng.LoadSceneNow("BotMatch");
        eng.Step(kFrame);
    }

    // The main ball counts only while it moves; a ball in the `balls` list counts by being there.
    bool BallInPlay() const { return (c->ball && c->ball->IsMoving) || !c->balls.empty(); }

    /// Seconds until the computer's next throw leaves the start.
    double NextThrowDelay(double since) {
        // If no throw comes, the wait ends after 30 seconds and the result is at least 30, which
        // is beyond the upper bound of every caller.
        eng.RunUntil([&] { return BallInPlay(); }, 30, kFrame);
        return engine::Time::timeAsDouble() - since;
    }
    /// Ends the ball in play in a hole, which starts the next throw.
    void EndBall(int hole) {
        // Balls in the list go before the main ball, and the newest of them is taken. A failed
        // ASSERT leaves only this helper, so the calling test carries on after it.
        vq::Ball* b = c->balls.empty() ? mainBall() : c->balls.back().get();
        ASSERT_NE(b, nullptr);
        c->BallCatched(hole, b);
    }
    double Now() const { return engine::Time::timeAsDouble(); }

    /// Whether a direction is an entry of the aim table; which lists hold it.
    std::set<int> ListsHolding(Vector3 d) const {
        // The floats are compared exactly on purpose: an aimed throw carries the x and z of a
        // table entry, while a random direction would match one only by chance. The result is a
        // set because the lists of several holes can hold the same direction.
        std::set<int> out;
        for (std::size_t h = 0; h < c->winForces.size(); ++h)
            for (const Vector3& e : c->winForces[h])
                if (e.x == d.x && e.z == d.z) out.insert(static_cast<int>(h));
        return out;
    }

    FakeMagics magics;
    vq::ComputerOpponent* bot = nullptr;
};

// Think time ---------------------------------------------------------------------------------------------

TEST_F(BotTest, FirstThrowOfATurnWaitsTwoSecondsLaterOnesAQuarterToAThird) {
    // Taken before the load, so the delay includes the frame that StartBotMatch runs.
    const double t0 = Now();
    StartBotMatch(GameType::Tournament);
    ASSERT_TRUE(side(1).IsMoveTurn());
    EXPECT_NEAR(NextThrowDelay(t0), 2.0, 0.05);
    for (int i = 0; i < 5; ++i) {
        const double t = Now();
        EndBall(i % 7);
        const double delay = NextThrowDelay(t);
        EXPECT_GE(delay, 0.25 - 1e-6);
        // A throw is noticed only at the end of a frame, so the upper bound allows one frame more
        // than the longest think time of 0.35 s.
        EXPECT_LE(delay, 0.35 + kFrame + 1e-6);
    }
    // Six of the turn's seven balls are gone: the first throw and the five of the loop.
    EXPECT_EQ(side(1).BallsLeft(), 1);
}

TEST_F(BotTest, BlitzThinksTwoSecondsAtTwentyBallsAndAQuarterSecondAfter) {
    hub.player1.GamesPlayed = 3;  // the local player opens; its turn is cut short
    StartBotMatch(GameType::Blitz);
    RunSeconds(1.1);
    // With no balls left, the turn check takes the turn from the local player, and the computer
    // starts its own turn with all twenty balls.
    side(0).SetBallsLeft(0);
    c->StartCheckTurn(0);
    eng.RunUntil([&] { return side(1).IsMoveTurn(); }, 5, kFrame);
    const double t0 = Now();
    ASSERT_EQ(side(1).BallsLeft(), 20);
    EXPECT_NEAR(NextThrowDelay(t0), 2.0, 0.05);
    for (int i = 0; i < 3; ++i) {
        const double t = Now();
        EndBall(3);
        // Blitz has one fixed delay, so the margin on both sides is a single frame, unlike the
        // range of 0.25 to 0.35 s in a tournament.
        EXPECT_NEAR(NextThrowDelay(t), 0.25, kFrame + 1e-6);
    }
}

TEST_F(BotTest, ChargedSpecialMagicFiresFirstAndTheThrowWaitsForIt) {
    struct Case {
        int specialId;
        double wait;
    };
    // The wait for the magic comes on top of the two seconds of a first throw: 2.0 + 2.0 = 4.0 s
    // for id 1 and 2.0 + 3.75 = 5.75 s for id 8.
    for (const Case k : {Case{1, 2.0}, Case{8, 3.75}}) {
        SCOPED_TRACE(k.specialId);
        StartBotMatch(GameType::Tournament);
        side(1).Player->SpecialMagicId = k.specialId;
        side(1).Player->SpecialMagicLimit = 150;
        // Points equal to the limit charge the magic. This happens one frame into the match, well
        // inside the two seconds of think time, so the magic is ready before the throw is due.
        side(1).SetSpecialPoints(150);
        ASSERT_TRUE(side(1).IsSpecialMagicActive);
        const double t0 = Now();
        EXPECT_NEAR(NextThrowDelay(t0), 2.0 + k.wait, 0.05);
        EXPECT_GE(magics.requests, 1);
    }
}

TEST_F(BotTest, AnAttackInForceDelaysTheThrowByTheAttacksKind) {
    struct Case {
        int attackId;
        double wait;
    };
    // The wait depends on the local player's attack id, which is set in the hub before the match
    // starts. For id 2 the next throw is due between 0.25 + 2.0 = 2.25 s and 0.35 + 2.0 = 2.35 s,
    // plus a frame.
    for (const Case k : {Case{4, 3.5}, Case{13, 3.5}, Case{2, 2.0}}) {
        SCOPED_TRACE(k.attackId);
        hub.player1.AttackMagicId = k.attackId;
        StartBotMatch(GameType::Tournament);
        // The first throw has to be out already, because its longer think time would not fit the
        // bounds below.
        eng.RunUntil([&] { return BallInPlay(); }, 5, kFrame);
        const int requestsBefore = magics.requests;
        c->isAttackMagicActive = true;
        const double t = Now();
        EndBall(2);
        const double delay = NextThrowDelay(t);
        EXPECT_GE(delay, 0.25 + k.wait - 1e-6);
        EXPECT_LE(delay, 0.35 + k.wait + kFrame + 1e-6);
        EXPECT_EQ(magics.requests, requestsBefore) << "no special magic under an attack";
    }
}

TEST_F(BotTest, NoThrowAfterTheTurnOrTheClockIsOver) {
    StartBotMatch(GameType::Tournament);
    // One second is half the think time of a first throw, so the throw is still pending when the
    // clock stops. Two more seconds carry the match past the moment it was due.
    RunSeconds(1);
    c->isTimerEnabled = false;
    RunSeconds(2);
    EXPECT_FALSE(BallInPlay());
    EXPECT_EQ(side(1).BallsLeft(), 7);
}

// Aim by strength ----------------------------------------------------------------------------------------

struct AimStats {
    int aimed = 0;
    std::map<int, int> byList;  // directions held only by one list
    std::set<int> lists;        // every list that held an aimed direction
    int corner = 0;             // directions of hole 0's or hole 2's list
    int n = 0;
    // Needs `n` above zero; Sample fills it in before anything is counted.
    double Share() const { return static_cast<double>(aimed) / n; }
};

class AimTest : public BotTest {
protected:
    // Asks for directions for side 1 without throwing, so the match does not move on between
    // samples. The bounds on y, z and x hold for random directions as well as aimed ones.
    AimStats Sample(int n) {
        AimStats s;
        s.n = n;
        for (int i = 0; i < n; ++i) {
            const Vector3 d = bot->ChooseDirection(1);
            EXPECT_EQ(d.y, 0);
            EXPECT_GE(d.z, 0.73f);
            EXPECT_LE(std::abs(d.x), 0.3f + 1e-6f);
            const std::set<int> lists = ListsHolding(d);
            // A direction that no list holds was a random throw; it counts in `n` alone and so
            // lowers the share.
            if (lists.empty()) continue;
            ++s.aimed;
            s.lists.insert(lists.begin(), lists.end());
            if (lists.count(0) || lists.count(2)) ++s.corner;
            // Only a direction held by a single list proves which hole was meant. One held by
            // lists 0 and 1 adds both to `lists` and nothing to `byList`.
            if (lists.size() == 1) ++s.byList[*lists.begin()];
        }
        return s;
    }
    // Sets all three flags on each call, so none is left over from the start of the match or an
    // earlier call.
    void Strength(bool strong, bool superStrong, bool weak) {
        model().IsBotStrong = strong;
        model().IsBotSuperStrong = superStrong;
        model().IsBotWeak = weak;
    }
};

TEST_F(AimTest, StrongAimsEightyFivePercentAtTheNearHolesThatAreNotNegative) {
    StartBotMatch(GameType::Tournament);
    Strength(true, false, false);
    holes[1]->IsNegative = true;
    AimStats s = Sample(3000);
    // With 3000 samples the share varies by roughly 0.0065 around 0.85, so a margin of 0.03 lets
    // chance pass and still catches a changed probability.
    EXPECT_NEAR(s.Share(), 0.85, 0.03);
    EXPECT_EQ(s.byList.count(1), 0u) << "the negative hole is never a target";
    // Stricter than the check above: no aimed direction may lie in hole 1's list at all, not even
    // one shared with another hole.
    EXPECT_EQ(s.lists.count(1), 0u);
    EXPECT_EQ(s.byList.count(5) + s.byList.count(6), 0u) << "holes 5 and 6 are never targets";
    for (int h : {0, 2, 3, 4}) EXPECT_GT(s.byList[h], 0) << h;
}

TEST_F(AimTest, SuperStrongAlwaysAimsAndHalfOfItsThrowsGoToHoles0Or2) {
    StartBotMatch(GameType::Tournament);
    Strength(false, true, false);
    AimStats s = Sample(3000);
    EXPECT_EQ(s.aimed, s.n);
    // The expected share is 0.51 + 0.196 = 0.706, so anything from about 0.676 to 0.736 passes.
    const double corner = static_cast<double>(s.corner) / s.n;
    // 51 % at 0 or 2, and two in five of the rest.
    EXPECT_NEAR(corner, 0.51 + 0.49 * 0.4, 0.03);
}

TEST_F(AimTest, StrongShadowsSuperStrongWhenBothAreSet) {
    StartBotMatch(GameType::Tournament);
    Strength(true, true, false);
    // Super strong alone would give a share of 1.0, so 0.85 shows that the strong flag is looked
    // at first.
    EXPECT_NEAR(Sample(2000).Share(), 0.85, 0.03);
}

TEST_F(AimTest, WeakAimsAThirdOfTheTimeAtItsHolesWhileBelowItsPace) {
    StartBotMatch(GameType::Tournament);
    Strength(false, false, true);
    model().WeakBotTotalScoreLimit = 800;  // round 1: aims while its score + 30 stays below 200
    // 100 + 30 = 130 is below 200, so the computer still aims.
    side(1).SetScore(100);
    AimStats below = Sample(3000);
    EXPECT_NEAR(below.Share(), 1.0 / 3, 0.03);
    EXPECT_EQ(below.lists.count(2), 0u);
    // Only directions held by list 0 alone are ruled out. Hole 0 may still turn up in `lists`,
    // since a target's direction can be shared with it.
    EXPECT_EQ(below.byList.count(0), 0u) << "hole 0's own directions are never chosen";
    for (int h : {1, 3, 4}) EXPECT_GT(below.byList[h], 0) << h;

    struct Case {
        int score, round, limit;
    };
    // Each case sits at the pace or past it: 170 + 30 reaches 200 exactly, 800 in round 4 already
    // equals the whole limit, and with a limit of 0 even a score of 0 is too high.
    for (const Case k : {Case{170, 1, 800}, Case{800, 4, 800}, Case{0, 1, 0}}) {
        SCOPED_TRACE(k.score);
        side(1).SetScore(k.score);
        model().SetRound(k.round);
        model().WeakBotTotalScoreLimit = k.limit;
        EXPECT_EQ(Sample(500).aimed, 0) << "at or past its pace only random throws";
    }
}

TEST_F(AimTest, NormalAimsHalfOfItsThrowsAtAnyHole) {
    StartBotMatch(GameType::Tournament);
    Strength(false, false, false);
    AimStats s = Sample(3000);
    EXPECT_NEAR(s.Share(), 0.5, 0.03);
    for (int h : {0, 1, 2, 3, 4}) EXPECT_GT(s.byList[h], 0) << h;
}

TEST_F(AimTest, ASeededMatchAimsTheSameWay) {
    StartBotMatch(GameType::Tournament);
    Strength(true, false, false);
    std::vector<Vector3> first;
    // Both generators are set back before each run of 50, so the directions repeat whichever of
    // them a draw comes from. The same match serves both runs, and equality is exact.
    engine::Random::InitState(99);
    engine::CryptoRandom::SeedAll(99);
    for (int i = 0; i < 50; ++i) first.push_back(bot->ChooseDirection(1));
    engine::Random::InitState(99);
    engine::CryptoRandom::SeedAll(99);
    for (int i = 0; i < 50; ++i) {
        const Vector3 d = bot->ChooseDirection(1);
        EXPECT_EQ(d.x, first[static_cast<std::size_t>(i)].x);
        EXPECT_EQ(d.z, first[static_cast<std::size_t>(i)].z);
    }
}

// Emotes ------------------------------------------------------------------------------------------------

class EmoteTest : public BotTest {
protected:
    EmoteTest() = default;
    explicit EmoteTest(engine::EngineOptions options) : BotTest(std::move(options)) {}
    /// Binds a display to each side and records what each shows.
    void Displays() {
        // Forty emotes with ids 0 to 39, so that each id the tests expect exists in the catalogue.
        auto catalogue = std::make_shared<vq::EmoteConfig>();
        for (int i = 0; i < 40; ++i) catalogue->Emotes.emplace_back(vq::EmoteSO::Data{.id = i, .isFree = false, .coinsPrice = 0, .emoteImg = ""});
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        for (int i = 0; i < 2; ++i) {
            vq::PlayerView* d = vq::BuildPlayerView(canvas->rectTransform(), i, {&hub, catalogue});
            d->ApplyModel(&side(i));
            // Every emote a display sends ends up in `shown`, the computer's as well as the
            // player's, and then goes to the opponent. A click on display 0 can therefore bring a
            // reply on display 1.
            d->EmoteSend.Add([this, i](int e, int p) {
                shown.push_back({i, e});
                EXPECT_EQ(p, i);
                bot->OnEmoteSend(e, p);  // as the match view passes it on to the controller
            });
            // The index in `displays` is the side, so the list must be empty when Displays is
            // called for a new match; otherwise old displays would answer for the new sides.
            displays.push_back(d);
        }
        // The match view shows the computer's emotes on these displays.
        view.emotesCount = [this] { return displays.front()->GetEmotesCount(); };
        // The computer's emote takes the same way as a click, so `shown` records what a display
        // really sent. A side without a display is ignored.
        view.showEmote = [this](int side, int emoteId) {
            if (side >= 0 && side < static_cast<int>(displays.size())) displays[static_cast<std::size_t>(side)]->OnEmoteClick(emoteId);
        };
    }
    /// The spontaneous emotes of a new tournament match in 40 tries, with budget to spare.
    std::vector<std::pair<int, int>> EmotesOfAMatch() {
        shown.clear();
        displays.clear();
        StartBotMatch(GameType::Tournament);
        Displays();
        // Far more than 40 tries can spend, so the draws alone decide which emotes appear.
        side(1).EmotionsLeftTotal = side(1).EmotionsLeftInRound = 1000;
        for (int i = 0; i < 40; ++i) {
            bot->SendBotEmote();
            FreeDisplays();
        }
        return shown;
    }
    /// Lets every display take the next emote at once.
    void FreeDisplays() {
        // A display takes no further emote while this flag is set. Clearing it by hand spares the
        // tests from waiting between tries.
        for (auto* d : displays) d->isEmoteUsed = false;
    }
    std::set<int> ShownIds() const {
        std::set<int> out;
        for (auto [s, e] : shown) out.insert(e);
        return out;
    }

    std::vector<vq::PlayerView*> displays;
    std::vector<std::pair<int, int>> shown;  // (display, emote)
};

TEST_F(EmoteTest, SpontaneousEmotesSpendTheBudget) {
    StartBotMatch(GameType::Tournament);
    Displays();
    side(1).EmotionsLeftTotal = 3;
    side(1).EmotionsLeftInRound = 2;
    // Sixty tries are plenty to use up a small budget, so the count is set by the budget and not
    // by luck.
    for (int i = 0; i < 60; ++i) {
        bot->SendBotEmote();
        FreeDisplays();
    }
    EXPECT_EQ(shown.size(), 2u) << "two a round";
    EXPECT_EQ(side(1).EmotionsLeftInRound, 0);
    EXPECT_EQ(side(1).EmotionsLeftTotal, 1);
    for (auto [display, emote] : shown) {
        EXPECT_EQ(display, 1);
        EXPECT_LT(emote, 40);
    }
    // Refills the round's budget but not the match's, which stands at 1. `shown` is not cleared,
    // so one more emote makes three in all.
    side(1).EmotionsLeftInRound = 2;
    for (int i = 0; i < 60; ++i) {
        bot->SendBotEmote();
        FreeDisplays();
    }
    EXPECT_EQ(shown.size(), 3u) << "the match's budget runs out";
    EXPECT_EQ(side(1).EmotionsLeftTotal, 0);
}

/// A run without a seed.
class UnseededEmoteTest : public EmoteTest {
protected:
    UnseededEmoteTest() : EmoteTest(engine::EngineOptions{}) {}
};

TEST_F(EmoteTest, ASeededRunReplaysItsEmotes) {
    const auto first = EmotesOfAMatch();
    // Without this, two empty lists would count as a replay. The second match runs in the same
    // engine with no reseeding here, so it must not depend on what the first one drew.
    ASSERT_GT(first.size(), 5u);
    EXPECT_EQ(EmotesOfAMatch(), first);
}

TEST_F(UnseededEmoteTest, AnUnseededRunDrawsItsEmotesFromTheEnginesByteSource) {
    ASSERT_FALSE(eng.seed());
    // The byte source stands in for the system's: the same bytes make the same emotes, others make others.
    engine::CryptoRandom::SeedAll(7);
    const auto first = EmotesOfAMatch();
    engine::CryptoRandom::SeedAll(7);
    const auto again = EmotesOfAMatch();
    engine::CryptoRandom::SeedAll(8);
    const auto other = EmotesOfAMatch();
    // Set back before the ASSERT below, because a failed ASSERT returns at once and would leave
    // the seeded source to later tests.
    engine::CryptoRandom::SetFactory({});
    ASSERT_GT(first.size(), 5u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(EmoteTest, NoSpontaneousEmoteInACasualMatch) {
    hub.player1.GamesPlayed = 3;
    StartBotMatch(GameType::OneVsOneCasual);
    Displays();
    side(1).EmotionsLeftTotal = 5;
    for (int i = 0; i < 40; ++i) bot->SendBotEmote();
    EXPECT_TRUE(shown.empty());
    // The untouched budget shows that nothing was tried, not merely that nothing was shown.
    EXPECT_EQ(side(1).EmotionsLeftTotal, 5);
}

TEST_F(EmoteTest, TurnReactionsByScoreTimeAndLead) {
    struct Case {
        const char* name;
        bool botMoves;
        bool priority;
        int botTurnScore, playerTurnScore;
        int botScore, playerScore;
        int round, turn;
        float timer;
        std::set<int> ids;
    };
    // An empty id set means that the state must bring no reaction. The row with 2.5 s on the clock
    // and `priority` off tests the reaction to a turn running out; the rows with `priority` on
    // test reactions to scores.
    const Case cases[] = {
        {"bot's big turn", true, true, 400, 0, 0, 0, 2, 3, 20, {8, 10, 19, 21}},
        {"bot's big turn, late check", true, false, 400, 0, 0, 0, 2, 3, 20, {}},
        {"bot leads in the last round", true, true, 100, 0, 900, 500, 4, 7, 20, {8, 17, 9, 12, 10}},
        {"player leads in the last round", true, true, 100, 0, 100, 600, 4, 7, 20, {3, 13, 14, 15}},
        {"close last round", true, true, 100, 0, 400, 500, 4, 7, 20, {}},
        {"bot's ordinary turn", true, true, 100, 0, 0, 0, 2, 3, 20, {}},
        {"player's turn ends soon", false, false, 0, 200, 0, 0, 2, 3, 2.5f, {4, 22}},
        {"player's big turn", false, true, 0, 350, 0, 0, 2, 3, 20, {3, 14, 15, 7}},
        {"player's poor turn", false, true, 0, 120, 0, 0, 2, 3, 20, {12, 6, 17, 16}},
        {"player's middling turn, bot leads late", false, true, 0, 200, 900, 500, 4, 7, 20, {8, 17, 9, 12, 10}},
        {"player's middling turn", false, true, 0, 200, 0, 0, 2, 3, 20, {}},
    };
    StartBotMatch(GameType::Tournament);
    Displays();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The state is written straight into the model and no frame runs inside the loop, so the
        // clock, scores and turn stay as the row gives them.
        const int moverId = k.botMoves ? 1 : 0;
        side(moverId).SetIsMoveTurn(true);
        side(1 - moverId).SetIsMoveTurn(false);
        side(1).ScorePerRound = k.botTurnScore;
        side(0).ScorePerRound = k.playerTurnScore;
        side(1).SetScore(k.botScore);
        side(0).SetScore(k.playerScore);
        model().SetRound(k.round);
        model().SetTurn(k.turn);
        c->timer = k.timer;
        shown.clear();
        for (int i = 0; i < 200; ++i) {
            bot->CheckBotEmote(k.priority);
            FreeDisplays();
        }
        // The sets must match both ways: no other id may appear, and each listed one must. Around
        // a hundred reactions over at most five ids make a missing one very unlikely.
        EXPECT_EQ(ShownIds(), k.ids);
        for (auto [display, emote] : shown) EXPECT_EQ(display, 1) << "always on the computer's display";
        if (!k.ids.empty()) {
            // At one in two, 200 checks give about 100 reactions; the bounds leave 40 on either
            // side for chance.
            EXPECT_GT(shown.size(), 60u) << "about half the checks react";
            EXPECT_LT(shown.size(), 140u);
        }
    }
}

TEST_F(EmoteTest, RepliesToThePlayersEmoteAfterTwoAndAHalfToFourAndAHalfSeconds) {
    StartBotMatch(GameType::Tournament);
    Displays();
    model().IsGameFinished = true;  // the match stands still: no throws, clock or turn reactions
    int replies = 0;
    std::set<int> ids;
    for (int i = 0; i < 40; ++i) {
        shown.clear();
        FreeDisplays();
        const double t = Now();
        // The player's own emote is the first entry in `shown`, so a size of 1 means no reply yet,
        // and a reply is entry 1.
        displays[0]->OnEmoteClick(0);
        RunSeconds(2.45);
        ASSERT_EQ(shown.size(), 1u) << "nothing before 2.5 s";
        // 2.45 + 2.2 = 4.65 s, just past the longest reply delay. A try without a reply is no
        // failure; it is only left out of the count.
        eng.RunUntil([&] { return shown.size() > 1; }, 2.2, kFrame);
        if (shown.size() > 1) {
            ++replies;
            const double delay = Now() - t;
            EXPECT_GE(delay, 2.5);
            EXPECT_LE(delay, 4.5 + 2 * kFrame);
            EXPECT_EQ(shown[1].first, 1);
            ids.insert(shown[1].second);
        }
        // Much longer than any reply delay, so a late reply cannot be counted for the next try.
        RunSeconds(13);
    }
    EXPECT_GT(replies, 10);
    EXPECT_LT(replies, 30);
    // Too few replies come to demand every id, so each one seen only has to be among those
    // allowed.
    for (int id : ids) EXPECT_TRUE(std::set<int>({1, 18, 16, 17, 20}).count(id)) << id;
}

TEST_F(EmoteTest, NoReplyToAnEmoteWithoutAReplyRowOrFromTheComputer) {
    StartBotMatch(GameType::Tournament);
    Displays();
    for (int i = 0; i < 20; ++i) bot->OnEmoteSend(5, 0);
    // Emote 0 does get replies when the player sends it, as the test above shows, so the silence
    // here comes from the sender being side 1.
    for (int i = 0; i < 20; ++i) bot->OnEmoteSend(0, 1);
    RunSeconds(6);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(vq::ComputerOpponent::ReplyIds(7).empty());
    EXPECT_EQ(vq::ComputerOpponent::ReplyIds(21), (std::vector<int>{12, 13, 15, 9, 23, 28, 29, 32}));
}

TEST_F(EmoteTest, FriendGameSendsTheLocalPlayersEmoteToTheFriend) {
    hub.friendOpponentId = 1;
    StartBotMatch(GameType::FriendGame);
    // Drops whatever the start of the match sent, so that only the emotes are counted.
    services.messages.clear();
    bot->OnEmoteSend(12, 0);
    bot->OnEmoteSend(3, 1);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].value("name", ""), "emote");
    EXPECT_EQ(services.messages[0].value("emoteId", -1), 12);
    EXPECT_EQ(services.messages[0].value("playerId", -1), 1);
}

TEST_F(EmoteTest, NoComputerEmotesOutsideItsGameTypes) {
    for (GameType type : {GameType::LocalGame, GameType::BattleRoyale}) {
        SCOPED_TRACE(static_cast<int>(type));
        StartBotMatch(type);
        Displays();
        // With budget on both sides, silence can come only from the game type.
        for (auto* s : {&side(0), &side(1)}) s->EmotionsLeftTotal = s->EmotionsLeftInRound = 5;
        for (int i = 0; i < 30; ++i) {
            bot->SendBotEmote();
            bot->CheckBotEmote(true);
            bot->OnEmoteSend(0, 0);
        }
        RunSeconds(6);
        EXPECT_TRUE(shown.empty());
        // The hooks go together with the displays: `emotesCount` reads the first display and must
        // not be called on an empty list while the next match loads.
        displays.clear();
        view.emotesCount = nullptr;
        view.showEmote = nullptr;
    }
}

// Giving up ----------------------------------------------------------------------------------------------

TEST_F(BotTest, GivesUpAtMostOncePerMatchWithASixPercentChance) {
    StartBotMatch(GameType::Tournament);
    model().IsGameFinished = false;
    side(1).SetScore(100);
    side(0).SetScore(700);
    bot->CheckBotSurrender();
    EXPECT_TRUE(c->isSurrenderChecked);
    // The first roll may have ended the match. Clearing the result but not `isSurrenderChecked`
    // shows that the 200 further calls do not roll again.
    model().IsGameFinished = false;
    for (int i = 0; i < 200; ++i) bot->CheckBotSurrender();
    EXPECT_FALSE(model().IsGameFinished) << "one roll per match";

    int surrendered = 0;
    const int trials = 1500;
    for (int i = 0; i < trials; ++i) {
        // Clearing the flag, the finished state and both wins makes each trial a first roll. The
        // computer trails by 700 - 100 = 600, just enough to roll.
        c->isSurrenderChecked = false;
        model().IsGameFinished = false;
        side(0).IsWin = side(1).IsWin = false;
        bot->CheckBotSurrender();
        if (model().IsGameFinished) {
            ++surrendered;
            EXPECT_TRUE(side(0).IsWin);
            EXPECT_FALSE(side(1).IsWin);
        }
    }
    // Six percent of 1500 is 90 surrenders; the margin accepts about 60 to 120.
    EXPECT_NEAR(static_cast<double>(surrendered) / trials, 0.06, 0.02);
    Frames(1);
    EXPECT_GT(view.surrenderNotices, 0) << "the result starts with the surrender notice";
}

TEST_F(BotTest, OnlyAMoverTrailingBy600OrMoreGivesUp) {
    StartBotMatch(GameType::Tournament);
    ASSERT_TRUE(side(1).IsMoveTurn());
    side(0).SetScore(599);
    // One point short of 600. If the roll were made anyway, 300 tries at six percent would give
    // about eighteen surrenders, so none is no accident.
    for (int i = 0; i < 300; ++i) {
        c->isSurrenderChecked = false;
        bot->CheckBotSurrender();
    }
    EXPECT_FALSE(model().IsGameFinished);
}

// Computer against computer -----------------------------------------------------------------------------

TEST_F(BotTest, PlayingBothSidesTheComputerThrowsForTheLocalSideToo) {
    hub.player1.GamesPlayed = 3;  // side 0 opens
    // A scene of its own, because both sides must be handed to the computer before the first frame
    // decides who throws. The strengths are indexed by side.
    engine::SceneManager::RegisterScene("BothSides", [this] {
        Build();
        bot = vq::AddComputerOpponent(*c);
        bot->PlaysBothSides = true;
        bot->SideStrengths = {vq::ComputerOpponent::SideStrength{vq::ComputerOpponent::Strength::Strong, 0},
                              vq::ComputerOpponent::SideStrength{vq::ComputerOpponent::Strength::Weak, 400}};
    });
    hub.gameType = GameType::OneVsOne;
    eng.LoadSceneNow("BothSides");
    const double t0 = Now();
    eng.Step(kFrame);
    ASSERT_TRUE(side(0).IsMoveTurn());
    EXPECT_TRUE(side(0).IsBot());
    EXPECT_NEAR(NextThrowDelay(t0), 2.0, 0.05) << "side 0's first throw";
    EXPECT_EQ(bot->StrengthOf(0).strength, vq::ComputerOpponent::Strength::Strong);
    EXPECT_EQ(bot->StrengthOf(1).weakLimit, 400);

    std::map<int, int> throwsBySide;
    // The condition also drives the match: each frame that finds a ball in play counts it and ends
    // it, until the fourth round is over.
    const bool finished = eng.RunUntil(
        [&] {
            if (model().IsGameFinished) return true;
            if (!BallInPlay()) return false;
            // Read before the ball ends, since ending it can pass the turn to the other side.
            const int mover = model().PlayerTurnId();
            ++throwsBySide[mover];
            // Side 0's balls always end in hole 1 and side 1's in hole 4, so the winner does not
            // depend on how well either side aims.
            EndBall(mover == 0 ? 1 : 4);
            return model().IsGameFinished;
        },
        2000, kFrame);
    ASSERT_TRUE(finished);
    RunSeconds(1);
    EXPECT_EQ(throwsBySide[0], 28) << "seven throws a turn, four rounds";
    EXPECT_EQ(throwsBySide[1], 28);
    EXPECT_TRUE(side(0).IsWin);
    EXPECT_EQ(view.results, 1);
}

TEST_F(AimTest, ASidesOwnStrengthReplacesTheMatchsFlags) {
    StartBotMatch(GameType::Tournament);
    Strength(false, false, true);
    model().WeakBotTotalScoreLimit = 0;
    // The baseline: a weak computer with a limit of 0 never aims. The 300 of 300 below can then
    // come only from the side's own strength, as the match's flags stay the same.
    EXPECT_EQ(Sample(300).aimed, 0);
    bot->SideStrengths[1] = vq::ComputerOpponent::SideStrength{vq::ComputerOpponent::Strength::SuperStrong, 0};
    EXPECT_EQ(Sample(300).aimed, 300);
}

}  // namespace
