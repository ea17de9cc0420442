/*
 * Runs a match from set-up to the return to the menu. Swipes, or the opponent when a bot is on
 * turn, lead to MoveBall, and holes and detectors report how each ball ends. Those handlers book
 * the points, reset or remove the ball and, once nothing is in play, start CheckTurn, the
 * coroutine that lets the mover throw again or passes the turn on. The game type's rules come from
 * the MatchMode, which is consulted at nearly every step, while the model holds the state both
 * sides share. isWaitState and isTimerEnabled gate input and clock in Update, so a step that sets
 * them must also release them.
 */
#include "match/controller/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "match/controller/modes/SoloModes.h"
#include "services/realtime/RematchMessage.h"

namespace vq {

using engine::Vector3;
using engine::WaitForSeconds;

namespace {

MatchServices& NoServices() {
    static MatchServices s;
    return s;
}
MatchView& NoView() {
    static MatchView v;
    return v;
}
MatchDrops& NoDrops() {
    static MatchDrops d;
    return d;
}
MatchMagics& NoMagics() {
    static MatchMagics m;
    return m;
}
MatchOpponent& NoOpponent() {
    static MatchOpponent o;
    return o;
}
MatchRounds& NoRounds() {
    static MatchRounds r;
    return r;
}

// Turns (x, z) pairs into flat directions with y 0: {-0.14, 1} becomes (-0.14, 0, 1).
std::vector<Vector3> Directions(std::initializer_list<std::pair<float, float>> xz) {
    std::vector<Vector3> out;
    for (auto [x, z] : xz) out.emplace_back(x, 0.0f, z);
    return out;
}

}  // namespace

GameController::GameController() {
    BindMethod("LoadMenu", &GameController::LoadMenu);
    BindMethod("StartTutorial", &GameController::StartTutorial);
    BindMethod("WaitStateTutorial", &GameController::WaitStateTutorial);
    // Seven lists of throw directions, x sideways and z forward. They use the same scale as
    // SwipeDirection, where z tops out at 1, so a listed direction can be passed to MoveBall like
    // a swipe.
    winForces = {
        Directions({{-0.14f, 1}, {-0.15f, 1}, {-0.16f, 1}, {-0.22f, 1}, {-0.23f, 1}, {-0.24f, 1}, {-0.29f, 1}, {-0.3f, 1}}),
        Directions({{0, 1}, {0, 0.99f}, {-0.02f, 0.97f}}),
        Directions({{0.14f, 1}, {0.15f, 1}, {0.16f, 1}, {0.21f, 1}, {0.22f, 1}, {0.23f, 1}, {0.24f, 1}, {0.29f, 1}, {0.3f, 1}}),
        Directions({{-0.01f, 0.97f}, {0, 0.97f}, {0.01f, 0.97f}, {0, 0.96f}, {0, 0.95f}, {0, 0.94f}, {-0.02f, 0.93f},
                    {-0.01f, 0.93f}, {0, 0.93f}, {0.01f, 0.93f}, {0.02f, 0.93f}, {0, 0.93f}, {0, 0.91f}, {0, 0.9f},
                    {0, 0.89f}}),
        Directions({{0, 0.92f}, {0, 0.88f}, {0, 0.87f}, {0, 0.86f}, {-0.04f, 0.85f}, {-0.03f, 0.85f}, {-0.02f, 0.85f},
                    {-0.01f, 0.85f}, {0, 0.85f}, {0.01f, 0.85f}, {0.02f, 0.85f}, {0.03f, 0.85f}, {0.04f, 0.85f},
                    {0.05f, 0.85f}, {0, 0.84f}, {0, 0.83f}, {0, 0.82f}}),
        Directions({{0, 0.81f}, {0, 0.8f}, {0, 0.79f}, {-0.22f, 1}, {-0.23f, 1}, {-0.24f, 1}, {-0.29f, 1}, {-0.3f, 1}}),
        Directions({{0, 0.78f}, {0, 0.77f}, {0, 0.76f}, {0, 0.75f}, {0, 0.74f}, {0, 0.73f}, {-0.29f, 1}, {-0.3f, 1}}),
    };
    // Indexed by themeId, so the order matters and the count must match the 0 to 6 range used in
    // Start and OnChangeThemeClick.
    musicThemeMap = {"JungleTheme", "ArcadeTheme", "IslandTheme", "SnowTheme", "AsianTheme", "WesternTheme", "WorldTheme"};
}

MatchServices& GameController::Services() { return services ? *services : NoServices(); }
MatchView& GameController::View() { return GameView ? *GameView : NoView(); }
MatchDrops& GameController::Drops() { return DropSpawner ? *DropSpawner : NoDrops(); }
MatchMagics& GameController::Magics() { return magics ? *magics : NoMagics(); }
MatchOpponent& GameController::Opponent() { return opponent ? *opponent : NoOpponent(); }
MatchRounds& GameController::Rounds() { return rounds ? *rounds : NoRounds(); }

// Builds a plain MatchMode when asked before Start has chosen the real one. Start replaces that
// object, so a reference obtained earlier must not be kept across it.
MatchMode& GameController::Mode() {
    if (!mode) mode = std::make_unique<MatchMode>(*this);
    return *mode;
}

int GameController::RoundLimit() { return Mode().RoundLimit(); }

// Set-up and lifecycle -----------------------------------------------------------------------------------

void GameController::Awake() {
    // Without a hub Start returns early too, so gameModel stays null and the handlers that test it
    // do nothing.
    if (!hub) {
        engine::Debug::LogError("GameController has no hub");
        return;
    }
    themeId = hub->GameThemeId();
    View().LoadTheme(themeId, false);
    // The materials may arrive after this controller is gone, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<GameController> self(this);
    View().LoadBallsTheme([self](MatchView::Materials materials) {
        if (GameController* c = self.get()) c->BallThemesLoaded(std::move(materials));
    });
}

void GameController::Start() {
    if (!hub) return;
    fallingBallsStartPos.clear();
    if (Camera) cameraStartPos = Camera->transform()->position();
    const GameType type = hub->GameType();
    // The mode must exist before Subscribe, which calls Listen on it; otherwise Mode() would
    // create the plain one and that would do the listening.
    mode = MakeMatchMode(type, *this);
    // The range test protects the index into the seven theme names.
    if (mode->PlaysThemeMusic() && themeId >= 0 && themeId < 7)
        Services().PlayMusic(musicThemeMap[static_cast<std::size_t>(themeId)], 1);

    Subscribe(true);

    gameModel = std::make_unique<GameModel>(type, *hub);
    GameModel& m = *gameModel;
    isTimerEnabled = true;
    timer = static_cast<float>(m.RoundTime);

    Player& player1 = hub->Player1();
    // The flag is cleared as it is read, so it applies to this one match and not to the next.
    if (hub->IsMonthlyEventGame()) {
        hub->IsMonthlyEventGame() = false;
        mode->OnWorldTourGame(player1);
    }

    // The ball's look depends on who is on turn, hence the model first. Its materials are applied
    // later, by BallThemesLoaded or at the end of the intro, whichever has what it needs.
    ball = CreateBall(BallTemplateOf(m.PlayerTurnId()));
    mode->OpenMatch();

    if (mode->CountsAsGamePlayed()) {
        ++player1.GamesPlayed;
        ++player1.DailyGamesData.GamesPlayed;
        // Comparing with == rather than >= sends each event once, at the match that brings the
        // counter to exactly 50 or 100.
        if (player1.GamesPlayed == 50) Services().SendAttributionEvent(5);  // "Played_50_Games"
        if (player1.GamesPlayed == 100) Services().SendAttributionEvent(6);  // "Played_100_Games"
    }
    mode->RecordMatchStart(player1);
    // Saved after the counters and RecordMatchStart, so the profile holds both even if the match
    // is never finished.
    hub->SaveProfileData();
    View().ShowBotPower();
}

// Connects or disconnects all event handlers. Calling it twice with the same value does nothing,
// so no handler is added twice.
void GameController::Subscribe(bool on) {
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        subscribedHoles_.clear();
        // The holes are remembered as Refs so that unsubscribing goes through the same holes that
        // were subscribed, skipping any that have been destroyed, without asking the view again.
        for (Hole* h : View().Holes())
            if (h) subscribedHoles_.emplace_back(h);
        // Only a view that is also an engine object has a life token. For any other view viewLife_
        // stays empty and the view counts as alive.
        if (auto* obj = dynamic_cast<engine::Object*>(GameView)) viewLife_ = obj->lifeToken();
    }
    for (auto& ref : subscribedHoles_) {
        Hole* h = ref.get();
        if (!h) continue;
        if (on)
            h->CatchBall.Add(this, &GameController::BallCatched);
        else
            h->CatchBall.Remove(this, &GameController::BallCatched);
    }
    if (!on) subscribedHoles_.clear();
    // Adds or removes one ball handler according to on, which keeps the two directions from
    // drifting apart.
    auto wire = [on, this](engine::Event<vq::Ball*>& e, void (GameController::*handler)(vq::Ball*)) {
        if (on)
            e.Add(this, handler);
        else
            e.Remove(this, handler);
    };
    if (Detector* d = MissBall.get()) wire(d->MissBall, &GameController::OnMissBall);
    if (Detector* d = Cleaner.get()) wire(d->Cleaner, &GameController::CleanBall);
    if (Detector* d = FiveWayDetector.get()) wire(d->FiveWay, &GameController::OnFiveWay);
    // A view that is a scene object may be gone already when the scene is torn down.
    const bool viewAlive = !viewLife_ || viewLife_->target;
    if (on) {
        adCallBack.Add(this, &GameController::OnAdsWatched);
        View().EmoteSend.Add(this, &GameController::OnEmoteSend);
        View().SpecialMagicActivate.Add(this, &GameController::OnSpecialMagicActivate);
        if (hub) hub->FocusChanged().Add(this, &GameController::OnFocus);
        Mode().Listen(true);
    } else {
        Mode().Listen(false);
        adCallBack.Remove(this, &GameController::OnAdsWatched);
        if (viewAlive) {
            View().EmoteSend.Remove(this, &GameController::OnEmoteSend);
            View().SpecialMagicActivate.Remove(this, &GameController::OnSpecialMagicActivate);
        }
        if (hub) hub->FocusChanged().Remove(this, &GameController::OnFocus);
    }
}

