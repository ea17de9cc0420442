#include "match/controller/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "platform/time/DateTime.h"
#include "services/realtime/ChangeTurnMessage.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/RematchMessage.h"
#include "services/realtime/ScoreMessage.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SurrenderMessage.h"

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

bool HasBotOpponent(GameType t) {
    return t == GameType::OneVsOne || t == GameType::Tournament || t == GameType::Blitz || t == GameType::OneVsOneCasual;
}

std::vector<Vector3> Directions(std::initializer_list<std::pair<float, float>> xz) {
    std::vector<Vector3> out;
    for (auto [x, z] : xz) out.emplace_back(x, 0.0f, z);
    return out;
}

}  // namespace

GameController::GameController() {
    BindMethod("LoadMenu", &GameController::LoadMenu);
    BindMethod("StartTutorial", &GameController::StartTutorial);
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
    musicThemeMap = {"JungleTheme", "ArcadeTheme", "IslandTheme", "SnowTheme", "AsianTheme", "WesternTheme", "WorldTheme"};
}

MatchServices& GameController::Services() { return services ? *services : NoServices(); }
MatchView& GameController::View() { return GameView ? *GameView : NoView(); }
MatchDrops& GameController::Drops() { return DropSpawner ? *DropSpawner : NoDrops(); }
MatchMagics& GameController::Magics() { return magics ? *magics : NoMagics(); }
MatchOpponent& GameController::Opponent() { return opponent ? *opponent : NoOpponent(); }
MatchRounds& GameController::Rounds() { return rounds ? *rounds : NoRounds(); }

int GameController::RoundLimit(GameType type) {
    switch (type) {
        case GameType::BattleRoyale: return 5;
        case GameType::OneVsOneCasual: return 3;
        case GameType::Blitz: return 2;
        default: return 4;
    }
}

// Set-up and lifecycle -----------------------------------------------------------------------------------

void GameController::Awake() {
    if (!hub) {
        engine::Debug::LogError("GameController has no hub");
        return;
    }
    themeId = hub->GameThemeId();
    View().LoadTheme(themeId, false);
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
    if (type != GameType::BattleRoyale && themeId >= 0 && themeId < 7)
        Services().PlayMusic(musicThemeMap[static_cast<std::size_t>(themeId)], 1);

    Subscribe(true);

    gameModel = std::make_unique<GameModel>(type, *hub);
    GameModel& m = *gameModel;
    isTimerEnabled = true;
    timer = static_cast<float>(m.RoundTime);

    Player& player1 = hub->Player1();
    if (hub->IsMonthlyEventGame()) {
        hub->IsMonthlyEventGame() = false;
        if (type == GameType::OneVsOne) {
            MonthlyEventData& tour = player1.MonthlyEventData;
            tour.Date = platform::DateTime::UtcNow().Date();
            if (!tour.MonthlyEventGameResults) tour.MonthlyEventGameResults = NewList<MonthlyEventGameResult>();
            if (static_cast<int>(tour.MonthlyEventGameResults->size()) != platform::DateTime::Now().Day())
                tour.MonthlyEventGameResults->push_back(MonthlyEventGameResult::Loose);
            if (++tour.GamesToChangeAI > 3) tour.GamesToChangeAI = 0;
        }
    }

    ball = CreateBall(BallTemplateOf(m.PlayerTurnId()));

    switch (type) {
        case GameType::Tutorial:
            View().ApplyModel(&m);
            View().OpenTutorialPopup(0);
            isWaitState = true;
            Invoke("StartTutorial", 3.0f);
            break;
        case GameType::FriendGame:
            Services().SendMessage(ReadyMessage(m.Player(0).Player->CharacterId));
            isReady = true;
            isWaitState = true;
            View().SetWaitForPlayerPopup(true);
            if (Services().IsOpponentReady()) StartCoroutine(WaitStateActive());
            break;
        case GameType::DailyChallenge:
            m.DailyChallangeWinHoleId = engine::Random::Range(0, 5);
            View().ApplyModel(&m);
            View().OpenDailyChallengePopup(0);
            isWaitState = true;
            player1.DailyChallengeTime = platform::DateTime::Now();
            hub->SaveProfileData();
            break;
        default:
            StartCoroutine(WaitStateActive());
            break;
    }

    if (type != GameType::DailyChallenge && type != GameType::Tutorial && type != GameType::PracticeMode) {
        ++player1.GamesPlayed;
        ++player1.DailyGamesData.GamesPlayed;
        if (player1.GamesPlayed == 50) Services().SendAttributionEvent(5);  // "Played_50_Games"
        if (player1.GamesPlayed == 100) Services().SendAttributionEvent(6);  // "Played_100_Games"
    }
    if (type == GameType::OneVsOne || type == GameType::Blitz) {
        if (++player1.GamesPlayedToAd >= 3) Services().LoadInterstitial();
    }
    if (type == GameType::OneVsOneCasual) {
        ++player1.GamesPlayedToAdCasual;
        ++player1.Casual1VS1GamesPlayed;
        ++player1.GamesPlayedToStrongAICasual;
        bool strong = false;
        if (player1.GamesPlayedToStrongAICasual > 5) {
            player1.GamesPlayedToStrongAICasual = 0;
            hub->SaveProfileData();
            strong = true;
        }
        m.IsBotStrong = strong;
        m.IsBotSuperStrong = false;
        m.IsBotWeak = false;
        if (player1.GamesPlayedToAdCasual > 1) Services().LoadInterstitial();
    }
    if (type == GameType::BattleRoyale) {
        switch (hub->BattleRoyale().PlayersCount) {
            case 10: ++player1.BattleRoyale10MatchPlayed; break;
            case 20: ++player1.BattleRoyale20MatchPlayed; break;
            case 40: ++player1.BattleRoyale40MatchPlayed; break;
            default: break;
        }
        Services().LoadInterstitial();
    }
    if (type == GameType::Tournament) {
        const vq::Tournament& t = hub->Tournament();
        if (t.Round == 0) {
            if (t.PlayersCount == 16) ++player1.Tournament16Played;
            if (t.PlayersCount == 32) ++player1.Tournament32Played;
        }
        Services().LoadInterstitial();
    }
    hub->SaveProfileData();
    View().ShowBotPower();
}

