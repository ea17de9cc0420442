/*
 * Runs the tutorial as a numbered sequence in which Step selects the panel, sounds and pointers.
 * Open and the next button lead to ShowStep, which clears the old pointers and then sets up the
 * current step; the welcome step moves on by itself through a timed call. A Step past the last
 * panel leads to End, which loads the menu, and ended_ then blocks further steps. Spoken lines
 * share one voice handle and one delayed routine, so a step that must silence the previous line
 * calls StopVoice first.
 */
#include "match_view/tutorial/TutorialPopup.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace vq {

using engine::Vector3;

namespace {

/// Attribution event "Finished_Tutorial".
constexpr int kFinishedTutorialEvent = 1;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

engine::GameObject* First(const std::vector<engine::Ref<engine::GameObject>>& list) {
    return list.empty() ? nullptr : list.front().get();
}

}  // namespace

TutorialPopup::TutorialPopup() {
    // Invoke finds the method by this string, so it must match the name used in step 0.
    BindMethod("AfterWelcome", &TutorialPopup::AfterWelcome);
}

// Falls back to one shared default object when no services were given, so callers need no null
// check.
MatchServices& TutorialPopup::Services() {
    static MatchServices none;
    return services ? *services : none;
}

// Shows whatever step is current, so opening again replays that step rather than starting over.
void TutorialPopup::Open(int score) {
    if (ended_) return;
    CurrentScore = score;
    gameObject()->SetActive(true);
    if (Score) {
        Score->SetText(std::to_string(score));
        Score->gameObject()->SetActive(true);
    }
    ShowStep();
}

void TutorialPopup::StopPointers() {
    for (auto* list : {&Circles, &MagicCircles, &Arrows, &HorizontalArrows})
        for (auto& go : *list)
            if (go) {
                engine::Tween::Stop(go.get());
                // A pulse can be stopped anywhere between 1 and 1.15; without this the next one
                // would start from that leftover size.
                go->transform()->SetLocalScale(Vector3::one());
                go->SetActive(false);
            }
}

void TutorialPopup::StopHand() {
    if (engine::GameObject* hand = First(Hands)) {
        engine::Tween::Stop(hand);
        hand->SetActive(false);
    }
}

void TutorialPopup::StopVoice() {
    // The pending routine goes first, or a delayed line could still start after the silence.
    if (voiceRoutine_.running()) StopCoroutine(voiceRoutine_);
    voiceRoutine_ = {};
    MatchServices::Stop(voice);
}

// Replaces the sounding line but leaves voiceRoutine_ alone, because DelayedVoice calls this from
// inside that routine.
void TutorialPopup::PlayVoice(const std::string& name) {
    MatchServices::Stop(voice);
    voice = Services().PlaySFX(name);
}

// The name is taken by value because the routine outlives the caller's temporary string.
engine::Routine TutorialPopup::DelayedVoice(std::string name, float delay) {
    co_await engine::WaitForSeconds{delay};
    PlayVoice(name);
    // Step is read after the wait, so a player who has already moved on hears the line without the
    // panel being touched. Step 8 started with its panel hidden and gets it back here, 1.5 + 0.5 =
    // 2 s after it began.
    if (Step != 8) co_return;
    co_await engine::WaitForSeconds{0.5f};
    ShowStepPanel();
}

void TutorialPopup::PulseArrow(engine::GameObject* arrow) {
    if (!arrow) return;
    arrow->SetActive(true);
    engine::Tween::ScaleTo(arrow, {.scale = Vector3{1.15f, 1.15f, 1.15f},
                                   .time = 0.75f,
                                   .ease = engine::EaseType::Linear,
                                   .loop = engine::LoopType::PingPong});
}

// Places the arrow and circle relative to a marker; an index without a marker shows nothing. For
// the special button's marker at (-120, 420) the circle lands at (-120, 380) and the arrow at
// (120, 380).
void TutorialPopup::PointAtMagic(std::size_t index) {
    engine::RectTransform* at = index < ArrowsPos.size() ? ArrowsPos[index].get() : nullptr;
    if (!at) return;
    const engine::Vector2 p = at->anchoredPosition();
    if (engine::GameObject* arrow = First(HorizontalArrows)) {
        if (auto* rt = engine::RectTransform::Of(arrow)) rt->SetAnchoredPosition({p.x + 240, p.y - 40});
        PulseArrow(arrow);
    }
    if (engine::GameObject* circle = First(MagicCircles)) {
        if (auto* rt = engine::RectTransform::Of(circle)) rt->SetAnchoredPosition({p.x, p.y - 40});
        circle->SetActive(true);
        engine::Tween::RotateBy(circle, {.amount = Vector3{0, 0, 1},
                                         .speed = 40.0f,
                                         .ease = engine::EaseType::Linear,
                                         .loop = engine::LoopType::Loop});
    }
}