void GameController::OnFiveWay(vq::Ball* b) { Magics().FiveWayMagic(b); }
void GameController::OnEmoteSend(int emoteId, int playerId) { Opponent().OnEmoteSend(emoteId, playerId); }
void GameController::OnSpecialMagicActivate(int playerId) { Magics().OnActivateSpecialMagicClick(playerId); }

// The handlers are bound to this object, so they have to come off before it goes.
void GameController::OnDestroy() {
    Subscribe(false);
    MatchServices::Stop(attackMagicASC);
}

void GameController::OnApplicationQuit() {
    if (gameModel) Mode().OnQuit();
}

// Gives side 0 a single throw with the clock off. Zeroing firstPressPos makes ReadSwipe ignore the
// release of a touch that began before the tutorial.
void GameController::StartTutorial() {
    if (!gameModel || gameModel->IsGameFinished) return;
    gameModel->Player(0).SetBallsLeft(1);
    isTimerEnabled = false;
    isWaitState = false;
    firstPressPos = Vector3::zero();
    // CleanBall lowers Counter on each pass and ends the run at 0, so with 2 the first pass is let
    // through and the second ends it.
    if (ball) ball->Counter = 2;
    ApplyBallTheme(ball.get(), 0);
}

void GameController::WaitStateTutorial() { isWaitState = false; }