void GameController::Subscribe(bool on) {
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        subscribedHoles_.clear();
        for (Hole* h : View().Holes())
            if (h) subscribedHoles_.emplace_back(h);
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
    } else {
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

void GameController::OnDestroy() {
    Subscribe(false);
    MatchServices::Stop(attackMagicASC);
}

void GameController::OnApplicationQuit() {
    if (gameModel && gameModel->GameType == GameType::FriendGame) Services().SendMessage(SurrenderMessage());
}

void GameController::StartTutorial() { Rounds().StartTutorial(); }

void GameController::BallThemesLoaded(MatchView::Materials materials) {
    ballMaterials = std::move(materials);
    if (ballMaterials.size() == 1) ballMaterials.push_back(ballMaterials.front());
    if (gameModel && ball) {
        const int mover = gameModel->PlayerTurnId();
        ball->SetTheme(themeId, gameModel->Player(mover).Player->SelectedBallId, mover, ballMaterials);
    }
}

// Balls --------------------------------------------------------------------------------------------------

std::string GameController::BallTemplateOf(int playerId) const {
    if (!gameModel || playerId < 0 || playerId >= static_cast<int>(gameModel->Players.size())) return Ball;
    const int id = gameModel->Player(playerId).Player->SelectedBallId;
    if (id <= 25) return Ball;
    // An id beyond the premium list (a friend's record says what it likes) takes the regular ball.
    const std::size_t index = static_cast<std::size_t>(id - 26);
    return index < PremiumBalls.size() ? PremiumBalls[index] : Ball;
}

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

vq::Ball* GameController::CreateExtraBall(const std::string& templateKey) {
    vq::Ball* b = CreateBall(templateKey);
    if (!b) return nullptr;
    balls.emplace_back(b);
    b->IsSpecialBall = true;
    return b;
}

void GameController::SwitchBallToNormal() {
    if (vq::Ball* old = ball.get()) engine::Object::Destroy(old->gameObject());
    const int mover = gameModel->PlayerTurnId();
    ball = CreateBall(BallTemplateOf(mover));
    if (ball) ball->SetTheme(themeId, gameModel->Player(mover).Player->SelectedBallId, mover, ballMaterials);
}

bool GameController::IsExtraBall(const vq::Ball* b) const { return b && b != ball.get(); }

void GameController::RemoveExtraBall(vq::Ball* b) {
    balls.erase(std::remove_if(balls.begin(), balls.end(), [b](const engine::Ref<vq::Ball>& r) { return !r || r.get() == b; }),
                balls.end());
    b->StopAllSounds();
    engine::Object::Destroy(b->gameObject());
}

void GameController::DestroyExtraBalls() {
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

void GameController::CheckTurnWhenIdle() {
    if (balls.empty() && !(ball && ball->IsMoving)) StartCheckTurn(0);
}

void GameController::CheckStrandedBalls() {
    std::vector<vq::Ball*> stranded;
    if (ball && ball->IsStranded()) stranded.push_back(ball.get());
    for (auto& r : balls)
        if (r && r->IsStranded()) stranded.push_back(r.get());
    for (vq::Ball* b : stranded) {
        engine::Debug::LogWarning("A ball left in play ends as a miss");
        OnMissBall(b);
    }
}

// Throwing -----------------------------------------------------------------------------------------------

Vector3 GameController::SwipeDirection(Vector3 swipe) const {
    const float s = swipe.x / sense;
    const float x = s > 1 ? 0.5f : s * 0.5f;
    const float z = std::min(swipe.y / sense, 1.0f);
    return Vector3(x, 0, z);
}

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
    if (m.GameType == GameType::FriendGame && m.PlayerTurnId() == 1) return;
    if (firstPressPos.y >= 1400) return;
    if ((firstPressPos.x == 0 && firstPressPos.y == 0 && firstPressPos.z == 0) || View().IsOptionsOpen()) return;
    secondPressPos = Vector3(touch.position.x, touch.position.y, 0);
    currentSwipe = Vector3(secondPressPos.x - firstPressPos.x, secondPressPos.y - firstPressPos.y, 0);
    if (currentSwipe.y < 0 || currentSwipe.y < MoveSensity) return;
    PlayerModel& mover = m.Player(m.PlayerTurnId());
    if (mover.IsBot() || mover.BallsLeft() <= 0) return;
    if (m.GameType == GameType::Tutorial) Rounds().OnTutorialSwipe();
    MoveBall(SwipeDirection(currentSwipe), mover.isBallTrailActive);
}

void GameController::LaunchBall(vq::Ball* b, bool showTrail) {
    if (!b) return;
    b->Move(gameModel->PlayerTurnId(), direction, HorizontalForce, ForwardForce, VerticalForce, showTrail);
}

void GameController::MoveBall(Vector3 dir, bool showTrail) {
    if (!gameModel) return;
    GameModel& m = *gameModel;
    direction = dir;
    const int moverId = m.PlayerTurnId();
    PlayerModel& mover = m.Player(moverId);
    const bool offLane = dir.z < 0 || std::fabs(dir.x) > dir.z;
    auto themed = [&](vq::Ball* b) {
        if (b) b->SetTheme(themeId, mover.Player->SelectedBallId, moverId, ballMaterials);
    };

    if (m.GameType == GameType::PracticeMode || (m.GameType != GameType::Blitz && isUnlimitedThrows)) {
        if (offLane) return;
        if (ball) ball->gameObject()->SetActive(false);
        vq::Ball* extra = CreateExtraBall(BallTemplateOf(moverId));
        themed(extra);
        LaunchBall(extra, showTrail);
    } else if (m.GameType == GameType::Blitz) {
        if (offLane) return;
        if (mover.BallsLeft() >= 2) {
            vq::Ball* extra = nullptr;
            bool viperThrow = false;
            if (m.MirageBallsCount >= 1 && !PremiumBalls.empty()) {
                extra = CreateExtraBall(PremiumBalls.back());
                if (extra) extra->IsMirageBall = true;
                if (--m.MirageBallsCount == 0) View().ShowNormalBalls(moverId);
            } else if (ball && ball->IsViperBall && PremiumBalls.size() >= 2) {
                extra = CreateExtraBall(PremiumBalls[PremiumBalls.size() - 2]);
                if (extra) extra->IsViperBall = true;
                viperThrow = true;
            } else {
                extra = CreateExtraBall(BallTemplateOf(moverId));
                themed(extra);
            }
            if (ball) ball->gameObject()->SetActive(false);
            LaunchBall(extra, showTrail);
            mover.SetBallsLeft(mover.BallsLeft() - 1);
            if (viperThrow) Magics().DisableSpecialMagic();
        } else {
            if (ball) ball->gameObject()->SetActive(true);
            LaunchBall(ball.get(), showTrail);
            mover.SetBallsLeft(mover.BallsLeft() - 1);
        }
    } else {
        if (!balls.empty() || offLane || !ball || ball->IsMoving) return;
        if (m.GameType == GameType::FriendGame) Services().SendMessage(ShootMessage(1, showTrail, dir));
        LaunchBall(ball.get(), showTrail);
        mover.SetBallsLeft(mover.BallsLeft() - 1);
        if (m.MirageBallsCount >= 1) {
            ball->IsMirageBall = true;
            if (--m.MirageBallsCount == 0) View().ShowNormalBalls(moverId);
        }
        if (isAttackMagicActive && m.Player(m.PlayerWaitId()).Player->AttackMagicId == 5) Magics().OnAttackFiveThrow();
    }
    if (m.IsBallSplitMagicActive && mover.Player->SpecialMagicId == 11) Magics().StartTrailingBalls();
}

// Turns, rounds and the clock ----------------------------------------------------------------------------

engine::Routine GameController::WaitStateActive() {
    GameModel& m = *gameModel;
    View().SetWaitForPlayerPopup(false);
    isWaitState = true;
    View().ApplyModel(&m);
    View().LoadMagicAnimations();
    if (m.GameType == GameType::BattleRoyale) {
        Services().PlaySFX("Round1");
        Services().PlayMusic("BattleRoyaleRound1", 1);
        co_await WaitForSeconds{1.0f};
        Services().PlaySFX("BattleRoyale");
        co_await WaitForSeconds{2.0f};
        Services().PlaySFX("ReadyGo");
        View().SetupBattleRoyaleBots();
        StartCheckTurn(0);
        co_await WaitForSeconds{1.0f};
    } else {
        StartCheckTurn(0);
        co_await WaitForSeconds{1.0f};
    }
    isWaitState = false;
    const int mover = m.PlayerTurnId();
    if (ball) ball->SetTheme(themeId, m.Player(mover).Player->SelectedBallId, mover, ballMaterials);
    Rounds().StartThrowHint();
}

void GameController::StartCheckTurn(int id) { checkTurnRoutine = StartCoroutine(CheckTurn(id)); }

engine::Routine GameController::CheckTurn(int id) {
    GameModel& m = *gameModel;
    const GameType type = m.GameType;
    int nextId = id;
    bool switched = false;
    bool decided = false;

    // State 0: does the turn go on?
    if (type == GameType::PracticeMode) {
        // A ball that was still rolling when the clock ran out ends the practice with its run.
        if (!isTimerEnabled && !m.IsGameFinished && !AnyBallInPlay()) FinishPractice();
        co_return;
    }
    if (type == GameType::Tutorial) {
        Rounds().TutorialTurnCheck();
        co_return;
    }
    Rounds().StopThrowHint();
    if (isAttackMagicActive) Magics().EndAttackEffect();
    if (isSpecialMagicActive &&
        !(type == GameType::Blitz && m.Player(m.PlayerTurnId()).Player->SpecialMagicId == 4))
        Magics().DisableSpecialMagic();

    const bool turnGoesOn = m.Player(m.PlayerTurnId()).BallsLeft() > 0 && isTimerEnabled;
    if (!turnGoesOn) {
        if (type == GameType::BattleRoyale) {
            if (m.Round() == 4 && isTimerEnabled) co_return;
            if (m.Player(m.PlayerTurnId()).BallsLeft() <= 0 && isTimerEnabled) {
                View().SetOutOfBallsPopup(true);
                co_return;
            }
            if (!isTimerEnabled) View().SetOutOfBallsPopup(false);
        }
        StopTimerSound();
        isWaitState = true;
        switched = true;
        if (m.MirageBallsCount > 0) {
            m.MirageBallsCount = 0;
            SwitchBallToNormal();
            View().ShowNormalBalls(m.PlayerTurnId());
        }
        const bool exchangeScores = type == GameType::FriendGame && !changeTurn;
        co_await WaitForSeconds{exchangeScores ? 4.0f : 0.5f};

        if (exchangeScores) {
            // State 1: the friend's device learns this side's totals; only the host changes the turn.
            const PlayerModel& me = m.Player(0);
            Services().SendMessage(ScoreMessage(me.Score(), me.SpecialPoints(), me.AttackPoints()));
            if (!me.IsHost) co_return;
            Services().SendMessage(ChangeTurnMessage(m.PlayerTurnId()));
            nextId = m.PlayerWaitId();
            co_await WaitForSeconds{0.5f};
        }

        // State 2: the turn ends.
        if (type == GameType::BattleRoyale && m.Round() == 4) {
            EndBattleRoyale();
            co_return;
        }
        changeTurn = false;
        View().EnableMagicButton(m.PlayerTurnId());
        isWaitState = false;
        Rounds().StartThrowHint();
        decided = false;
        if (isBattleRoyaleRoundMagicActive) {
            isBattleRoyaleRoundMagicActive = false;
            View().SetStormEffect(false);
            MatchServices::Stop(roundEffectSound);
        }
        if (type != GameType::BattleRoyale) {
            if (m.Turn() % 2 == 0) {
                for (auto& p : m.Players) p->EmotionsLeftInRound = 2;
                decided = RoundChange();
            }
        } else {
            m.SetRound(m.Round() + 1);
            if (View().IsLocalPlayerEliminated()) {
                isWaitState = true;
                m.IsGameFinished = true;
                m.Player(1).IsWin = true;
                StartCoroutine(SetWinner(false));
            }
            if (m.Round() != 4 && !m.IsGameFinished) {
                // States 3 to 5: the round's announcement.
                isWaitState = true;
                View().ClearSharkAttack();
                Services().PlaySFX("Round" + std::to_string(m.Round()));
                Services().PlayMusic("BattleRoyaleRound" + std::to_string(m.Round()), 1);
                co_await WaitForSeconds{1.0f};
                Services().PlaySFX("BattleRoyale");
                co_await WaitForSeconds{2.0f};
                Services().PlaySFX("ReadyGo");
                co_await WaitForSeconds{1.0f};
                isWaitState = false;
            }
            // Step B, with the ad break of states 6 to 8 before the last round.
            if (Services().IsInterstitialLoaded() && m.Round() == 4 && !m.IsGameFinished) {
                isWaitState = true;
                co_await WaitForSeconds{2.0f};
                View().SetAdPopup(true);
                co_await WaitForSeconds{2.0f};
                View().SetAdPopup(false);
                isAdWatched = true;
                engine::Ref<GameController> self(this);
                Services().ShowInterstitial([self] {
                    if (GameController* c = self.get()) c->adCallBack.Invoke();
                });
                while (isWaitState) co_await WaitForSeconds{0.5f};
                isAdWatched = false;
                Services().LoadInterstitial();
            }
            Rounds().SetupRound();
        }

        // Step A: the turn changes.
        if (decided) co_return;
        if (HasBotOpponent(type)) {
            Opponent().CheckBotEmote(true);
            const PlayerModel& finished = m.Player(m.PlayerTurnId());
            Player& player1 = hub->Player1();
            if (!finished.IsBot() && finished.ScorePerRound > player1.BestMoveScore) {
                player1.BestMoveScore = finished.ScorePerRound;
                hub->SaveProfileData();
            }
        }
        if (type == GameType::FriendGame)
            m.ChangeTurnById(nextId);
        else
            m.ChangeTurn();
        if (type == GameType::Blitz) Drops().ClearDrops();
        isTimerEnabled = true;
        timer = static_cast<float>(m.RoundTime);
        isEmoteTimer1Active = false;
        isEmoteTimer2Active = false;
        if (isAttackMagicActive) Magics().EndAttackEffect();
        if (isSpecialMagicActive) Magics().DisableSpecialMagic();
        const int waiting = m.PlayerWaitId();
        if (waiting < static_cast<int>(m.Players.size()) && m.Player(waiting).IsAttackMagicActive)
            Magics().StartAttack(waiting);
        m.IsBallSplitMagicActive = false;
        SwitchBallToNormal();
        View().ShowNormalBalls(m.PlayerTurnId());
    }

    // Step C: the mover throws.
    PlayerModel& mover = m.Player(m.PlayerTurnId());
    if (type == GameType::Blitz) {
        if (!mover.IsPrizeAndBombSpawned) {
            mover.IsPrizeAndBombSpawned = true;
            Drops().SpawnDrop(&m, 0, true, true);
        }
    } else {
        Drops().ClearDrops();
        Drops().SpawnDrop(&m, 0, false, false);
        ApplyTubes(switched);
    }
    if (mover.IsBot()) Opponent().BotThrow(m.PlayerTurnId());
}

void GameController::ApplyTubes(bool turnSwitched) {
    GameModel& m = *gameModel;
    auto run = [&](bool& armed, bool& inForce, const std::function<void()>& start, const std::function<void()>& end) {
        if (!armed) return;
        if (inForce || turnSwitched) {
            armed = false;
            inForce = false;
            end();
        } else {
            inForce = true;
            start();
        }
    };
    run(m.IsGreenTubeActive, m.IsGreenTubeEffectActivated, [this] { View().SetGreenTubeScoreView(true); },
        [this] { View().SetGreenTubeScoreView(false); });
    run(m.IsPurpleTubeActive, m.IsPurpleTubeEffectActivated, [this] { Drops().SpawnPurpleTubeDrop(); },
        [this] { Drops().ClearMultipliers(); });
    run(m.IsYellowTubeActive, m.IsYellowTubeEffectActivated, [this] { Drops().SpawnYellowTubeDrop(); },
        [this] { Drops().ClearDrops(); });
    run(m.IsOrangeTubeActive, m.IsOrangeTubeEffectActivated, [this] { Drops().SpawnOrangeTubeDrop(); },
        [this] { Drops().ClearMultipliers(); });
}

void GameController::EndBattleRoyale() {
    GameModel& m = *gameModel;
    isBattleRoyaleRoundMagicActive = false;
    isShakeActive = false;
    if (Camera) Camera->transform()->SetPosition(cameraStartPos);
    MatchServices::Stop(roundEffectSound);
    View().SetRainEffect(false);
    View().SetCobraBlock(false);
    m.IsGameFinished = true;
    isWaitState = true;
    if (View().RankBattleRoyale()) m.Player(0).IsWin = true;
    StartCoroutine(SetWinner(false));
    Player& player1 = hub->Player1();
    const int best = m.Player(0).ScorePerRound;
    int* top = nullptr;
    switch (hub->BattleRoyale().PlayersCount) {
        case 10: top = &player1.BattleRoyale10Round4TopScore; break;
        case 20: top = &player1.BattleRoyale20Round4TopScore; break;
        case 40: top = &player1.BattleRoyale40Round4TopScore; break;
        default: break;
    }
    if (top && best > *top) *top = best;
}

bool GameController::RoundChange() {
    GameModel& m = *gameModel;
    if (m.Round() >= RoundLimit(m.GameType)) {
        m.CheckWinner();
        if (m.IsGameFinished) {
            StartCoroutine(SetWinner(false));
            return true;
        }
    }
    m.SetRound(m.Round() + 1);
    return false;
}

void GameController::FinishPractice() {
    GameModel& m = *gameModel;
    StopTimerSound();
    isWaitState = true;
    m.IsGameFinished = true;
    m.Player(0).IsWin = true;
    StartCoroutine(SetWinner(false));
}

void GameController::OnTimerFinished() {
    GameModel& m = *gameModel;
    Services().PlaySFX("TimeIsUp");
    if (m.GameType == GameType::Blitz) isWaitState = true;
    if (AnyBallInPlay()) return;
    switch (m.GameType) {
        case GameType::PracticeMode:
            FinishPractice();
            break;
        case GameType::DailyChallenge:
            StopTimerSound();
            isWaitState = true;
            ++m.DailyChallageTrys;
            if (m.DailyChallageTrys == 1)
                View().OpenDailyChallengePopup(1);
            else if (m.DailyChallageTrys == 2)
                View().OpenDailyChallengePopup(m.DailyChallageWin >= 1 ? 4 : 3);
            else
                View().OpenDailyChallengePopup(3);
            break;
        default:
            StartCheckTurn(0);
            break;
    }
}

engine::Routine GameController::SetWinner(bool isOpponentSurrender) {
    GameModel& m = *gameModel;
    const GameType type = m.GameType;
    if (isOpponentSurrender) {
        View().SetSurrenderPopup(true);
        co_await WaitForSeconds{3.0f};
        View().SetSurrenderPopup(false);
    }
    View().BeginResultSequence();
    if (type == GameType::OneVsOne || type == GameType::Blitz || type == GameType::OneVsOneCasual ||
        type == GameType::BattleRoyale)
        co_return;
    co_await WaitForSeconds{5.0f};
    if (type == GameType::FriendGame) {
        if (!isOpponentSurrender) {
            View().OpenRematchPopup();
            co_return;
        }
        Services().DisconnectFromServer();
    }
    if (type == GameType::Tournament) {
        const vq::Tournament& t = hub->Tournament();
        const bool won = hub->Player1().TournamentData.IsWinTournamentRound;
        const bool adMoment = (t.PlayersCount == 32 && won && t.Round != 5) ||
                              (t.PlayersCount == 16 && won && t.Round != 4) || t.PlayersCount == 8;
        if (adMoment && Services().IsInterstitialLoaded()) {
            View().SetAdPopup(true);
            co_await WaitForSeconds{2.0f};
            View().SetAdPopup(false);
            engine::Ref<GameController> self(this);
            Services().ShowInterstitial([self] {
                if (GameController* c = self.get()) c->adCallBack.Invoke();
            });
            co_return;
        }
    }
    StopAllAndLoadMenu();
}

void GameController::StartTimerSound() {
    timerSoundController = Services().PlaySFX("Timer");
    isTimerSoundActive = true;
}

void GameController::StopTimerSound() {
    if (!isTimerSoundActive) return;
    MatchServices::Stop(timerSoundController);
    isTimerSoundActive = false;
}

void GameController::RunClock() {
    GameModel& m = *gameModel;
    const GameType type = m.GameType;
    timer -= engine::Time::deltaTime();
    View().UpdateTimer(timer);
    const int n = static_cast<int>(std::floor(timer));
    const PlayerModel& mover = m.Player(m.PlayerTurnId());
    const bool battleRoyale = type == GameType::BattleRoyale;

    if (n == m.EmoteTimer && !isEmoteTimer1Active) {
        isEmoteTimer1Active = true;
        Opponent().SendBotEmote();
    }
    if (n == 5 && type == GameType::OneVsOneCasual && !mover.IsBot() && !isTimerSoundActive) StartTimerSound();
    if (n == 10) {
        if (type != GameType::OneVsOneCasual && !mover.IsBot() && !isTimerSoundActive) StartTimerSound();
        if (battleRoyale && m.Round() == 2 && !isBattleRoyaleRoundMagicActive) {
            isBattleRoyaleRoundMagicActive = true;
            View().SetStormEffect(true);
            roundEffectSound = Services().PlaySFX("Storm");
        }
    }
    if (battleRoyale && m.Round() == 4) {
        if (n == 20 && !isBattleRoyaleRoundMagicActive) {
            isBattleRoyaleRoundMagicActive = true;
            shakeAmount = m.EarthquakePower;
            isShakeActive = true;
            View().SetRainEffect(true);
            MatchServices::Stop(roundEffectSound);
            roundEffectSound = Services().PlaySFX("RainOwl");
            View().SetCobraBlock(true);
        }
        if (n == 30 && isBattleRoyaleRoundMagicActive) {
            m.IsBattleRoyaleDropActive = false;
            isBattleRoyaleRoundMagicActive = false;
            Drops().ClearAllDrops();
        }
        if (n == 51 && !isBattleRoyaleRoundMagicActive) {
            isBattleRoyaleRoundMagicActive = true;
            isUnlimitedThrows = false;
            View().EndUnlimitedThrowsView();
            DestroyExtraBalls();
            m.IsBattleRoyaleDropActive = true;
            Drops().SpawnDrop(&m, 0, false, false);
            if (ball) ball->gameObject()->SetActive(true);
        }
        if (n == 66 && !isBattleRoyaleRoundMagicActive) Rounds().StartUnlimitedThrowsPreparation();
    }
    if ((type == GameType::OneVsOne || type == GameType::Blitz) && mover.IsBot() && n == m.BotTimer &&
        m.Round() == m.BotRound) {
        const int human = m.GetPlayerId();
        if (m.Player(human).Score() - m.Player(m.GetBotId()).Score() >= 600) Opponent().CheckBotSurrender();
    }
    if (n == 2 && HasBotOpponent(type) && !isEmoteTimer2Active) {
        isEmoteTimer2Active = true;
        Opponent().CheckBotEmote(false);
    }
    if (timer <= 0) {
        StopTimerSound();
        isTimerEnabled = false;
        View().UpdateTimer(0);
        OnTimerFinished();
    }
    Magics().CheckSpecialMagicBtnState();
}

void GameController::ShakeCamera() {
    if (!Camera) return;
    engine::Vector2 u;
    do {
        u = engine::Vector2(static_cast<float>(shakeRandom_.NextDouble() * 2 - 1),
                            static_cast<float>(shakeRandom_.NextDouble() * 2 - 1));
    } while (u.sqrMagnitude() > 1);
    const Vector3 p = Camera->transform()->position();
    float x = p.x + u.x * shakeAmount * 0.3f;
    if (x < -0.04f || x > 0.04f) x = 0;
    float y = p.y + u.y * shakeAmount;
    if (y < 2.75f || y > 3.14f) y = 2.899f;
    float z = p.z;
    if (z < -1.9f || z > -1.59f) z = -1.792f;
    Camera->transform()->SetPosition(Vector3(x, y, z));
}

void GameController::Update() {
    if (!gameModel) return;
    if (!gameModel->IsGameFinished) CheckStrandedBalls();
    if (!isWaitState && !gameModel->IsGameFinished) ReadSwipe();
    if (!isWaitState && !gameModel->IsGameFinished && isTimerEnabled) RunClock();
    if (isShakeActive) ShakeCamera();
}

// Scoring ------------------------------------------------------------------------------------------------

void GameController::DailyChallengeBallEnded(bool isHit, int holeId) {
    GameModel& m = *gameModel;
    StopTimerSound();
    isWaitState = true;
    ++m.DailyChallageTrys;
    if (ball) ball->ResetBall(StartPos);
    if (isHit && holeId == m.DailyChallangeWinHoleId) {
        static constexpr int prizes[] = {40, 60, 80, 100};
        m.DailyChallageWin += prizes[engine::Random::Range(0, 4)];
        View().OpenDailyChallengePopup(4);
        return;
    }
    if (m.DailyChallageTrys == 1) {
        View().OpenDailyChallengePopup(1);
    } else if (m.DailyChallageTrys == 2) {
        View().OpenDailyChallengePopup(isHit ? 3 : (m.DailyChallageWin >= 1 ? 4 : 3));
    } else if (!isHit) {
        View().OpenDailyChallengePopup(3);
    }
}

void GameController::BallCatched(int id, vq::Ball* caught) {
    // A ball whose run has already ended (two zones in one step) scores nothing more.
    if (!gameModel || !caught || !caught->IsMoving) return;
    GameModel& m = *gameModel;
    const std::vector<Hole*> holes = View().Holes();
    if (id >= 0 && id < static_cast<int>(holes.size()) && holes[static_cast<std::size_t>(id)])
        Services().PlaySFX(holes[static_cast<std::size_t>(id)]->SoundId);
    if (m.GameType == GameType::DailyChallenge) {
        DailyChallengeBallEnded(true, id);
        return;
    }
    const bool isMirage = caught->IsMirageBall;
    const bool isViper = caught->IsViperBall;
    const int playerId = caught->PlayerId;
    const bool extra = IsExtraBall(caught);
    if (isMirage && m.MirageBallsCount == 0) {
        SwitchBallToNormal();
        View().ShowNormalBalls(m.PlayerTurnId());
    }
    bool isSpecial = false;
    if (extra) {
        RemoveExtraBall(caught);
        isSpecial = m.GameType != GameType::PracticeMode && m.GameType != GameType::Blitz;
    } else {
        caught->StopAllSounds();
        if (ball) ball->ResetBall(StartPos);
        isFallingBallsMagicActivated = false;
    }
    AddScore(id, isSpecial, playerId, isMirage, isViper);
    CheckTurnWhenIdle();
}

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

    if (m.GameType == GameType::OneVsOne) m.Player(m.PlayerTurnId()).HitHolesId.push_back(holeId);
    int points = hole.points;
    if (m.IsGreenTubeActive && m.IsGreenTubeEffectActivated) points = 100;
    if (m.IsGorillaAttackMagicActivated || isViperBall || isMirageball) {
        int base = m.IsGorillaAttackMagicActivated ? 10 : points;
        if (isViperBall) base *= 4;
        if (isMirageball) base *= 5;
        points = base;
    }
    if (regular) {
        side.ThrowHistory.push_back(points);
        if (points <= 10) side.isBallTrailActive = false;
    }

    bool fly = true;
    MatchDrops& drops = Drops();
    auto markMiss = [&] {
        if (regular && !side.ThrowHistory.empty()) {
            side.ThrowHistory.back() = -1;
            side.isBallTrailActive = false;
        }
    };
    auto takeDrop = [&](std::size_t index, const std::string& text) {
        MatchDrop* d = drops.DropItems[index];
        drops.DropItems.erase(drops.DropItems.begin() + static_cast<std::ptrdiff_t>(index));
        if (d) d->DestroyItem(text);
    };
    for (std::size_t i = drops.DropItems.size(); i-- > 0;) {
        if (i >= drops.DropItems.size()) continue;
        MatchDrop* d = drops.DropItems[i];
        if (!d || d->HoleId != holeId) continue;
        switch (d->DropType) {
            case DropType::RedBomb:
            case DropType::BlackBomb:
                Services().PlaySFX("Bomb");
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
                side.IsMagicReadySoundDelay = true;
                if (m.GameType == GameType::Blitz) drops.SpawnDrop(&m, holeId == 0 ? 2 : 0, false, true);
                fly = false;
                break;
            }
            case DropType::RedLightning:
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
            points = -(points * d->Multiplier);
            markMiss();
        } else {
            Services().PlaySFX("Present");
            points *= d->Multiplier;
        }
        if (m.GameType == GameType::Blitz) drops.SpawnDrop(&m, holeId, true, false);
        break;
    }

    side.SetScore(std::max(0, side.Score() + points));
    // The sticker reads the score this ball brought.
    if (regular) View().PickSticker(playerId);

    if (hole.IsColorActive) {
        vq::Player& record = *side.Player;
        if (hole.IsRed) {
            const int room = record.AttackMagicLimit - side.AttackPoints();
            if (room > 0 && points > 0) side.SetAttackPoints(side.AttackPoints() + std::min(room, points));
        } else {
            const int room = record.SpecialMagicLimit - side.SpecialPoints();
            if (room > 0 && points > 0) side.SetSpecialPoints(side.SpecialPoints() + std::min(room, points));
        }
        if (m.GameType != GameType::Blitz) hole.ResetColor();
    }
    side.IsMagicReadySoundDelay = false;
    side.ScorePerRound += points;
    if (fly) View().ShowHoleScore(holeId, points);

    if (m.GameType == GameType::BattleRoyale) {
        if (m.Round() == 4) drops.SpawnDrop(&m, 0, false, false);
        if (m.Round() == 3) View().SetTwoRandomBlueHoles();
        View().AddBattleRoyaleScore(points);
    }
}

