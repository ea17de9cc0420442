// The tour's screens of the tutorial match, which the first start goes into after the name entry: the
// welcome, the swipe with the moving hand, the blue holes, the special magic's pointers, the red holes and the
// attack magic's step. The tutorial then ends in the menu's character choice.

#include "TutorialScreens.h"

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "match/controller/GameController.h"
#include "match_view/game/GameView.h"

namespace vq::tour {
namespace {

TutorialPopup* Popup(Tour& t) {
    auto* view = t.game().engine().FindFirstActive<GameView>();
    return view ? view->TutorialPopup.get() : nullptr;
}

int Step(Tour& t) {
    TutorialPopup* popup = Popup(t);
    return popup ? popup->Step : -1;
}

/// Throws up the lane until the tutorial reaches `step` (a missed throw asks again).
std::string ThrowUntilStep(Tour& t, int step, double seconds = 90) {
    if (std::string e = t.PlayUntil([&] { return Step(t) >= step; }, seconds); !e.empty())
        return "step " + std::to_string(step) + " not reached: " + e;
    return Step(t) == step ? std::string() : "step " + std::to_string(Step(t)) + " in place of " + std::to_string(step);
}

}  // namespace

std::vector<Screen> TutorialScreens() {
    return {
        {"tutorial-welcome",
         [](Tour& t) {
             engine::GameObject* field = t.Object("EnterNameFiled");
             if (!t.Tap(field)) return std::string("no name field");
             // The window passes no keys yet: the name is put in the focused field as typing would.
             field->GetComponent<engine::InputField>()->SetText("Tourist");
             if (!t.TapLabel("OK")) return std::string("no OK under the name");
             if (!t.InScene("GameScene", 20)) return std::string("the first start did not go into the tutorial");
             if (!t.Until([&] { return Step(t) == 0; }, 5)) return std::string("no tutorial popup");
             t.Settle(0.4);
             return std::string();
         }},
        {"tutorial-swipe",
         [](Tour& t) {
             if (!t.Until([&] { return Step(t) == 1; }, 5)) return std::string("no swipe step");
             t.Settle(2.0);  // the hand rises
             return std::string();
         }},
        {"tutorial-blue-holes",
         [](Tour& t) {
             std::string e = ThrowUntilStep(t, 3);
             t.Settle(1.0);
             return e;
         }},
        {"tutorial-special-magic",
         [](Tour& t) {
             // Throws at the blue holes until one goes in: the special magic is full.
             std::string e = ThrowUntilStep(t, 6);
             t.Settle(1.5);
             return e;
         }},
        {"tutorial-red-holes",
         [](Tour& t) {
             // The special magic's button, pressed where the arrow points.
             auto* view = t.game().engine().FindFirstActive<GameView>();
             PlayerView* display = view && !view->PlayersView.empty() ? view->PlayersView[0].get() : nullptr;
             if (!display || !display->SpecialBtnActive || !t.Tap(display->SpecialBtnActive->gameObject()))
                 return std::string("no special magic button to press");
             if (!t.Until([&] { return Step(t) == 8; }, 25)) return "step 8 not reached, at " + std::to_string(Step(t));
             t.Settle(2.5);  // its panel and the red holes follow
             return std::string();
         }},
        {"tutorial-attack-magic",
         [](Tour& t) {
             std::string e = ThrowUntilStep(t, 11);
             t.Settle(1.5);
             return e;
         }},
    };
}

}  // namespace vq::tour