void GameController::BallThemesLoaded(MatchView::Materials materials) {
    ballMaterials = std::move(materials);
    // A single material is doubled so that the list has an entry for side 1 as well as side 0.
    if (ballMaterials.size() == 1) ballMaterials.push_back(ballMaterials.front());
    // Materials can arrive before Start has built the model; the ball is then themed later by
    // WaitStateActive.
    if (gameModel) ApplyBallTheme(ball.get(), gameModel->PlayerTurnId());
}

// Accepts a null ball, but a non-null one needs gameModel, so callers that may run before Start
// test the model first.
void GameController::ApplyBallTheme(vq::Ball* b, int playerId) {
    if (b) b->SetTheme(themeId, gameModel->Player(playerId).Player->SelectedBallId, playerId, ballMaterials);
}

// Balls --------------------------------------------------------------------------------------------------

std::string GameController::BallTemplateOf(int playerId) const {
    // Without a model or a valid side there is no selected ball to look up, so the regular
    // template is used.
    if (!gameModel || playerId < 0 || playerId >= static_cast<int>(gameModel->Players.size())) return Ball;
    const int id = gameModel->Player(playerId).Player->SelectedBallId;
    if (id <= 25) return Ball;
    // An id beyond the premium list (a friend's record says what it likes) takes the regular ball.
    const std::size_t index = static_cast<std::size_t>(id - 26);
    // Ids up to 25 share the regular template and premium ones count from 26: id 26 takes
    // PremiumBalls[0], id 28 takes PremiumBalls[2].
    return index < PremiumBalls.size() ? PremiumBalls[index] : Ball;
}

// Returns null when the template is missing or carries no Ball; in the second case the new object
// is destroyed so that nothing stray stays in the scene. Callers must allow for null.
vq::Ball* GameController::CreateBall(const std::string& templateKey) {
    engine::GameObject* go = engine::Templates::Instantiate(templateKey, StartPos);
    if (!go) return nullptr;
    vq::Ball* b = go->GetComponent<vq::Ball>();
    if (!b) {
        engine::Debug::LogError("Template '" + templateKey + "' has no Ball");
        engine::Object::Destroy(go);
        return nullptr;
    }
    b->services = services;
    go->transform()->SetRotation(engine::Quaternion::identity());
    return b;
}

// An extra ball counts as in play from the moment it joins balls, moving or not. The turn check
// therefore waits until it is removed again.
vq::Ball* GameController::CreateExtraBall(const std::string& templateKey) {
    vq::Ball* b = CreateBall(templateKey);
    if (!b) return nullptr;
    balls.emplace_back(b);
    b->IsSpecialBall = true;
    return b;
}

// Replaces the main ball with a fresh one for the side on turn. After a turn change it must run
// after ChangeTurn, or the new ball would take the previous mover's template and theme.
void GameController::SwitchBallToNormal() {
    if (vq::Ball* old = ball.get()) engine::Object::Destroy(old->gameObject());
    const int mover = gameModel->PlayerTurnId();
    ball = CreateBall(BallTemplateOf(mover));
    ApplyBallTheme(ball.get(), mover);
}

// Anything that is not the current main ball is extra, so the answer for a given ball changes once
// SwitchBallToNormal has replaced the main one.
bool GameController::IsExtraBall(const vq::Ball* b) const { return b && b != ball.get(); }

void GameController::RemoveExtraBall(vq::Ball* b) {
    // Drops dead references along with b, so balls can become empty and let the turn go on even if
    // an extra ball was destroyed elsewhere.
    balls.erase(std::remove_if(balls.begin(), balls.end(), [b](const engine::Ref<vq::Ball>& r) { return !r || r.get() == b; }),
                balls.end());
    b->StopAllSounds();
    engine::Object::Destroy(b->gameObject());
}

void GameController::DestroyExtraBalls() {
    // The member list is emptied first and a copy is walked, so balls already reads as empty while
    // the objects are being destroyed.
    auto list = balls;
    balls.clear();
    for (auto& r : list) {
        if (vq::Ball* b = r.get()) {
            b->StopAllSounds();
            engine::Object::Destroy(b->gameObject());
        }
    }
}

bool GameController::AnyBallInPlay() const { return (ball && ball->IsMoving) || !balls.empty(); }

// Called after each ball ends. With three balls in play the first two calls do nothing and the
// last one starts the check, so a throw leads to one check and not three.
void GameController::CheckTurnWhenIdle() {
    if (balls.empty() && !(ball && ball->IsMoving)) StartCheckTurn(0);
}

void GameController::CheckStrandedBalls() {
    // Collected first and ended afterwards, because OnMissBall removes extra balls from the list
    // being walked.
    std::vector<vq::Ball*> stranded;
    if (ball && ball->IsStranded()) stranded.push_back(ball.get());
    for (auto& r : balls)
        if (r && r->IsStranded()) stranded.push_back(r.get());
    for (vq::Ball* b : stranded) {
        engine::Debug::LogWarning("A ball left in play ends as a miss");
        OnMissBall(b);
    }
}

void GameController::ShowWaitingBall() {
    // A throw that launches an extra ball hides the waiting one, which would stand in the thrown ball's way.
    if (!ball || ball->IsMoving || ball->gameObject()->activeSelf()) return;
    // The waiting ball stays hidden until every extra ball is at least this far from StartPos. One
    // ball 0.1 away is enough to keep it hidden for another frame.
    constexpr float clearOfStart = 0.25f;
    for (auto& r : balls)
        if (r && (r->transform()->position() - StartPos).magnitude() < clearOfStart) return;
    ball->gameObject()->SetActive(true);
}

