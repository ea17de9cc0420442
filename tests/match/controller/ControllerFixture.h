#pragma once
// A match scene without a lane: seven holes, the three zones, a ball template without gravity, and recording
// stand-ins for the services, the view, the drops and the computer opponent. Balls are ended by hand
// (BallCatched, OnMissBall, CleanBall), or by an autoplayer that resolves every throw at once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "match/MatchEngineTest.h"
#include "match/controller/GameController.h"
#include "match/royale/BattleRoyaleTable.h"

namespace matchtest {

// Two kinds of state live here: records that only grow until a test clears them, and flags such as
// adLoaded and opponentReady that a test sets to steer the controller's next decision.
class RecordingServices : public vq::MatchServices {
public:
    // The null result means that callers get no source to control, so only the name of the sound
    // can be checked.
    vq::AudioSourceController* PlaySFX(const std::string& name) override {
        sounds.push_back(name);
        return nullptr;
    }
    void PlayMusic(const std::string& name, float) override { music.push_back(name); }
    void StopAllSounds() override { ++stopAll; }
    void LoadInterstitial() override { ++adLoads; }
    bool IsInterstitialLoaded() override { return adLoaded; }
    // The callback is kept, not called, so the ad stays open until the test invokes
    // pendingAdClose. A second ad replaces the callback of the first.
    void ShowInterstitial(std::function<void()> closed) override {
        ++adShows;
        pendingAdClose = std::move(closed);
    }
    void SendAttributionEvent(int id) override { attribution.push_back(id); }
    // Stored as JSON so that tests compare the fields and values a message carries rather than its
    // C++ type.
    void SendMessage(const vq::Message& m) override { messages.push_back(m.ToJson()); }
    bool IsOpponentReady() override { return opponentReady; }
    void SetIsOpponentReady(bool ready) override {
        // Counts each request to clear, even if the flag was already false, so a test can tell
        // that a ready was taken exactly once.
        if (!ready) ++opponentReadyClears;
        opponentReady = ready;
    }
    void SetIsRematch(bool rematch) override { isRematch = rematch; }
    void DisconnectFromServer() override { ++disconnects; }
    int Count(const std::string& sound) const {
        int n = 0;
        for (auto& s : sounds) n += s == sound ? 1 : 0;
        return n;
    }
    std::vector<std::string> MessageNames() const {
        std::vector<std::string> out;
        // A message without a name gets the default value instead of being skipped, so the result
        // keeps the length and order of messages.
        for (auto& m : messages) out.push_back(m.value("name", ""));
        return out;
    }

    std::vector<std::string> sounds, music;
    std::vector<int> attribution;
    std::vector<nlohmann::json> messages;
    std::function<void()> pendingAdClose;
    int stopAll = 0, adLoads = 0, adShows = 0, disconnects = 0, opponentReadyClears = 0;
    bool adLoaded = false, opponentReady = false, isRematch = false;
};

class RecordingView : public vq::MatchView {
public:
    // The base class still gets the model after the count; without that call its own handling of
    // the model would be lost.
    void ApplyModel(vq::GameModel* model) override {
        ++applied;
        MatchView::ApplyModel(model);
    }
    void BeginResultSequence() override { ++results; }
    void OpenDailyChallengePopup(int state) override { dailyPopups.push_back(state); }
    void OpenTutorialPopup(bool isCount) override { tutorialPopups.push_back(isCount); }
    void PickSticker(int playerId) override { stickers.push_back(playerId); }
    void ShowHoleScore(int holeId, int points) override { flyTexts.push_back(points); }
    void SetTwoRandomBlueHoles() override { ++twoBlue; }
    // The five popup hooks write to one list so that their order relative to each other can be
    // compared, for example "get ready", "5", "4".
    void BattleRoyalePopupFirstOpen(bool isActive) override { popup.push_back(isActive ? "waiting" : "closed"); }
    void BattleRoyalePopupPrepare() override { popup.push_back("get ready"); }
    void BattleRoyalePopupSecondOpen(bool isActive) override { popup.push_back(isActive ? "unlimited" : "unlimited closed"); }
    void BattleRoyalePopupSetTimer1(int value) override { popup.push_back(std::to_string(value)); }
    void BattleRoyalePopupThirdOpen(bool isActive) override { popup.push_back(isActive ? "final timer" : "final timer closed"); }
    void SetInfinitiSignState(bool isActive) override { infinity = isActive; }
    // Sharks, cobra and the infinity sign are flags rather than counts: tests ask what is shown
    // now, not how often it was switched.
    void StartSharkAttack() override { sharks = true; }
    void ClearSharkAttack() override { sharks = false; }
    void SetCobraBlock(bool shown) override { cobra = shown; }
    void OpenRematchPopup() override { ++rematchPopups; }
    // Only showing counts; hiding the popup leaves the number as it is.
    void SetSurrenderPopup(bool shown) override { surrenderNotices += shown ? 1 : 0; }
    void SetOutOfBallsPopup(bool shown) override { outOfBalls = shown; }
    void SetGreenTubeScoreView(bool active) override { greenView.push_back(active); }
    void SetRoundColorMap(const std::vector<bool>& colors) override { roundColours.push_back(colors); }
    void RestoreHolesRoundColor() override { ++restores; }
    void ShowRematchLeft() override { ++rematchLeft; }
    // Without a function from the test there are no emotes. A test that returns 20 makes the ids 0
    // to 19 usable and expects 20 to be refused.
    int EmotesCount() const override { return emotesCount ? emotesCount() : 0; }
    void ShowEmote(int playerId, int emoteId) override {
        // Calling an empty std::function would throw, so an emote is ignored when the test has set
        // no handler.
        if (showEmote) showEmote(playerId, emoteId);
    }

