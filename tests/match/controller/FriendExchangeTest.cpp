// The friend match's exchange inside the match: what each device sends and when, and what each message of the
// friend's device does here: taken, or dropped with one log line while the match goes on.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "ControllerFixture.h"
#include "engine/core/Debug.h"
#include "match/controller/modes/FriendMode.h"
#include "services/realtime/SpawnDropMessage.h"

namespace {

using vq::GameType;

class RecordingMagics : public vq::MatchMagics {
public:
    void OnMagicActivate(const vq::MagicMessage& m) override { received.push_back(m.x.size()); }
    std::vector<std::size_t> received;
};

class FriendExchangeTest : public matchtest::ControllerTest {
protected:
    FriendExchangeTest() {
        view.emotesCount = [] { return 20; };
        view.showEmote = [this](int side, int emote) { emotes.push_back({side, emote}); };
    }

    /// A friend match on this device as the host (`host`) or the guest, past the intro.
    void Begin(bool host) {
        hub.friendOpponentId = host ? 1 : 0;
        services.opponentReady = true;
        StartMatch(GameType::FriendGame);
        c->magics = &magics;
        RunSeconds(1.2);
    }
    vq::FriendMessages& in() { return services.Friend(); }
    vq::FriendMode& mode() { return dynamic_cast<vq::FriendMode&>(*c->mode); }
    /// The friend's turn comes on this device (as after a turn change), with a full set of balls.
    void FriendsTurn() {
        model().ChangeTurnById(1);
        Frames(1);
    }
    /// On the guest: its own turn thrown with seven balls, and the seconds after it in which its totals go.
    void GuestThrowsItsTurn() {
        Begin(false);
        FriendsTurn();
        model().ChangeTurnById(0);
        Frames(1);
        services.messages.clear();
        for (int i = 0; i < 7; ++i) PlayBall(3);
        RunSeconds(10);
    }
    static vq::ShootMessage Shoot(float x, float y, float z, int id = 1) { return vq::ShootMessage(id, true, {x, y, z}); }
    bool Dropped(const std::string& kind) { return log.Contains("The friend's \"" + kind + "\" was dropped"); }