// Throwing -----------------------------------------------------------------------------------------------

Vector3 GameController::SwipeDirection(Vector3 swipe) const {
    // Scales the swipe by sense: with sense 200, a swipe of (100, 300) gives x 0.25 and z 1, since
    // 1.5 is capped.
    const float s = swipe.x / sense;
    const float x = s > 1 ? 0.5f : s * 0.5f;
    const float z = std::min(swipe.y / sense, 1.0f);
    return Vector3(x, 0, z);
}

// Reads the first touch only. Its start is stored and the throw is decided on release, from the
// difference between the two points.
void GameController::ReadSwipe() {
    if (engine::Input::touchCount() <= 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        firstPressPos = Vector3(touch.position.x, touch.position.y, 0);
        Rounds().StopThrowHint();
        return;
    }
    if (touch.phase != engine::TouchPhase::Ended) return;
    GameModel& m = *gameModel;
    if (!Mode().AcceptsSwipe()) return;
    if (firstPressPos.y >= 1400) return;
    // An all-zero start means that no press has been recorded, as after StartTutorial. An open
    // options panel blocks the throw too.
    if ((firstPressPos.x == 0 && firstPressPos.y == 0 && firstPressPos.z == 0) || View().IsOptionsOpen()) return;
    secondPressPos = Vector3(touch.position.x, touch.position.y, 0);
    currentSwipe = Vector3(secondPressPos.x - firstPressPos.x, secondPressPos.y - firstPressPos.y, 0);
    // Downward swipes and swipes shorter than MoveSensity are not throws.
    if (currentSwipe.y < 0 || currentSwipe.y < MoveSensity) return;
    PlayerModel& mover = m.Player(m.PlayerTurnId());
    // During a bot's turn the player's swipe must not throw the bot's ball.
    if (mover.IsBot() || mover.BallsLeft() <= 0) return;
    Mode().OnSwipe();
    MoveBall(SwipeDirection(currentSwipe), mover.isBallTrailActive);
}

// Throws in the stored direction, so MoveBall must have set it first.
void GameController::LaunchBall(vq::Ball* b, bool showTrail) {
    if (!b) return;
    b->Move(gameModel->PlayerTurnId(), direction, HorizontalForce, ForwardForce, VerticalForce, showTrail);
}

void GameController::MoveBall(Vector3 dir, bool showTrail) {
    if (!gameModel) return;
    GameModel& m = *gameModel;
    // Stored before Throw, because the mode may launch through LaunchBall, which reads this field
    // rather than a parameter.
    direction = dir;
    // When the mode refuses the throw, the trailing balls must not start either.
    if (!Mode().Throw(dir, showTrail)) return;
    if (m.IsBallSplitMagicActive && m.Player(m.PlayerTurnId()).Player->SpecialMagicId == 11) Magics().StartTrailingBalls();
}

// Turns, rounds and the clock ----------------------------------------------------------------------------

engine::Routine GameController::WaitStateActive() {
    GameModel& m = *gameModel;
    View().SetWaitForPlayerPopup(false);
    // Holds back swipes and the clock in Update for as long as the intro runs.
    isWaitState = true;
    View().ApplyModel(&m);
    View().LoadMagicAnimations();
    // The intro starts the first turn check.
    Script intro = Mode().Intro();
    // The script hands out one pause at a time and ends when Next returns false; CheckTurn and
    // SetWinner drive their scripts the same way.
    for (float wait; intro.Next(wait);) co_await WaitForSeconds{wait};
    isWaitState = false;
    const int mover = m.PlayerTurnId();
    ApplyBallTheme(ball.get(), mover);
    Rounds().StartThrowHint();
}

void GameController::StartCheckTurn(int id) { checkTurnRoutine = StartCoroutine(CheckTurn(id)); }