    int applied = 0, results = 0, twoBlue = 0, rematchPopups = 0, surrenderNotices = 0;
    int restores = 0, rematchLeft = 0;
    std::vector<std::vector<bool>> roundColours;
    bool outOfBalls = false, infinity = false, sharks = false, cobra = false;
    /// The battle-royale popup's states and countdown numbers in order.
    std::vector<std::string> popup;
    std::vector<int> dailyPopups, stickers, flyTexts;
    std::vector<bool> tutorialPopups;
    std::vector<bool> greenView;
    /// Player displays of a test that has them.
    std::function<int()> emotesCount;
    std::function<void(int, int)> showEmote;
};

class FakeDrop : public vq::MatchDrop {
public:
    // The fields belong to the base class, so they are assigned in the body; a member initializer
    // list cannot name them.
    FakeDrop(vq::DropType type, int hole, bool negative = false, int multiplier = 0) {
        DropType = type;
        HoleId = hole;
        IsNegative = negative;
        Multiplier = multiplier;
    }
    // Only notes that the drop was taken and with which text, so both can still be read
    // afterwards.
    void DestroyItem(const std::string& t) override { text = t; taken = true; }
    std::string text;
    bool taken = false;
};

class RecordingDrops : public vq::MatchDrops {
public:
    void SpawnDrop(vq::GameModel*, int id, bool isMultiplier, bool isPresent) override {
        spawns.push_back({id, isMultiplier, isPresent});
    }
    // The call is counted even when keepOnClear holds the items back, so a test can keep its drops
    // and still check that clearing was requested.
    void ClearDrops() override {
        ++clears;
        if (keepOnClear) return;
        DropItems.clear();
    }
    // Ignores keepOnClear and empties the multipliers as well, unlike ClearDrops.
    void ClearAllDrops() override {
        ++clearAlls;
        DropItems.clear();
        Multipliers.clear();
    }
    void ClearMultipliers() override {
        ++multiplierClears;
        Multipliers.clear();
    }
    void SpawnPurpleTubeDrop() override { ++purple; }
    void SpawnYellowTubeDrop() override { ++yellow; }
    void SpawnOrangeTubeDrop() override { ++orange; }
    void OnSpawnDrop(const vq::SpawnDropMessage& message) override { received.push_back(message.holeId); }

