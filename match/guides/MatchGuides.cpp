/*
 * Moves the tutorial popup from step to step as balls are thrown and come to their end, and shows
 * a swipe hint when a turn stays idle. The controller calls in through its rounds pointer;
 * OnTutorialThrow notes the score, and TutorialTurnCheck later compares it to tell a hit from a
 * miss. The hint is a separate coroutine that StartThrowHint restarts and StopThrowHint cancels.
 */
#include "match/guides/MatchGuides.h"

#include "match/models/GameModel.h"

namespace vq {

namespace {

// View() hands this out when there is no controller or game view, so callers need no null test.
MatchView& NoView() {
    static MatchView v;
    return v;
}

}  // namespace

MatchGuides* AddMatchGuides(GameController& controller) {
    auto* guides = controller.gameObject()->AddComponent<MatchGuides>();
    guides->controller = &controller;
    controller.rounds = guides;
    return guides;
}

void MatchGuides::Awake() {
    if (!controller) controller = GetComponent<GameController>();
    if (GameController* c = controller.get(); c && !c->rounds) c->rounds = this;
}

// Clears the slot only while it still points here, so guides plugged in later stay connected.
void MatchGuides::OnDestroy() {
    if (GameController* c = controller.get(); c && c->rounds == this) c->rounds = nullptr;
}

MatchView& MatchGuides::View() const {
    GameController* c = controller.get();
    return c && c->GameView ? *c->GameView : NoView();
}

// The tutorial ---------------------------------------------------------------------------------------------

void MatchGuides::OnTutorialThrow() {
    GameController* c = controller.get();
    if (!c || !c->gameModel) return;
    const int step = View().TutorialStep();
    if (step != 1 && step != 3 && step != 8) return;
    // Steps 5 and 10 note no new score: they follow a miss, which left the score equal to this
    // one.
    scoreAtThrow_ = c->gameModel->Player(0).Score();
    TutorialNextStep(true, 0);
}

void MatchGuides::TutorialNextStep(bool isCount, float delay) {
    if (delay <= 0) {
        View().OpenTutorialPopup(isCount);
        return;
    }
    StartCoroutine(NextStep(isCount, delay));
}

engine::Routine MatchGuides::NextStep(bool isCount, float delay) {
    co_await engine::WaitForSeconds{delay};
    View().OpenTutorialPopup(isCount);
}

// Does not test the controller; TutorialTurnCheck has done so before calling.
void MatchGuides::AfterHit() {
    GameController* c = controller.get();
    View().SetTutorialHolesColor();
    c->isWaitState = true;
}

void MatchGuides::TutorialTurnCheck() {
    GameController* c = controller.get();
    if (!c || !c->gameModel || c->gameModel->IsGameFinished) return;
    PlayerModel& side = c->gameModel->Player(0);
    const bool hit = side.Score() != scoreAtThrow_;
    MatchView& view = View();
    // Where a row names the step it goes to, the popup opens there; elsewhere it counts on by one.
    auto openAt = [&](int step) {
        // The step is set first and the popup opened without counting; with counting, openAt(5)
        // would end on step 6.
        view.SetTutorialStep(step);
        TutorialNextStep(false, 0);
    };
    switch (view.TutorialStep()) {
        case 2:
            c->StartTutorial();
            TutorialNextStep(true, 0);
            break;
        case 4:
        case 5:
            if (!hit) {
                c->StartTutorial();
                openAt(5);
                break;
            }
            // The hit charges the special magic. The next ball is handed out at once, for the magic waits for a
            // ball at rest, and throws are held for a frame so the touch that is ending throws nothing.
            AfterHit();
            side.SetSpecialPoints(side.Player->SpecialMagicLimit);
            c->StartTutorial();
            // Set again after StartTutorial, so the hold stands whatever that call did to the
            // flag.
            c->isWaitState = true;
            c->Invoke("WaitStateTutorial", 0);
            openAt(6);
            break;
        case 6:
            openAt(7);
            c->Invoke("StartTutorial", LaterBallDelay);
            break;
        case 7:
            c->Invoke("StartTutorial", LaterBallDelay);
            TutorialNextStep(true, 0);
            break;
        case 9:
        case 10:
            if (!hit) {
                c->StartTutorial();
                openAt(10);
                break;
            }
            AfterHit();
            side.SetAttackPoints(side.Player->AttackMagicLimit);
            openAt(11);
            // Step 11 opens at once and the popup counts on 5 s later. Unlike the hit at step 4,
            // no new ball is asked for here.
            TutorialNextStep(true, LastStepDelay);
            break;
        default:
            TutorialNextStep(true, 0);
            break;
    }
}

// The swipe hint -------------------------------------------------------------------------------------------

void MatchGuides::StartThrowHint() {
    // A routine of an earlier turn never shows its hand in this one.
    if (hint_.running()) StopCoroutine(hint_);
    hint_ = StartCoroutine(WaitForTouch());
}

// Covers both stages: a wait still running is cancelled, and a hand already shown is hidden.
void MatchGuides::StopThrowHint() {
    if (hint_.running()) StopCoroutine(hint_);
    hint_ = {};
    View().HideHint();
}

engine::Routine MatchGuides::WaitForTouch() {
    co_await engine::WaitForSeconds{HintDelay};
    GameController* c = controller.get();
    // The model is read after the wait, not before, because the match may have ended or the turn
    // passed to a bot in those 5 s.
    if (!c || !c->gameModel) co_return;
    const GameModel& m = *c->gameModel;
    const bool guided = m.GameType == GameType::OneVsOne || m.GameType == GameType::Blitz;
    if (guided && !m.IsGameFinished && !m.Player(m.PlayerTurnId()).IsBot()) View().ShowHint();
}

}  // namespace vq
