#include "match_view/tutorial/TutorialBuilder.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match_view/player/ScreenParts.h"

namespace vq {

using engine::Image;
using engine::RectTransform;
using engine::Vector2;

namespace {

/// Height of the step panels' middle over the screen's.
constexpr float kPanelY = -300;

/// A picture that lets presses through to the lane and the magic buttons.
Image* Decal(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at, const std::string& path) {
    Image* image = screen::Picture(name, parent, size, at, "Tutorial/" + path);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Caption(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at, int fontSize,
                      const std::string& text) {
    engine::Text* label = screen::Label(name, parent, size, at, fontSize, text);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

const std::vector<std::string>& TutorialStepTexts() {
    static const std::vector<std::string> texts = {
        "Welcome!",
        "Swipe up to throw the ball",
        "Great throw!",
        "Blue holes charge your magic",
        "Throw the ball into a hole",
        "Try again: hit a hole",
        "Special magic full: tap it!",
        "Your magic is at work",
        "Amazing! Now hit a red hole",
        "Now hit a red hole",
        "Try again: hit a red hole",
        "",
    };
    return texts;
}

TutorialPopup* BuildTutorialPopup(RectTransform* screen, MatchHub* hub, MatchServices* services) {
    RectTransform* root = screen::Box("TutorialPopup", screen, {1080, 1920}, {0, 0});
    auto* popup = root->gameObject()->AddComponent<TutorialPopup>();
    popup->hub = hub;
    popup->services = services;

    // The panels sit over the lane's middle, clear of the holes above and the ball's start below.
    const std::vector<std::string>& texts = TutorialStepTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Image* panel = Decal("Step" + std::to_string(i), root, {900, 240}, {0, kPanelY}, "StepPanel");
        RectTransform* in = panel->rectTransform();
        Decal("Number", in, {96, 96}, {-382, 70}, "Step" + std::to_string(i + 1));
        Caption("Text", in, {700, 160}, {40, -10}, 44, texts[i]);
        panel->gameObject()->SetActive(false);
        popup->Steps.emplace_back(panel->gameObject());
    }
    // Beside the praise banner's rays, which reach up over the panel's middle.
    popup->Score = Caption("Score", root, {160, 60}, {420, kPanelY + 160}, 36, "0");
    popup->Score->gameObject()->SetActive(false);
    popup->RedText = Caption("RedText", popup->Steps[11]->GetComponent<RectTransform>(), {700, 160}, {40, -10}, 44, "");

    Image* welcome = Decal("Welcome", root, {860, 320}, {0, 150}, "Welcome");
    welcome->gameObject()->SetActive(false);
    popup->WelcomeObj = welcome->gameObject();

    // The hand that shows the swipe, over the ball's start, and the arrow up at the holes.
    RectTransform* swipeStep = popup->Steps[1]->GetComponent<RectTransform>();
    Image* hand = Decal("Hand", swipeStep, {200, 240}, {0, -700 - kPanelY}, "Hand");
    popup->Hands.emplace_back(hand->gameObject());
    Image* arrow = Decal("Arrow", root, {120, 150}, {0, 110}, "ArrowUp");
    arrow->gameObject()->SetActive(false);
    popup->Arrows.emplace_back(arrow->gameObject());

    // The pointers at the magic buttons: the special button and the attack gauge of the player's display.
    Image* side = Decal("HorizontalArrow", root, {150, 110}, {0, 0}, "ArrowLeft");
    side->gameObject()->SetActive(false);
    popup->HorizontalArrows.emplace_back(side->gameObject());
    Image* circle = Decal("MagicCircle", root, {190, 190}, {0, 0}, "MagicCircle");
    circle->gameObject()->SetActive(false);
    popup->MagicCircles.emplace_back(circle->gameObject());
    popup->ArrowsPos.emplace_back(screen::Box("SpecialMagicPos", root, {10, 10}, {-120, 420}));
    popup->ArrowsPos.emplace_back(screen::Box("AttackMagicPos", root, {10, 10}, {-312, 420}));

    engine::Image* next = screen::Picture("NextBtn", root, {180, 90}, {330, kPanelY - 140}, "Tutorial/NextBtn");
    auto* button = next->gameObject()->AddComponent<engine::Button>();
    engine::Ref<TutorialPopup> self(popup);
    button->onClick().Add([self] {
        if (TutorialPopup* p = self.get()) p->OnNextBtnClick();
    }, popup);
    root->gameObject()->SetActive(false);
    return popup;
}

Hint* BuildHint(RectTransform* screen) {
    RectTransform* root = screen::Box("Hint", screen, {1080, 1920}, {0, 0});
    auto* hint = root->gameObject()->AddComponent<Hint>();
    hint->Hand = Decal("Hand", root, {200, 240}, {0, -700}, "Hand");
    root->gameObject()->SetActive(false);
    return hint;
}

}  // namespace vq