    struct Spawn {
        int id;
        bool isMultiplier, isPresent;
    };
    std::vector<Spawn> spawns;
    int clears = 0, clearAlls = 0, multiplierClears = 0, purple = 0, yellow = 0, orange = 0;
    /// Hole ids of the host's drops received.
    std::vector<int> received;
    /// Keeps test drops through the turn machine's clearing.
    bool keepOnClear = false;
};

class RecordingOpponent : public vq::MatchOpponent {
public:
    // Makes no throw by itself: the turn stands still unless onThrow or the test plays a ball. The
    // id is stored first, so the hook already finds its own throw in the list.
    void BotThrow(int botId) override {
        throws.push_back(botId);
        if (onThrow) onThrow(botId);
    }
    void CheckBotEmote(bool priority) override { emoteChecks.push_back(priority); }
    void SendBotEmote() override { ++spontaneous; }
    void CheckBotSurrender() override { ++surrenderChecks; }
    // The pair holds the emote first and the player second, in the order of the arguments.
    void OnEmoteSend(int emoteId, int playerId) override { received.push_back({emoteId, playerId}); }
    std::vector<int> throws;
    std::vector<bool> emoteChecks;
    std::vector<std::pair<int, int>> received;
    int spontaneous = 0, surrenderChecks = 0;
    std::function<void(int)> onThrow;
};

/// Hole points by id; hole 6 is the lowest.
inline constexpr int kHolePoints[7] = {100, 50, 100, 40, 30, 20, 10};

class ControllerTest : public MatchEngineTest {
protected:
    // Uses the base class's seeded options unless a derived fixture passes its own.
    ControllerTest() : ControllerTest(Seeded()) {}
    explicit ControllerTest(engine::EngineOptions options) : MatchEngineTest(std::move(options)) {
        hub.player1.GamesPlayed = 20;
        hub.player1.SelectedBallId = 0;
        hub.player2.SelectedBallId = 0;
        hub.tournament = vq::Tournament(16, false);
        hub.MakeBattleRoyaleLineUp(10);
        // These names must match the ones Build puts into Ball and PremiumBalls. All four
        // templates make the same ball under different names, so a test can tell from the name
        // which one was chosen.
        engine::Templates::Register("TestBall", [] { return MakeBall("TestBall", "Ball"); });
        engine::Templates::Register("TestPremium", [] { return MakeBall("TestPremium", "Ball"); });
        engine::Templates::Register("TestViper", [] { return MakeBall("TestViper", "Ball"); });
        engine::Templates::Register("TestMirage", [] { return MakeBall("TestMirage", "Ball"); });
        engine::SceneManager::RegisterScene("TestMatch", [this] { Build(); });
        engine::SceneManager::RegisterScene("Menu", [] {});
    }

    /// The scene goes first: its controller unsubscribes from the stand-ins below.
    ~ControllerTest() override { eng.Shutdown(); }

    static engine::GameObject* MakeBall(const std::string& name, const std::string& tag) {
        auto* go = engine::GameObject::Create(name);
        go->tag = tag;
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        // Kinematic and without gravity, a new ball stays where it is put, which matters because
        // there is no lane to hold it.
        rb->SetIsKinematic(true);
        auto* b = go->AddComponent<vq::Ball>();
        b->BallRigBod = rb;
        b->Renderer = go->AddComponent<engine::MeshRenderer>();
        return go;
    }

    void Build() {
        auto* root = engine::GameObject::Create("Match");
        // Each load adds seven holes; without clearing, a second match would have 14 entries, the
        // first seven pointing into the old scene.
        holes.clear();
        for (int i = 0; i < 7; ++i) {
            auto* h = engine::GameObject::Create("Hole" + std::to_string(i), root->transform())->AddComponent<vq::Hole>();
            h->id = i;
            h->points = kHolePoints[i];
            h->SoundId = "Hole" + std::to_string(i);
            holes.push_back(h);
        }
        // Assigned after the loop so that the view gets all seven holes of this scene.
        view.holes = holes;
        auto zone = [&](const char* name, const char* tag) {
            auto* go = engine::GameObject::Create(name, root->transform());
            go->tag = tag;
            return go->AddComponent<vq::Detector>();
        };
        auto* miss = zone("Miss", vq::Detector::MissTag);
        auto* cleaner = zone("Cleaner", vq::Detector::CleanerTag);
        auto* five = zone("FiveWay", vq::Detector::FiveWayTag);
        camera = engine::GameObject::Create("Camera");
        camera->transform()->SetPosition({0, 2.899f, -1.792f});
        // The component exists before its fields are filled, but Build finishes before StartMatch
        // steps the first frame, so that frame finds everything connected.
        c = engine::GameObject::Create("GameController", root->transform())->AddComponent<vq::GameController>();
        c->Ball = "TestBall";
        c->PremiumBalls = {"TestPremium", "TestViper", "TestMirage"};
        c->StartPos = {0, 0.1f, 0};
        c->MissBall = miss;
        c->Cleaner = cleaner;
        c->FiveWayDetector = five;
        c->Camera = camera;
        c->GameView = &view;
        c->DropSpawner = &drops;
        c->ForwardForce = 1;
        c->HorizontalForce = 1;
        c->VerticalForce = 0;
        c->hub = &hub;
        c->services = &services;
        c->opponent = &opponent;
    }

