#pragma once
// The match controller of "GameScene": builds the match model for the hub's game type, wires the holes, the
// lane zones and the player displays, reads the swipe, throws the ball, runs the clock, the turn check and the
// rounds, scores every ball and ends the match.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "match/controller/MatchDrops.h"
#include "match/controller/MatchMagics.h"
#include "match/controller/MatchMode.h"
#include "match/controller/MatchOpponent.h"
#include "match/controller/MatchRounds.h"
#include "match/controller/MatchView.h"
#include "match/hub/MatchHub.h"
#include "match/lane/Ball.h"
#include "match/lane/Detector.h"
#include "match/lane/Hole.h"
#include "match/models/GameModel.h"
#include "match/services/MatchServices.h"

namespace vq {

/// The steps of the turn check, in the order they run. The check runs after every ball and at the clock's end.
enum class TurnPhase {
    /// No turn check has run yet.
    Idle,
    /// The mode may run the check its own way; the throw hint, the attack and the special magic of the throw end.
    ThrowEnds,
    /// The mover is out of balls or time; the mode may keep the turn open.
    TurnHeld,
    /// The clock's sound stops, input waits, mirage balls go back; the pause, and what crosses to a friend.
    TurnEnds,
    /// The mode's round rules: the last turn, the round count and limit, the next round's announcement.
    RoundEnds,
    /// The other side moves with fresh balls, a full clock and no magic of the last turn left.
    TurnChanges,
    /// The drops and tubes for the next throw; the computer throws when it moves.
    MoverThrows,
};

class GameController : public engine::Component {
public:
    GameController();

    // Scene values ---------------------------------------------------------------------------------------
    /// Template key of the regular ball (ball ids 0 to 25).
    std::string Ball;
    /// Template keys of the premium balls, index = ball id - 26; the viper ball second to last, the mirage ball last.
    std::vector<std::string> PremiumBalls;
    /// Where balls are created and reset.
    engine::Vector3 StartPos;
    /// Minimum upward swipe in pixels.
    float MoveSensity = 250;
    engine::Ref<Detector> MissBall;
    engine::Ref<Detector> Cleaner;
    engine::Ref<Detector> FiveWayDetector;
    MatchView* GameView = nullptr;
    engine::Ref<engine::GameObject> Camera;
    MatchDrops* DropSpawner = nullptr;
    std::vector<engine::Ref<engine::GameObject>> FallingBallsMagicStartPoints;
    /// Raised when an interstitial ad this controller showed is over.
    engine::Event<> adCallBack;
    // Impulse factors of a throw.
    float ForwardForce = 0;
    float HorizontalForce = 0;
    float VerticalForce = 0;

    // State ----------------------------------------------------------------------------------------------
    /// Swipe length in pixels that maps to a full throw.
    float sense = 600;
    engine::Vector3 firstPressPos;
    engine::Vector3 secondPressPos;
    engine::Vector3 currentSwipe;
    /// The main ball of the mover.
    engine::Ref<vq::Ball> ball;
    /// Extra balls in flight.
    std::vector<engine::Ref<vq::Ball>> balls;
    std::unique_ptr<GameModel> gameModel;
    bool isTimerEnabled = false;
    /// Seconds left on the clock.
    float timer = 35;
    int themeId = 0;
    /// Input and the clock are suspended.
    bool isWaitState = false;
    float shakeAmount = 0.035f;
    engine::Vector3 cameraStartPos;
    bool isShakeActive = false;
    int magicBallsLeft = 0;
    bool isAttackMagicActive = false;
    bool isSpecialMagicActive = false;
    bool is1Plus1MagicActive = false;
    /// Direction of the last throw.
    engine::Vector3 direction;
    bool isTimerSoundActive = false;
    engine::Ref<AudioSourceController> timerSoundController;
    /// The computer's two emote moments of this turn were used.
    bool isEmoteTimer1Active = false;
    bool isEmoteTimer2Active = false;
    bool isSurrenderChecked = false;
    /// Friend game: this side sent "ready".
    bool isReady = false;
    /// Friend game: one rematch acceptance is in.
    bool isRematchReady = false;
    /// Friend game: the host's turn change arrived.
    bool changeTurn = false;
    engine::Coroutine checkTurnRoutine;
    engine::Coroutine throwHintRoutine;
    std::vector<engine::Vector3> fallingBallsStartPos;
    bool isFallingBallsMagicActivated = false;
    /// An interstitial ad is being shown; leaving the app then does not surrender.
    bool isAdWatched = false;
    /// Throw directions that reach each hole 0 to 6.
    std::vector<std::vector<engine::Vector3>> winForces;
    std::array<std::string, 7> musicThemeMap;
    /// Looping sound of the running attack effect.
    engine::Ref<AudioSourceController> attackMagicASC;
    /// Looping sound of the battle royale's round effect.
    engine::Ref<AudioSourceController> roundEffectSound;
    bool isBattleRoyaleRoundMagicActive = false;
    bool isUnlimitedThrows = false;
    /// Ball materials of both sides (index = side).
    MatchView::Materials ballMaterials;