    engine::LogCapture log;
    RecordingMagics magics;
    std::vector<std::pair<int, int>> emotes;
};

// Sent ---------------------------------------------------------------------------------------------------

TEST_F(FriendExchangeTest, MessagesSentByThisDevice) {
    hub.player1.CharacterId = 6;
    Begin(true);
    ASSERT_FALSE(services.messages.empty());
    EXPECT_EQ(services.messages[0], (nlohmann::json{{"matchId", ""}, {"name", "ready"}, {"id", 6}}));

    // A throw crosses just before it leaves: the thrower's side as the friend numbers it, the trail, the direction.
    c->MoveBall({0.25f, 0, 0.75f}, true);
    const nlohmann::json& shot = services.messages.back();
    EXPECT_EQ(shot["name"], "shoot");
    EXPECT_EQ(shot["id"], 1);
    EXPECT_EQ(shot["showTrail"], true);
    EXPECT_DOUBLE_EQ(shot["x"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(shot["z"].get<double>(), 0.75);
    c->BallCatched(2, mainBall());
    for (int i = 0; i < 6; ++i) PlayBall(6);
    const std::size_t before = services.messages.size();
    RunSeconds(3.9);
    EXPECT_EQ(services.messages.size(), before) << "nothing crosses in the 4 s after the turn's last ball";
    RunSeconds(1);
    EXPECT_EQ(services.messages.size(), before) << "the host waits for the friend's totals of the turn";
    in().Score(vq::ScoreMessage(0, 0, 0));
    RunSeconds(0.2);
    ASSERT_EQ(services.messages.size(), before + 2);
    EXPECT_EQ(services.messages[before],
              (nlohmann::json{{"matchId", ""}, {"name", "score"}, {"score", 160}, {"specialScore", side(0).SpecialPoints()},
                              {"attackScore", side(0).AttackPoints()}}));
    EXPECT_EQ(services.messages[before + 1], (nlohmann::json{{"matchId", ""}, {"name", "changeTurn"}, {"id", 0}}));

    // Giving up: the button, a loss of focus and quitting each send "surrender".
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    const Case ways[] = {
        {"button", [this] { c->OnSurrenderBtnClick(); }},
        {"focus", [this] { hub.focusChanged.Invoke(true); }},
        {"quit", [this] { c->OnApplicationQuit(); }},
    };
    for (const Case& k : ways) {
        Begin(false);
        services.messages.clear();
        k.leave();
        ASSERT_FALSE(services.messages.empty()) << k.how;
        EXPECT_EQ(services.messages.back(), (nlohmann::json{{"matchId", ""}, {"name", "surrender"}})) << k.how;
        Frames(1);  // the menu loads
    }

    // The answer to the rematch question, which the menu reads back from the real-time client.
    for (bool answer : {true, false}) {
        Begin(true);
        model().IsGameFinished = true;
        c->OnRematchBtnClick(answer);
        EXPECT_EQ(services.messages.back(), (nlohmann::json{{"matchId", ""}, {"name", "rematch"}, {"rematch", answer}}));
        EXPECT_EQ(services.isRematch, answer);
        Frames(1);
    }
}

TEST_F(FriendExchangeTest, TheGuestSendsItsTotalsButNeverATurnChange) {
    GuestThrowsItsTurn();
    std::vector<std::string> expected(7, "shoot");
    expected.push_back("score");
    EXPECT_EQ(services.MessageNames(), expected);
}

TEST_F(FriendExchangeTest, AGuestWhoseHostFallsSilentAfterItsTotalsWinsAsAfterASurrender) {
    // The guest's turn ends and its totals go; the host's game is gone (no "surrender" ever came).
    GuestThrowsItsTurn();
    ASSERT_EQ(services.MessageNames().back(), "score");
    log.Clear();
    RunSeconds(vq::FriendMode::HostTurnChangeWaitSeconds - 8);
    EXPECT_FALSE(model().IsGameFinished) << "the host may still be deciding";
    RunSeconds(3);
    EXPECT_TRUE(model().IsGameFinished);
    EXPECT_TRUE(side(0).IsWin);
    EXPECT_EQ(view.surrenderNotices, 1);
    EXPECT_TRUE(log.Contains("No turn change came from the host"));

    // The host's turn change in time keeps the match going.
    GuestThrowsItsTurn();
    RunSeconds(10);
    in().ChangeTurn(vq::ChangeTurnMessage(1));
    RunSeconds(15);
    EXPECT_FALSE(model().IsGameFinished);
    EXPECT_FALSE(side(0).IsWin);
}

// Received -----------------------------------------------------------------------------------------------

TEST_F(FriendExchangeTest, ReadyStartsTheIntroOnceBothAreKnown) {
    hub.friendOpponentId = 1;
    services.opponentReady = false;
    StartMatch(GameType::FriendGame);
    RunSeconds(3);
    EXPECT_TRUE(c->isWaitState) << "the intro waits for the friend";
    EXPECT_EQ(view.applied, 0);
    in().Ready(vq::ReadyMessage(3));
    in().Ready(vq::ReadyMessage(3));  // a second one starts nothing more
    RunSeconds(1.2);
    EXPECT_FALSE(c->isWaitState);
    EXPECT_EQ(view.applied, 1);
    EXPECT_EQ(services.opponentReadyClears, 1) << "the match took the friend's ready";
}

TEST_F(FriendExchangeTest, AReadyLostOnItsWayGoesAgain) {
    auto readies = [this] {
        int n = 0;
        for (const std::string& name : services.MessageNames()) n += name == "ready";
        return n;
    };
    // The friend's game was not in the room yet: this side repeats its "ready" until the friend's comes.
    hub.friendOpponentId = 0;
    services.opponentReady = false;
    StartMatch(GameType::FriendGame);
    EXPECT_EQ(readies(), 1);
    RunSeconds(3.05);
    EXPECT_EQ(readies(), 4);
    in().Ready(vq::ReadyMessage(2));
    RunSeconds(3);
    EXPECT_EQ(readies(), 4) << "no more once the friend's has come";
    EXPECT_FALSE(c->isWaitState);

    // The friend repeats its own: this side's was lost, and is answered once.
    in().Ready(vq::ReadyMessage(2));
    in().Ready(vq::ReadyMessage(2));
    EXPECT_EQ(readies(), 5);
}

TEST_F(FriendExchangeTest, ShootLaunchesTheFriendsThrowOrIsDropped) {
    struct Case {
        const char* name;
        vq::ShootMessage message;
        bool friendsTurn;
        bool launched;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"the friend's throw", Shoot(0.1f, 0, 0.9f), true, true},
        {"straight up the lane at full length", Shoot(0, 0, 1), true, true},
        {"thrown by this side", Shoot(0.1f, 0, 0.9f, 0), true, false},
        {"wider than a throw", Shoot(1.5f, 0, 0.9f), true, false},
        {"backwards", Shoot(0, 0, -0.5f), true, false},
        {"not a number", Shoot(nan, 0, 0.9f), true, false},
        {"on this side's turn", Shoot(0.1f, 0, 0.9f), false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        log.Clear();
        Begin(true);
        if (k.friendsTurn) FriendsTurn();
        in().Shoot(k.message);
        Frames(1);
        EXPECT_EQ(mainBall()->IsMoving, k.launched);
        EXPECT_EQ(side(1).BallsLeft(), k.friendsTurn && k.launched ? 6 : 7);
        EXPECT_EQ(side(0).BallsLeft(), 7);
        EXPECT_EQ(Dropped("shoot"), !k.launched);
        if (k.launched) {
            EXPECT_EQ(mainBall()->PlayerId, 1);
            EXPECT_NEAR(c->direction.x, k.message.x, 1e-6f);
        }
    }
}

TEST_F(FriendExchangeTest, AThrowWaitsForTheBallInPlayAndALateOneStopsTheTurnsEnd) {
    Begin(true);
    FriendsTurn();
    in().Shoot(Shoot(0, 0, 1));
    in().Shoot(Shoot(0.1f, 0, 1));  // here before the first ball has ended
    Frames(2);
    EXPECT_EQ(side(1).BallsLeft(), 6);
    EXPECT_EQ(mode().QueuedThrows(), 1u);
    c->BallCatched(4, mainBall());
    Frames(2);
    EXPECT_TRUE(mainBall()->IsMoving);
    EXPECT_NEAR(c->direction.x, 0.1f, 1e-6f);
    EXPECT_EQ(side(1).BallsLeft(), 5);
    EXPECT_EQ(mode().QueuedThrows(), 0u);

    // The clock ran out here while the friend still threw: the turn's end waits for that ball.
    c->BallCatched(4, mainBall());
    c->isTimerEnabled = false;
    c->StartCheckTurn(0);
    RunSeconds(1);
    in().Shoot(Shoot(0, 0, 1));
    Frames(2);
    EXPECT_TRUE(mainBall()->IsMoving);
    RunSeconds(6);
    EXPECT_EQ(model().PlayerTurnId(), 1) << "the stopped turn check passed no turn";
    c->BallCatched(4, mainBall());
    in().Score(vq::ScoreMessage(20, 0, 0));
    RunSeconds(4.8);
    EXPECT_EQ(model().PlayerTurnId(), 0);

    // Once the host told the guest that the turn is over, a throw of that turn comes too late.
    FriendsTurn();
    for (int i = 0; i < 7; ++i) {
        in().Shoot(Shoot(0, 0, 1));
        Frames(1);
        c->BallCatched(6, mainBall());
        Frames(1);
    }
    in().Score(vq::ScoreMessage(200, 0, 0));
    RunSeconds(4.2);
    ASSERT_EQ(services.MessageNames().back(), "changeTurn");
    log.Clear();
    in().Shoot(Shoot(0, 0, 1));
    Frames(2);
    EXPECT_FALSE(mainBall()->IsMoving);
    EXPECT_TRUE(Dropped("shoot"));
}

TEST_F(FriendExchangeTest, ScoreSetsTheFriendsTotals) {
    Begin(true);
    const int limit = side(1).Player->SpecialMagicLimit;
    in().Score(vq::ScoreMessage(340, limit, 4));
    EXPECT_EQ(side(1).Score(), 340);
    EXPECT_EQ(side(1).SpecialPoints(), limit);
    EXPECT_EQ(side(1).AttackPoints(), 4);
    EXPECT_TRUE(side(1).IsSpecialMagicActive) << "a full charge shows the friend's magic ready";
    for (auto bad : {vq::ScoreMessage(-1, 0, 0), vq::ScoreMessage(10, -5, 0), vq::ScoreMessage(10, 0, -5)}) {
        log.Clear();
        in().Score(bad);
        EXPECT_TRUE(Dropped("score"));
        EXPECT_EQ(side(1).Score(), 340);
    }
}

TEST_F(FriendExchangeTest, OnlyTheHostsTurnChangeMovesTheGuest) {
    Begin(false);
    EXPECT_EQ(model().PlayerTurnId(), 1) << "the host opens";
    c->isTimerEnabled = false;
    c->StartCheckTurn(0);
    RunSeconds(30);
    EXPECT_EQ(model().PlayerTurnId(), 1) << "the guest never passes the turn itself";
    in().ChangeTurn(vq::ChangeTurnMessage(0));
    RunSeconds(0.6);
    EXPECT_EQ(model().PlayerTurnId(), 0);
    EXPECT_EQ(side(0).BallsLeft(), 7);

    Begin(true);
    in().ChangeTurn(vq::ChangeTurnMessage(0));
    RunSeconds(1);
    EXPECT_TRUE(Dropped("changeTurn"));
    EXPECT_EQ(model().PlayerTurnId(), 0);
    EXPECT_FALSE(c->changeTurn);
}

TEST_F(FriendExchangeTest, EachSideCountsOnTheThrowersOwnTotals) {
    // This device replays the friend's throws with its own physics, which may end them elsewhere: the totals the
    // friend sends hold, however the message and the replay's last ball interleave.
    auto friendThrows = [this](int balls, const std::function<void(int)>& between) {
        for (int i = 0; i < balls; ++i) {
            in().Shoot(Shoot(0, 0, 1));
            Frames(1);
            between(i);
            c->BallCatched(6, mainBall());
            Frames(1);
        }
    };
    const vq::ScoreMessage friendCount(400, 0, 0);

    // The host in the match's last turn, the friend's: it decides on the friend's totals, sent late or early.
    for (bool late : {true, false}) {
        SCOPED_TRACE(late ? "the totals come after the replay's end" : "the totals come before the replay's end");
        Begin(true);
        model().SetRound(4);
        side(0).SetScore(300);
        FriendsTurn();
        services.messages.clear();
        friendThrows(7, [&](int i) {
            if (!late && i == 6) in().Score(friendCount);
        });
        ASSERT_NE(side(1).Score(), friendCount.score) << "the replay should count apart from the friend";
        if (late) {
            RunSeconds(6);
            EXPECT_FALSE(model().IsGameFinished) << "the host waits for the friend's totals";
            EXPECT_TRUE(services.MessageNames().empty());
            in().Score(friendCount);
        }
        RunSeconds(late ? 1 : 5);
        EXPECT_TRUE(model().IsGameFinished);
        EXPECT_EQ(side(1).Score(), friendCount.score);
        EXPECT_TRUE(side(1).IsWin);
        EXPECT_FALSE(side(0).IsWin);
        EXPECT_EQ(services.MessageNames(), (std::vector<std::string>{"score", "changeTurn"}));
    }

    // No totals come at all (the friend's game is gone): the turn passes on this device's count, once.
    Begin(true);
    FriendsTurn();
    services.messages.clear();
    log.Clear();
    friendThrows(7, [](int) {});
    RunSeconds(4 + vq::FriendMode::FriendTotalsWaitSeconds - 1);
    EXPECT_TRUE(services.MessageNames().empty());
    RunSeconds(2);
    EXPECT_EQ(services.MessageNames(), (std::vector<std::string>{"score", "changeTurn"}));
    EXPECT_TRUE(log.Contains("No totals came from the friend"));
    EXPECT_EQ(model().PlayerTurnId(), 0);

    // The guest: the host's totals come while its replay of the host's last ball still runs; the turn change
    // that follows keeps them.
    Begin(false);
    ASSERT_EQ(model().PlayerTurnId(), 1);
    friendThrows(7, [&](int i) {
        if (i == 6) in().Score(friendCount);
    });
    in().ChangeTurn(vq::ChangeTurnMessage(0));
    RunSeconds(1);
    EXPECT_EQ(model().PlayerTurnId(), 0);
    EXPECT_EQ(side(1).Score(), friendCount.score);
}

TEST_F(FriendExchangeTest, HostOnlyMessagesAreTakenByTheGuestAlone) {
    const std::vector<bool> colours{true, false, true, false, true, false, true};
    const vq::SpawnDropMessage drop(1, 2, {0.5f, 0.2f, 4.0f});
    for (bool host : {false, true}) {
        SCOPED_TRACE(host ? "host" : "guest");
        log.Clear();
        view.roundColours.clear();
        view.restores = 0;
        drops.received.clear();
        Begin(host);
        in().SetHolesColor(vq::SetHolesColorMessage(colours));
        in().SpawnDrop(drop);
        EXPECT_EQ(view.roundColours, host ? std::vector<std::vector<bool>>{} : std::vector<std::vector<bool>>{colours});
        EXPECT_EQ(view.restores, host ? 0 : 1);
        EXPECT_EQ(drops.received, host ? std::vector<int>{} : std::vector<int>{2});
        EXPECT_EQ(Dropped("holesColor"), host);
        EXPECT_EQ(Dropped("spawnDrop"), host);
    }
}

TEST_F(FriendExchangeTest, EmotesAndMagicsOfTheFriend) {
    Begin(true);
    in().Emote(vq::EmoteMessage(5, 1));
    in().Emote(vq::EmoteMessage(20, 1));  // no such emote
    in().Emote(vq::EmoteMessage(5, 0));   // names this side
    EXPECT_EQ(emotes, (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_TRUE(Dropped("emote"));

    in().Magic(vq::MagicMessage({{0.1f, 1, 3}, {0.2f, 1, 3.5f}}));
    EXPECT_TRUE(magics.received.empty()) << "not on this side's turn";
    EXPECT_TRUE(Dropped("magic"));
    FriendsTurn();
    in().Magic(vq::MagicMessage({{0.1f, 1, 3}, {0.2f, 1, 3.5f}}));
    EXPECT_EQ(magics.received, std::vector<std::size_t>{2});
}

TEST_F(FriendExchangeTest, SurrenderWinsTheMatchOrEndsTheRematchQuestion) {
    Begin(true);
    in().Surrender();
    EXPECT_TRUE(model().IsGameFinished);
    EXPECT_TRUE(side(0).IsWin);
    EXPECT_EQ(view.surrenderNotices, 1);
    RunSeconds(3.1);
    EXPECT_EQ(view.results, 1);
    RunSeconds(5.1);
    EXPECT_EQ(services.disconnects, 1);
    Frames(2);
    EXPECT_EQ(eng.activeSceneName(), "Menu");

    // After the result: the friend has left the rematch question.
    Begin(true);
    model().IsGameFinished = true;
    services.isRematch = true;
    in().Surrender();
    in().Surrender();
    EXPECT_FALSE(services.isRematch);
    EXPECT_EQ(view.rematchLeft, 1);
    EXPECT_FALSE(side(0).IsWin);
    RunSeconds(2.9);
    EXPECT_EQ(eng.activeSceneName(), "TestMatch");
    RunSeconds(0.2);
    EXPECT_EQ(eng.activeSceneName(), "Menu");
}

TEST_F(FriendExchangeTest, RematchAnswers) {
    struct Case {
        const char* name;
        bool finished;
        bool friendAnswer;
        bool ownAnswerFirst;
        bool menu;
    };
    const Case cases[] = {
        {"the friend accepts, then this side", true, true, false, true},
        {"this side accepts, then the friend", true, true, true, true},
        {"the friend refuses", true, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        log.Clear();
        Begin(true);
        model().IsGameFinished = k.finished;
        if (k.ownAnswerFirst) c->OnRematchBtnClick(true);
        in().Rematch(vq::RematchMessage(k.friendAnswer));
        if (k.finished && k.friendAnswer && !k.ownAnswerFirst) {
            Frames(1);
            EXPECT_EQ(eng.activeSceneName(), "TestMatch") << "one answer is not enough";
            c->OnRematchBtnClick(true);
        }
        RunSeconds(k.friendAnswer ? 0.1 : 3.1);
        EXPECT_EQ(eng.activeSceneName() == "Menu", k.menu);
        if (!k.friendAnswer) {
            EXPECT_EQ(view.rematchLeft, 1);
        }
        view.rematchLeft = 0;
    }
}

TEST_F(FriendExchangeTest, AnAnswerBeforeThisSidesResultWaitsForIt) {
    // The friend's device may reach the result and answer before this one has its result.
    for (bool accepts : {true, false}) {
        SCOPED_TRACE(accepts ? "accepts" : "refuses");
        Begin(true);
        in().Rematch(vq::RematchMessage(accepts));
        RunSeconds(4);
        EXPECT_EQ(eng.activeSceneName(), "TestMatch") << "the match goes on to its result";
        EXPECT_EQ(view.rematchLeft, 0);
        model().IsGameFinished = true;
        c->StartCoroutine(c->SetWinner(false));
        RunSeconds(5.2);
        EXPECT_EQ(view.rematchPopups, 1);
        if (accepts) {
            c->OnRematchBtnClick(true);
            Frames(1);
            EXPECT_EQ(eng.activeSceneName(), "Menu") << "the friend's acceptance was kept";
        } else {
            EXPECT_EQ(view.rematchLeft, 1);
            RunSeconds(3.1);
            EXPECT_EQ(eng.activeSceneName(), "Menu");
        }
        view.rematchPopups = 0;
        view.rematchLeft = 0;
    }
}

TEST_F(FriendExchangeTest, NothingArrivesOnceTheMatchHasEndedOrTheSceneHasGone) {
    Begin(false);
    model().IsGameFinished = true;
    const int score = side(1).Score();
    in().Shoot(Shoot(0, 0, 1));
    in().Score(vq::ScoreMessage(999, 0, 0));
    in().ChangeTurn(vq::ChangeTurnMessage(0));
    in().SetHolesColor(vq::SetHolesColorMessage(std::vector<bool>(7, true)));
    RunSeconds(1);
    EXPECT_FALSE(mainBall()->IsMoving);
    EXPECT_EQ(side(1).Score(), score);
    EXPECT_TRUE(view.roundColours.empty());
    EXPECT_FALSE(c->changeTurn);

    eng.LoadSceneNow("Menu");
    Frames(1);
    in().Surrender();
    in().Rematch(vq::RematchMessage(false));
    Frames(1);
    EXPECT_EQ(eng.activeSceneName(), "Menu");
    EXPECT_EQ(in().Surrender.size(), 0u) << "the match left no handler behind";
}

}  // namespace