    /// Loads the match scene for a game type and runs its first frame.
    void StartMatch(vq::GameType type) {
        // The type must be in the hub before the load, because the scene is built and started for
        // it.
        hub.gameType = type;
        eng.LoadSceneNow("TestMatch");
        eng.Step(kFrame);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kFrame);
    }
    // Time becomes frames of kFrame: 0.6 s is about 18 steps, so waits much shorter than 1/30 s
    // cannot be told apart.
    void RunSeconds(double s) { eng.RunFor(s, kFrame); }

    // Needs a started match; before the first StartMatch c is null.
    vq::GameModel& model() { return *c->gameModel; }
    vq::PlayerModel& side(int i) { return model().Player(i); }
    vq::Ball* mainBall() { return c->ball.get(); }

    /// Throws the main ball straight up the lane and ends its run in a hole (or as a miss with hole -1).
    void PlayBall(int hole) {
        c->MoveBall({0, 0, 1}, false);
        // Chosen after MoveBall because the throw may add a ball to the list. If there are extra
        // balls, the newest is the one just thrown; otherwise it is the main ball.
        vq::Ball* b = c->balls.empty() ? mainBall() : c->balls.back().get();
        ASSERT_NE(b, nullptr);
        // A throw that the controller did not launch fails here and leaves the ball unresolved.
        // ASSERT only leaves PlayBall, so the calling test carries on.
        ASSERT_TRUE(b->IsMoving);
        if (hole < 0)
            c->OnMissBall(b);
        else
            c->BallCatched(hole, b);
    }

    /// Lets every throw, the human's and the computer's, end at once: `policy(side, throwIndex)` gives the hole
    /// (or -1 for a miss). Runs the engine until the match has a result or `maxSeconds` passed.
    bool AutoPlay(std::function<int(int, int)> policy, double maxSeconds = 2000) {
        std::map<int, int> thrown;
        return eng.RunUntil(
            [&] {
                // A missing controller or model also ends the run with true, so callers should
                // check the model for a result as well.
                if (!c || !c->gameModel) return true;
                vq::GameModel& m = model();
                if (m.IsGameFinished) return true;
                // No throw while the controller holds throws or its clock is stopped, such as
                // during an intro or a turn change.
                if (c->isWaitState || !c->isTimerEnabled) return false;
                if (c->ball && c->ball->IsMoving) return false;
                // Extra balls still in play have to end first, otherwise PlayBall could not tell
                // which ball it is ending.
                if (!c->balls.empty()) return false;
                const int mover = m.PlayerTurnId();
                // A side without balls waits here until the controller passes the turn.
                if (m.Player(mover).BallsLeft() <= 0) return false;
                // Counters start at 0 for each side and run through the whole match, not per turn.
                // After a turn of seven balls, side 0 is next asked with policy(0, 7), while side
                // 1 starts at policy(1, 0).
                const int hole = policy(mover, thrown[mover]++);
                PlayBall(hole);
                // The ball just ended may have decided the match, and this reports it without
                // another step.
                return m.IsGameFinished;
            },
            maxSeconds, kFrame);
    }

    static constexpr float kFrame = 1.0f / 30.0f;

    RecordingServices services;
    RecordingView view;
    RecordingDrops drops;
    RecordingOpponent opponent;
    // These point into the current scene and go stale at the next load; Build sets them again.
    std::vector<vq::Hole*> holes;
    engine::GameObject* camera = nullptr;
    vq::GameController* c = nullptr;
};

}  // namespace matchtest