    // Wiring ---------------------------------------------------------------------------------------------
    MatchHub* hub = nullptr;
    MatchServices* services = nullptr;
    MatchMagics* magics = nullptr;
    MatchOpponent* opponent = nullptr;
    MatchRounds* rounds = nullptr;
    /// The rules of the game type, chosen when the scene starts.
    std::unique_ptr<MatchMode> mode;
    /// The step the turn check entered last.
    TurnPhase turnPhase = TurnPhase::Idle;

    // Lifecycle ------------------------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // Throwing -------------------------------------------------------------------------------------------
    /// Throws for the side whose turn it is.
    void MoveBall(engine::Vector3 direction, bool showTrail);
    /// The direction a swipe of `swipe` pixels throws in.
    engine::Vector3 SwipeDirection(engine::Vector3 swipe) const;

    // Turns, rounds and the clock ------------------------------------------------------------------------
    engine::Routine WaitStateActive();
    /// Starts a new run of the turn check and keeps its handle.
    void StartCheckTurn(int id);
    engine::Routine CheckTurn(int id);
    /// True when the match was decided.
    bool RoundChange();
    void OnTimerFinished();
    engine::Routine SetWinner(bool isOpponentSurrender);

    // Scoring --------------------------------------------------------------------------------------------
    void BallCatched(int id, vq::Ball* ball);
    void OnMissBall(vq::Ball* ball);
    void CleanBall(vq::Ball* ball);
    void AddScore(int holeId, bool isSpecial, int playerId, bool isMirageball, bool isViperBall);

    // Controls and handlers ------------------------------------------------------------------------------
    void OnChangeThemeClick();
    void OnSurrenderBtnClick();
    void OnRematchBtnClick(bool isRematch);
    void LoadMenu();
    void OnFocus(bool isPause);
    void OnAdsWatched();
    /// Tutorial: hands the player one ball, without a clock, and releases throws.
    void StartTutorial();
    /// Tutorial: releases throws held for a moment.
    void WaitStateTutorial();
    /// Daily challenge: the popup's play button.
    void StartDailyChallenge();
    /// Daily challenge: the popup's close button.
    void CloseDilyChallengeGame();
    void BallThemesLoaded(MatchView::Materials materials);
    void TESTADDSPECIALPOINTS();
    void TESTADDATTACKPOINTS();
    void TESTADDPOINTS();

    /// Destroys the current ball and creates the mover's ball at the start.
    void SwitchBallToNormal();
    /// The template key of a side's selected ball (the regular ball for an id no template has).
    std::string BallTemplateOf(int playerId) const;
    /// Gives a ball of the side the scene's theme and the side's ball look.
    void ApplyBallTheme(vq::Ball* b, int playerId);
    /// Creates a ball from a template at the start (none when the template is missing or has no Ball).
    vq::Ball* CreateBall(const std::string& templateKey);
    /// Creates an extra ball from a template at the start.
    vq::Ball* CreateExtraBall(const std::string& templateKey);
    /// Ends the run of every ball that no zone will end (wedged, at rest, off the lane) as a miss.
    void CheckStrandedBalls();
    /// Shows the waiting ball again once the extra balls thrown in its place have left the start.
    void ShowWaitingBall();

    /// Number of turns each side plays before the scores are compared.
    int RoundLimit();
    /// A throw direction that leaves the lane (backwards, or wider than it is long).
    static bool IsOffLane(engine::Vector3 dir) { return dir.z < 0 || std::fabs(dir.x) > dir.z; }

    static constexpr const char* MenuScene = "Menu";

private:
    friend class MatchMode;

    /// The mode; a plain two-sided match before the scene started.
    MatchMode& Mode();
    MatchServices& Services();
    MatchView& View();
    MatchDrops& Drops();
    MatchMagics& Magics();
    MatchOpponent& Opponent();
    MatchRounds& Rounds();

    void LaunchBall(vq::Ball* b, bool showTrail);
    void ReadSwipe();
    void RunClock();
    void ShakeCamera();
    void StartTimerSound();
    void StopTimerSound();
    void StopAllAndLoadMenu();
    void Subscribe(bool on);
    bool IsExtraBall(const vq::Ball* b) const;
    void RemoveExtraBall(vq::Ball* b);
    void DestroyExtraBalls();
    bool AnyBallInPlay() const;
    void CheckTurnWhenIdle();
    void MainBallMissed();
    void OnFiveWay(vq::Ball* b);
    void OnEmoteSend(int emoteId, int playerId);
    void OnSpecialMagicActivate(int playerId);

    /// Camera shake offsets; not the generator the rules draw from.
    engine::SystemRandom shakeRandom_{11};
    bool subscribed_ = false;
    std::vector<engine::Ref<Hole>> subscribedHoles_;
    /// Set when the view is a scene object.
    std::shared_ptr<engine::LifeToken> viewLife_;
    engine::Connection focusConnection_;
};

}  // namespace vq