// Runs after each throw and when time is up. It either lets the same side throw again or walks
// through turn end, round end and turn change, and then starts the next throw. id is the next side
// unless the mode's TurnEnds names another.
engine::Routine GameController::CheckTurn(int id) {
    GameModel& m = *gameModel;
    MatchMode& rules = Mode();
    // The side that gets the next turn where the mode names it, whether the turn changed in this run, whether
    // the match was decided.
    int nextId = id;
    bool switched = false;
    bool decided = false;

    // turnPhase is set before each stage, so after an early co_return it still tells how far the
    // check got.
    turnPhase = TurnPhase::ThrowEnds;
    if (rules.TakesOverTurnCheck()) co_return;
    Rounds().StopThrowHint();
    if (isAttackMagicActive) Magics().EndAttackEffect();
    // Special magic may outlast a single throw if the mode keeps it for this side, whereas an
    // attack effect ends at every check.
    if (isSpecialMagicActive && !rules.KeepsSpecialMagic(m.Player(m.PlayerTurnId()))) Magics().DisableSpecialMagic();

    // Both conditions are needed: a side with two balls left still loses the turn once RunClock
    // has switched the timer off.
    const bool turnGoesOn = m.Player(m.PlayerTurnId()).BallsLeft() > 0 && isTimerEnabled;
    if (!turnGoesOn) {
        turnPhase = TurnPhase::TurnHeld;
        // Leaves before the timer sound, isWaitState or the ball have been touched.
        if (rules.HoldsEndedTurn()) co_return;

        turnPhase = TurnPhase::TurnEnds;
        StopTimerSound();
        // Stops swipes and the clock while the turn-end script pauses.
        isWaitState = true;
        switched = true;
        // Mirage balls not yet thrown lapse with the turn, and the main ball goes back to normal.
        if (m.MirageBallsCount > 0) {
            m.MirageBallsCount = 0;
            SwitchBallToNormal();
            View().ShowNormalBalls(m.PlayerTurnId());
        }
        Script turnEnd = rules.TurnEnds(nextId);
        for (float wait; turnEnd.Next(wait);) co_await WaitForSeconds{wait};
        // A stopped script ends the check with isWaitState still set, so Update goes on ignoring
        // swipes and the clock.
        if (turnEnd.Stopped()) co_return;

        turnPhase = TurnPhase::RoundEnds;
        if (rules.FinalTurnEnded()) co_return;
        changeTurn = false;
        View().EnableMagicButton(m.PlayerTurnId());
        isWaitState = false;
        Rounds().StartThrowHint();
        decided = false;
        // decided is passed to the script to be filled in while it runs, so it is read only after
        // the loop has finished.
        Script roundEnd = rules.RoundEnds(decided);
        for (float wait; roundEnd.Next(wait);) co_await WaitForSeconds{wait};
        if (roundEnd.Stopped()) co_return;

        turnPhase = TurnPhase::TurnChanges;
        if (decided) co_return;
        rules.BeforeTurnChange();
        // From here on PlayerTurnId is the new mover, and the clock, attack and ball set-up below
        // depend on that.
        rules.ChangeTurn(nextId);
        isTimerEnabled = true;
        timer = static_cast<float>(m.RoundTime);
        // Cleared so that the timed emotes in RunClock can fire once more in the new turn.
        isEmoteTimer1Active = false;
        isEmoteTimer2Active = false;
        // The old effects end before StartAttack below; in the opposite order the new attack would
        // be ended at once.
        if (isAttackMagicActive) Magics().EndAttackEffect();
        if (isSpecialMagicActive) Magics().DisableSpecialMagic();
        // After the change, an attack armed by the side now waiting hits the new mover. The bound
        // check covers a match without a waiting side in Players.
        const int waiting = m.PlayerWaitId();
        if (waiting < static_cast<int>(m.Players.size()) && m.Player(waiting).IsAttackMagicActive)
            Magics().StartAttack(waiting);
        m.IsBallSplitMagicActive = false;
        SwitchBallToNormal();
        View().ShowNormalBalls(m.PlayerTurnId());
    }

    turnPhase = TurnPhase::MoverThrows;
    rules.PrepareThrow(switched);
    PlayerModel& mover = m.Player(m.PlayerTurnId());
    // Comes last, so the bot throws only once the ball, clock and magic of its turn are set up.
    if (mover.IsBot()) Opponent().BotThrow(m.PlayerTurnId());
}

// Returns true when the match is over. With a limit of 5, round 4 simply becomes 5; after round 5
// a winner starts SetWinner, while an undecided match goes on to round 6 and is checked again
// after it, because the test is >=.
bool GameController::RoundChange() {
    GameModel& m = *gameModel;
    if (m.Round() >= RoundLimit()) {
        m.CheckWinner();
        if (m.IsGameFinished) {
            StartCoroutine(SetWinner(false));
            return true;
        }
    }
    m.SetRound(m.Round() + 1);
    return false;
}

void GameController::OnTimerFinished() {
    Services().PlaySFX("TimeIsUp");
    Mode().OnTimeUp();
    // A ball still rolling may score. When it ends, CheckTurnWhenIdle starts a check that finds
    // the timer off and closes the turn.
    if (AnyBallInPlay()) return;
    Mode().TimeUp();
}

// Clears the board, shows the surrender popup for three seconds if needed, then lets the mode run
// its result script. A stopped script means that the menu is not loaded from here.
engine::Routine GameController::SetWinner(bool isOpponentSurrender) {
    // Nothing is left to pick up once the match is over.
    Drops().ClearAllDrops();
    if (isOpponentSurrender) {
        View().SetSurrenderPopup(true);
        co_await WaitForSeconds{3.0f};
        View().SetSurrenderPopup(false);
    }
    View().BeginResultSequence();
    Script after = Mode().AfterResults(isOpponentSurrender);
    for (float wait; after.Next(wait);) co_await WaitForSeconds{wait};
    if (after.Stopped()) co_return;
    StopAllAndLoadMenu();
}

void GameController::StartTimerSound() {
    timerSoundController = Services().PlaySFX("Timer");
    isTimerSoundActive = true;
}

// The flag makes repeated calls harmless, so every path that ends a turn can call it.
void GameController::StopTimerSound() {
    if (!isTimerSoundActive) return;
    MatchServices::Stop(timerSoundController);
    isTimerSoundActive = false;
}

// Update calls this only with a model, outside wait states and while the timer is enabled.
void GameController::RunClock() {
    GameModel& m = *gameModel;
    MatchMode& rules = Mode();
    timer -= engine::Time::deltaTime();
    View().UpdateTimer(timer);
    // The whole second stays the same over many frames: 10.9 down to 10.0 all give 10. One-off
    // actions below therefore need their own flags, and OnClockSecond sees the same n repeatedly.
    const int n = static_cast<int>(std::floor(timer));
    const PlayerModel& mover = m.Player(m.PlayerTurnId());

    if (n == m.EmoteTimer && !isEmoteTimer1Active) {
        isEmoteTimer1Active = true;
        Opponent().SendBotEmote();
    }
    if (n == rules.TimerSoundSecond() && !mover.IsBot() && !isTimerSoundActive) StartTimerSound();
    rules.OnClockSecond(n);
    if (n == 2 && rules.HasBotOpponent() && !isEmoteTimer2Active) {
        isEmoteTimer2Active = true;
        Opponent().CheckBotEmote(false);
    }
    if (timer <= 0) {
        StopTimerSound();
        // Switched off before OnTimerFinished, so that a turn check started from there sees that
        // time has run out.
        isTimerEnabled = false;
        View().UpdateTimer(0);
        OnTimerFinished();
    }
    Magics().CheckSpecialMagicBtnState();
}

