/*
 * Shows one tutorial step at a time: each click raises the step and redraws. Past step 4 the
 * tutorial is marked as seen in the profile, saved and hidden.
 */
#include "menu/lobby/BlitzTutorial.h"

#include "engine/tween/Tween.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"

namespace vq {

void BlitzTutorial::ShowStep() {
    // The step animations loop without end, so those of the previous step are stopped before new
    // ones start.
    for (auto* list : {&Arrows, &Circles})
        for (auto& go : *list)
            if (go) engine::Tween::Stop(go.get());
    if (step > 4) {
        if (Player* p = MenuHub::Player1()) {
            p->IsBlitzTutorialShowed = true;
            MenuHub::SaveProfile();
        }
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    for (std::size_t i = 0; i < Steps.size(); ++i)
        if (Steps[i]) Steps[i]->SetActive(static_cast<int>(i) == step);
    if (step != 3) {
        // Step 3 has no arrow or circle, so the lists skip it: steps 0, 1 and 2 use their own
        // index and step 4 uses 3.
        const std::size_t k = step == 4 ? 3 : static_cast<std::size_t>(step);
        if (k < Arrows.size() && Arrows[k])
            engine::Tween::ScaleTo(Arrows[k].get(), {.scale = engine::Vector3{1.15f, 1.15f, 1.15f},
                                                     .time = 0.75f,
                                                     .ease = engine::EaseType::Linear,
                                                     .loop = engine::LoopType::PingPong});
        if (k < Circles.size() && Circles[k])
            engine::Tween::RotateBy(Circles[k].get(), {.amount = engine::Vector3{0, 0, 1},
                                                       .speed = 40.0f,
                                                       .ease = engine::EaseType::Linear,
                                                       .loop = engine::LoopType::Loop});
    }
    // The early return above keeps step at 4 or less here.
    if (Text) Text->SetText(texts[static_cast<std::size_t>(step)]);
}

void BlitzTutorial::OnNextBtnClick() {
    MenuSounds::Play("Click");
    ++step;
    ShowStep();
}

}  // namespace vq