void GameController::MainBallMissed() {
    GameModel& m = *gameModel;
    if (ball) ball->ResetBall(StartPos);
    PlayerModel& mover = m.Player(m.PlayerTurnId());
    mover.ThrowHistory.push_back(-1);
    mover.isBallTrailActive = false;
    isFallingBallsMagicActivated = false;
}

void GameController::OnMissBall(vq::Ball* missed) {
    if (!gameModel || !missed || !missed->IsMoving) return;
    GameModel& m = *gameModel;
    if (m.GameType == GameType::BattleRoyale) {
        if (m.Round() == 4) Drops().SpawnDrop(&m, 0, false, false);
        if (m.Round() == 3) View().SetTwoRandomBlueHoles();
    }
    if (m.GameType == GameType::DailyChallenge) {
        missed->StopAllSounds();
        DailyChallengeBallEnded(false, -1);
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
        if (m.GameType == GameType::BattleRoyale) {
            if (m.Round() == 4) Drops().SpawnDrop(&m, 0, false, false);
            if (m.Round() == 3) View().SetTwoRandomBlueHoles();
        }
        cleaned->StopAllSounds();
        if (m.GameType == GameType::DailyChallenge) {
            DailyChallengeBallEnded(false, -1);
            return;
        }
        MainBallMissed();
    }
    CheckTurnWhenIdle();
}