void TutorialPopup::ShowStepPanel() {
    // Exactly the panel whose index equals Step is on, so this also hides the previous one.
    for (std::size_t i = 0; i < Steps.size(); ++i) Show(Steps[i], static_cast<int>(i) == Step);
}

void TutorialPopup::ShowStep() {
    if (ended_) return;
    StopPointers();
    // With twelve panels, steps 0 to 11 are shown and 12 ends the tutorial.
    if (Step >= static_cast<int>(Steps.size())) {
        End();
        return;
    }
    if (Step < 0) return;
    ShowStepPanel();
    if (RedText) RedText->SetText(Step == 11 ? AttackCaption : "");
    switch (Step) {
        case 0:
            Services().PlaySFX("Welcome");
            if (WelcomeObj) {
                WelcomeObj->SetActive(true);
                // The banner is gone after 1.25 + 0.5 = 1.75 s, just before AfterWelcome opens
                // step 1 at 2 s.
                engine::Tween::ScaleTo(WelcomeObj.get(), {.scale = Vector3::zero(),
                                                          .time = 0.5f,
                                                          .delay = 1.25f,
                                                          .ease = engine::EaseType::Linear});
            }
            Invoke("AfterWelcome", 2.0f);
            break;
        case 1:
            PlayVoice("Swipe");
            if (engine::GameObject* hand = First(Hands)) {
                hand->SetActive(true);
                engine::Tween::MoveBy(hand, {.amount = Vector3{0, 40, 0},
                                             .time = 3.0f,
                                             .delay = 0.75f,
                                             .ease = engine::EaseType::Linear,
                                             .loop = engine::LoopType::Loop,
                                             .isLocal = true});
            }
            break;
        case 2:
            StopHand();
            Services().PlaySFX("Claps");
            break;
        case 3:
            PlayVoice("BlueHole");
            break;
        case 5:
        case 10:
            StopVoice();
            PlayVoice("TryAgainTutorial");
            break;
        case 6:
            StopVoice();
            voiceRoutine_ = StartCoroutine(DelayedVoice("ActivateSpecialTutorial", 1.0f));
            PointAtMagic(0);
            break;
        case 7:
            StopVoice();
            break;
        case 8:
            // Undoes what ShowStepPanel did above; DelayedVoice brings the panel back once the
            // praise has had its time.
            Show(Steps[8], false);
            // Claps and praise do not go through the voice handle, so the StopVoice below ends
            // only the previous spoken line.
            Services().PlaySFX("Claps");
            Services().PlaySFX("Amazing");
            StopVoice();
            voiceRoutine_ = StartCoroutine(DelayedVoice("HitRedHole", 1.5f));
            break;
        case 11:
            Services().PlaySFX("Claps");
            StopVoice();
            voiceRoutine_ = StartCoroutine(DelayedVoice("ActivateAttackTutorial", 1.0f));
            PointAtMagic(1);
            break;
        default:
            break;
    }
    // The hit steps point at the holes.
    if (Step == 4 || Step == 9 || Step > 11)
        if (!Arrows.empty()) PulseArrow(Arrows.back().get());
}

void TutorialPopup::AfterWelcome() {
    // If the next button was pressed during the 2 s, Step is no longer 0 and this late call must
    // not pull the player back to step 1.
    if (Step != 0) return;
    Step = 1;
    ShowStep();
}

void TutorialPopup::OnNextBtnClick() {
    if (ended_) return;
    ++Step;
    // The press that leaves the last step makes no click, as End stops all sounds straight away.
    if (Step < static_cast<int>(Steps.size())) Services().PlaySFX("Click");
    ShowStep();
}

void TutorialPopup::End() {
    // The end runs once, whether the last step's wait or the next button gets there first.
    ended_ = true;
    StopVoice();
    StopHand();
    // Set before the scene change, so the flag is already in place when the menu loads.
    if (hub) hub->IsLoadingCharactersChooseScreen() = true;
    Services().SendAttributionEvent(kFinishedTutorialEvent);
    Services().StopAllSounds();
    engine::SceneManager::LoadScene("Menu");
}

void TutorialPopup::OnDestroy() {
    // Leaving at any step leaves no voice behind (the pooled sources outlive the scene).
    StopVoice();
}

}  // namespace vq