void GameController::ShakeCamera() {
    if (!Camera) return;
    engine::Vector2 u;
    // Draws points in the square from -1 to 1 until one lies in the unit circle, which gives an
    // even spread over the circle: (0.9, 0.9) has a squared length of 1.62 and is drawn again.
    do {
        u = engine::Vector2(static_cast<float>(shakeRandom_.NextDouble() * 2 - 1),
                            static_cast<float>(shakeRandom_.NextDouble() * 2 - 1));
    } while (u.sqrMagnitude() > 1);
    // The shake stays within a small box about the camera's place at the match's start, and jumps back there
    // when it leaves it.
    const Vector3 p = Camera->transform()->position();
    const Vector3 rest = cameraStartPos;
    float x = p.x + u.x * shakeAmount * 0.3f;
    if (x < rest.x - 0.04f || x > rest.x + 0.04f) x = rest.x;
    float y = p.y + u.y * shakeAmount;
    if (y < rest.y - 0.149f || y > rest.y + 0.241f) y = rest.y;
    // The shake adds nothing to z; it is only brought back if something else has moved it out of
    // range.
    float z = p.z;
    if (z < rest.z - 0.108f || z > rest.z + 0.202f) z = rest.z;
    Camera->transform()->SetPosition(Vector3(x, y, z));
}

void GameController::Update() {
    if (!gameModel) return;
    // Stranded balls are handled even in a wait state, since a ball that never ends would hold up
    // the turn check.
    if (!gameModel->IsGameFinished) CheckStrandedBalls();
    if (!gameModel->IsGameFinished) ShowWaitingBall();
    if (!isWaitState && !gameModel->IsGameFinished) ReadSwipe();
    if (!isWaitState && !gameModel->IsGameFinished && isTimerEnabled) RunClock();
    if (isShakeActive) ShakeCamera();
}

// Scoring ------------------------------------------------------------------------------------------------

void GameController::BallCatched(int id, vq::Ball* caught) {
    // A ball whose run has already ended (two zones in one step) scores nothing more.
    if (!gameModel || !caught || !caught->IsMoving) return;
    GameModel& m = *gameModel;
    const std::vector<Hole*> holes = View().Holes();
    // The hole id is its index in the view's list. A bad id only skips the sound here; AddScore
    // checks it again and reports it.
    if (id >= 0 && id < static_cast<int>(holes.size()) && holes[static_cast<std::size_t>(id)])
        Services().PlaySFX(holes[static_cast<std::size_t>(id)]->SoundId);
    // Such a mode does its own scoring and ball handling, so nothing below may run as well.
    if (Mode().OwnsBallEnds()) {
        Mode().BallEnded(true, id);
        return;
    }
    // Copied out now because the ball may be destroyed before AddScore needs these values.
    const bool isMirage = caught->IsMirageBall;
    const bool isViper = caught->IsViperBall;
    const int playerId = caught->PlayerId;
    // Decided before the switch below: once ball points to the new one, the old main ball would
    // pass for an extra ball.
    const bool extra = IsExtraBall(caught);
    // A count of 0 means that this was the last mirage ball, so the normal ball comes back.
    if (isMirage && m.MirageBallsCount == 0) {
        SwitchBallToNormal();
        View().ShowNormalBalls(m.PlayerTurnId());
    }
    bool isSpecial = false;
    if (extra) {
        RemoveExtraBall(caught);
        isSpecial = Mode().ExtraBallsScoreAsSpecial();
    } else {
        caught->StopAllSounds();
        // The main ball is reset and used again, unlike extra balls, which are destroyed.
        if (ball) ball->ResetBall(StartPos);
        isFallingBallsMagicActivated = false;
    }
    AddScore(id, isSpecial, playerId, isMirage, isViper);
    // Must follow AddScore: an extra-throw prize hit with the last ball raises BallsLeft from 0 to
    // 1, and the check then lets the turn go on.
    CheckTurnWhenIdle();
}