// Controls and handlers ----------------------------------------------------------------------------------

void GameController::OnChangeThemeClick() {
    if (++themeId > 6) themeId = 0;
    View().LoadTheme(themeId, true);
    if (gameModel && ball) {
        const int mover = gameModel->PlayerTurnId();
        ball->SetTheme(themeId, gameModel->Player(mover).Player->SelectedBallId, mover, ballMaterials);
    }
    Services().StopAllMusic();
    Services().PlayMusic(musicThemeMap[static_cast<std::size_t>(themeId)], -1);
}

void GameController::OnFocus(bool isPause) {
    if (!gameModel) return;
    switch (gameModel->GameType) {
        case GameType::DailyChallenge:
        case GameType::Tutorial:
        case GameType::PracticeMode:
            return;
        case GameType::FriendGame:
            OnSurrenderBtnClick();
            return;
        default:
            if (!isPause && !gameModel->IsGameFinished && !isAdWatched) OnSurrenderBtnClick();
            return;
    }
}

void GameController::OnSurrenderBtnClick() {
    Services().PlaySFX("Click");
    if (!gameModel || !hub) {
        LoadMenu();
        return;
    }
    GameModel& m = *gameModel;
    const GameType type = m.GameType;
    Player& player1 = hub->Player1();
    if (type == GameType::Tournament) hub->Tournament().IsActive = false;
    if (HasBotOpponent(type)) {
        player1.CurrentWinStreak = 0;
        if (type == GameType::OneVsOne || type == GameType::Blitz) player1.WinStreak1vs1Blitz = 0;
        const int human = m.Player(m.GetPlayerId()).Score();
        player1.AllGamesScore += human;
        if (human > player1.HighestGameScore) player1.HighestGameScore = human;
        if (type == GameType::OneVsOne && m.IsMonthlyEventGame) {
            player1.MonthlyEventData.TotalScoreGot += human;
            player1.MonthlyEventData.TotalScoreAIGot += m.Player(m.GetBotId()).Score();
        }
        hub->SaveProfileData();
    }
    if (type == GameType::FriendGame) Services().SendMessage(SurrenderMessage());
    if (player1.GamesPlayed == 1) Services().SendAttributionEvent(2);  // "Completed_1_Game"
    if (player1.GamesPlayed == 3) Services().SendAttributionEvent(3);  // "Completed_3_Games"
    LoadMenu();
}

void GameController::LoadMenu() {
    Services().StopAllSounds();
    if (gameModel && gameModel->GameType == GameType::FriendGame) Services().DisconnectFromServer();
    View().ReleaseMagicAnimations();
    engine::SceneManager::LoadScene(MenuScene);
}

void GameController::StopAllAndLoadMenu() {
    Services().StopAllSounds();
    View().ReleaseMagicAnimations();
    engine::SceneManager::LoadScene(MenuScene);
}

void GameController::OnAdsWatched() {
    if (gameModel && gameModel->GameType == GameType::BattleRoyale) {
        isWaitState = false;
        return;
    }
    StopAllAndLoadMenu();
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
    if (!gameModel || gameModel->GameType == GameType::Blitz) return;
    PlayerModel& mover = gameModel->Player(gameModel->PlayerTurnId());
    mover.SetAttackPoints(mover.Player->AttackMagicLimit);
}

void GameController::TESTADDPOINTS() {
    if (!gameModel) return;
    PlayerModel& human = gameModel->Player(gameModel->GetPlayerId());
    human.SetScore(human.Score() + 100);
    human.ScorePerRound += 100;
    if (gameModel->GameType == GameType::BattleRoyale) View().AddBattleRoyaleScore(100);
}

}  // namespace vq