// Works out what a hit is worth, in a fixed order: hole value, magic and special balls, drops,
// multiplier. It then books the result on the score, the magic meters and the round total.
void GameController::AddScore(int holeId, bool isSpecial, int playerId, bool isMirageball, bool isViperBall) {
    GameModel& m = *gameModel;
    const std::vector<Hole*> holes = View().Holes();
    if (holeId < 0 || holeId >= static_cast<int>(holes.size()) || !holes[static_cast<std::size_t>(holeId)] ||
        playerId < 0 || playerId >= static_cast<int>(m.Players.size())) {
        engine::Debug::LogError("A hit of hole " + std::to_string(holeId) + " by side " + std::to_string(playerId) +
                                " has no hole or side to score");
        return;
    }
    Hole& hole = *holes[static_cast<std::size_t>(holeId)];
    PlayerModel& side = m.Player(playerId);
    const bool regular = !isSpecial;

    MatchMode& rules = Mode();
    rules.OnHit(holeId);
    int points = hole.points;
    if (m.IsGreenTubeActive && m.IsGreenTubeEffectActivated) points = 100;
    if (m.IsGorillaAttackMagicActivated || isViperBall || isMirageball) {
        // The gorilla base of 10 replaces the hole's value, including the green tube's 100. The
        // ball factors then stack: a viper ball in a 50 hole gives 200, and one that is also
        // mirage gives 1000.
        int base = m.IsGorillaAttackMagicActivated ? 10 : points;
        if (isViperBall) base *= 4;
        if (isMirageball) base *= 5;
        points = base;
    }
    if (regular) {
        // Entered before the drops are looked at, so that markMiss can overwrite this entry.
        side.ThrowHistory.push_back(points);
        if (points <= 10) side.isBallTrailActive = false;
    }

    bool fly = true;
    MatchDrops& drops = Drops();
    // Turns the throw just entered into a miss, using the same -1 that MainBallMissed records.
    // Special hits have no entry, so they are left out.
    auto markMiss = [&] {
        if (regular && !side.ThrowHistory.empty()) {
            side.ThrowHistory.back() = -1;
            side.isBallTrailActive = false;
        }
    };
    auto takeDrop = [&](std::size_t index, const std::string& text) {
        MatchDrop* d = drops.DropItems[index];
        // The drop leaves the list before it is destroyed, so the list never holds a drop that is
        // on its way out.
        drops.DropItems.erase(drops.DropItems.begin() + static_cast<std::ptrdiff_t>(index));
        if (d) d->DestroyItem(text);
    };
    // Walks backwards so that erasing entry i does not shift those still to come; testing before
    // the decrement stops at 0 without wrapping the unsigned index. All drops on the hole take
    // effect.
    for (std::size_t i = drops.DropItems.size(); i-- > 0;) {
        // The calls in the loop body may shorten the list further, so the index is tested again.
        if (i >= drops.DropItems.size()) continue;
        MatchDrop* d = drops.DropItems[i];
        if (!d || d->HoleId != holeId) continue;
        switch (d->DropType) {
            case DropType::RedBomb:
            case DropType::BlackBomb:
                Services().PlaySFX("Bomb");
                // In a 50 hole the red bomb makes it -50 and the black bomb 0.
                points = d->DropType == DropType::RedBomb ? -points : 0;
                takeDrop(i, std::to_string(points));
                markMiss();
                fly = false;
                break;
            case DropType::PrizeX2:
            case DropType::PrizeExtraBall: {
                const bool doubles = d->DropType == DropType::PrizeX2;
                Services().PlaySFX("Present");
                if (doubles)
                    points *= 2;
                else
                    side.SetBallsLeft(side.BallsLeft() + 1);
                takeDrop(i, doubles ? "x2" : "+1 THROW");
                Services().PlaySFX(doubles ? "DoublePoints" : "ExtraBall");
                // Stays set until the points and magic meters below have been booked.
                side.IsMagicReadySoundDelay = true;
                rules.OnPrizeTaken(holeId);
                fly = false;
                break;
            }
            case DropType::RedLightning:
                // Fills the attack meter straight to its limit; the blue one does the same for
                // special magic.
                side.SetAttackPoints(side.Player->AttackMagicLimit);
                Services().PlaySFX("Lightning");
                takeDrop(i, "");
                break;
            case DropType::BlueLightning:
                side.SetSpecialPoints(side.Player->SpecialMagicLimit);
                Services().PlaySFX("Lightning");
                takeDrop(i, "");
                break;
            case DropType::GreenTube:
            case DropType::PurpleTube:
            case DropType::YellowTube:
            case DropType::OrangeTube: {
                static const char* names[] = {"GreenTube", "PurpleTube", "YellowTube", "OrangeTube"};
                // Depends on the four tube types standing next to each other in DropType, in the
                // same order as names and armed.
                const int tube = static_cast<int>(d->DropType) - static_cast<int>(DropType::GreenTube);
                Services().PlaySFX(names[tube]);
                bool* armed[] = {&m.IsGreenTubeActive, &m.IsPurpleTubeActive, &m.IsYellowTubeActive, &m.IsOrangeTubeActive};
                *armed[tube] = true;
                takeDrop(i, "");
                ++side.TestTubesActivatedCount;
                break;
            }
            default:
                break;
        }
    }

    for (MatchDrop* d : drops.Multipliers) {
        if (!d || d->HoleId != holeId) continue;
        if (d->IsNegative) {
            Services().PlaySFX("Bomb");
            // A negative multiplier of 3 on 50 points gives -150 and counts as a miss.
            points = -(points * d->Multiplier);
            markMiss();
        } else {
            Services().PlaySFX("Present");
            points *= d->Multiplier;
        }
        rules.OnMultiplierHit(holeId);
        // Only the first multiplier found on the hole counts.
        break;
    }

    // The total never drops below zero: 30 points and a hit of -50 leave 0.
    side.SetScore(std::max(0, side.Score() + points));
    // The sticker reads the score this ball brought.
    if (regular) View().PickSticker(playerId);

    if (hole.IsColorActive) {
        vq::Player& record = *side.Player;
        if (hole.IsRed) {
            // Fills only the room that is left: with a limit of 100 and 80 collected, a hit of 50
            // adds 20. Hits that cost points do not drain the meter.
            const int room = record.AttackMagicLimit - side.AttackPoints();
            if (room > 0 && points > 0) side.SetAttackPoints(side.AttackPoints() + std::min(room, points));
        } else {
            const int room = record.SpecialMagicLimit - side.SpecialPoints();
            if (room > 0 && points > 0) side.SetSpecialPoints(side.SpecialPoints() + std::min(room, points));
        }
        if (rules.ResetsHoleColour()) hole.ResetColor();
    }
    side.IsMagicReadySoundDelay = false;
    // Takes the hit unclamped, so it can fall even where the score stopped at zero.
    side.ScorePerRound += points;
    // Bombs and prizes have already shown their own text on the drop, so the flying score is left
    // out for them.
    if (fly) View().ShowHoleScore(holeId, points);
    rules.OnBallRunEnded();
    rules.OnPointsScored(points);
}

// Shared ending for a main ball that hit nothing: the ball returns to the start and the side on
// turn gets a -1 in its history.
void GameController::MainBallMissed() {
    GameModel& m = *gameModel;
    if (ball) ball->ResetBall(StartPos);
    PlayerModel& mover = m.Player(m.PlayerTurnId());
    mover.ThrowHistory.push_back(-1);
    mover.isBallTrailActive = false;
    isFallingBallsMagicActivated = false;
}

void GameController::OnMissBall(vq::Ball* missed) {
    // A ball that is no longer moving has already been settled by another zone, so it must not
    // count twice.
    if (!gameModel || !missed || !missed->IsMoving) return;
    GameModel& m = *gameModel;
    Mode().OnBallRunEnded();
    if (Mode().OwnsBallEnds()) {
        missed->StopAllSounds();
        Mode().BallEnded(false, -1);
        return;
    }
    const bool extra = IsExtraBall(missed);
    if (missed->IsMirageBall && m.MirageBallsCount == 0) {
        SwitchBallToNormal();
        View().ShowNormalBalls(m.PlayerTurnId());
    }
    if (extra) {
        RemoveExtraBall(missed);
    } else {
        missed->StopAllSounds();
        MainBallMissed();
    }
    CheckTurnWhenIdle();
}

void GameController::CleanBall(vq::Ball* cleaned) {
    if (!gameModel || !cleaned || !cleaned->IsMoving) return;
    // A ball may pass the cleaner several times; its run ends only on the pass that brings Counter
    // to 0.
    if (--cleaned->Counter > 0) return;
    GameModel& m = *gameModel;
    const bool extra = IsExtraBall(cleaned);
    if (cleaned->IsMirageBall && m.MirageBallsCount == 0) {
        SwitchBallToNormal();
        View().ShowNormalBalls(m.PlayerTurnId());
    }
    if (extra) {
        RemoveExtraBall(cleaned);
    } else {
        // Reported here for the main ball only, whereas OnMissBall reports it for extra balls too.
        Mode().OnBallRunEnded();
        cleaned->StopAllSounds();
        if (Mode().OwnsBallEnds()) {
            Mode().BallEnded(false, -1);
            return;
        }
        MainBallMissed();
    }
    CheckTurnWhenIdle();
}

// Controls and handlers ----------------------------------------------------------------------------------

void GameController::OnChangeThemeClick() {
    // Wraps from 6 back to 0, which keeps the index into musicThemeMap valid.
    if (++themeId > 6) themeId = 0;
    View().LoadTheme(themeId, true);
    if (gameModel) ApplyBallTheme(ball.get(), gameModel->PlayerTurnId());
    Services().StopAllMusic();
    Services().PlayMusic(musicThemeMap[static_cast<std::size_t>(themeId)], -1);
}

void GameController::OnFocus(bool isPause) {
    if (gameModel) Mode().OnFocus(isPause);
}

void GameController::OnSurrenderBtnClick() {
    Services().PlaySFX("Click");
    // If set-up failed there is no match to give up, so the button just leads back to the menu.
    if (!gameModel || !hub) {
        LoadMenu();
        return;
    }
    Player& player1 = hub->Player1();
    Mode().OnSurrender(player1);
    // Start has already counted this match, so 1 means that the player is leaving the very first
    // one.
    if (player1.GamesPlayed == 1) Services().SendAttributionEvent(2);  // "Completed_1_Game"
    if (player1.GamesPlayed == 3) Services().SendAttributionEvent(3);  // "Completed_3_Games"
    LoadMenu();
}

// Leaving by choice tells the mode through OnLeave; StopAllAndLoadMenu skips that step and is used
// when the match has run its course.
void GameController::LoadMenu() {
    Services().StopAllSounds();
    if (gameModel) Mode().OnLeave();
    View().ReleaseMagicAnimations();
    engine::SceneManager::LoadScene(MenuScene);
}

void GameController::StopAllAndLoadMenu() {
    Services().StopAllSounds();
    View().ReleaseMagicAnimations();
    engine::SceneManager::LoadScene(MenuScene);
}

void GameController::OnAdsWatched() {
    // Some modes go on playing after an ad, and then only the wait state has to be lifted;
    // otherwise the match ends here.
    if (gameModel && Mode().ResumesAfterAd()) {
        isWaitState = false;
        return;
    }
    StopAllAndLoadMenu();
}

void GameController::StartDailyChallenge() {
    // The cast gives null for any other mode, or when none exists yet, and the call then does
    // nothing.
    if (auto* daily = dynamic_cast<DailyChallengeMode*>(mode.get())) daily->Play();
}

void GameController::CloseDilyChallengeGame() {
    if (auto* daily = dynamic_cast<DailyChallengeMode*>(mode.get())) daily->Close();
}

void GameController::OnRematchBtnClick(bool isRematch) {
    Services().PlaySFX("Click");
    Services().SendMessage(RematchMessage(isRematch));
    Services().SetIsRematch(isRematch);
    if (!isRematch) {
        LoadMenu();
        return;
    }
    View().ShowRematchWaiting();
    // Leaves for the menu scene only if isRematchReady was set before this click; otherwise the
    // click sets it and the match scene stays open.
    if (isRematchReady)
        StopAllAndLoadMenu();
    else
        isRematchReady = true;
}

void GameController::TESTADDSPECIALPOINTS() {
    if (!gameModel) return;
    PlayerModel& mover = gameModel->Player(gameModel->PlayerTurnId());
    mover.SetSpecialPoints(mover.Player->SpecialMagicLimit);
}

void GameController::TESTADDATTACKPOINTS() {
    // Modes without attack magic are left alone, so the meter is not filled where it has no use.
    if (!gameModel || !Mode().HasAttackMagic()) return;
    PlayerModel& mover = gameModel->Player(gameModel->PlayerTurnId());
    mover.SetAttackPoints(mover.Player->AttackMagicLimit);
}

void GameController::TESTADDPOINTS() {
    if (!gameModel) return;
    // Credits the side given by GetPlayerId, whoever is on turn, and skips AddScore, so no throw
    // is recorded and no drop is used up.
    PlayerModel& human = gameModel->Player(gameModel->GetPlayerId());
    human.SetScore(human.Score() + 100);
    human.ScorePerRound += 100;
    Mode().OnPointsScored(100);
}

}  // namespace vq
