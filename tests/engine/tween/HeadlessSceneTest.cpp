// A small scene built the way the game's scenes are: a canvas, a panel with a button, a slider, a label
// and a tweened image, a view component wired to them, all driven by scripted input on the virtual clock.
#include <gtest/gtest.h>

#include "../core/EngineFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
/// The view of the panel, as a game screen is written: scene references, handlers bound by name.
class PanelView : public Component {
public:
    Button* PlayButton = nullptr;
    Button* CloseButton = nullptr;
    Slider* Volume = nullptr;
    Text* VolumeText = nullptr;
    Image* Star = nullptr;
    GameObject* Frame = nullptr;
    int pops = 0;

    PanelView() {
        BindMethod("OnStarPopped", &PanelView::OnStarPopped);
        BindMethod("HidePanel", &PanelView::HidePanel);
    }
    void Start() override {
        PlayButton->onClick().Add(this, &PanelView::OnPlayClick);
        CloseButton->onClick().Add(this, &PanelView::OnCloseClick);
        Volume->onValueChanged().Add(this, &PanelView::OnVolume);
    }
    void OnPlayClick() {
        Tween::ScaleTo(Star->gameObject(), {.scale = Vector3(1.5f, 1.5f, 1), .time = 0.3f, .ease = EaseType::EaseOutBack,
                                            .onComplete = "OnStarPopped", .onCompleteTarget = gameObject()});
    }
    void OnStarPopped() {
        ++pops;
        Tween::FadeTo(Star->gameObject(), 0.0f, 0.5f);
    }
    void OnVolume(float v) { VolumeText->SetText("VOLUME " + std::to_string(static_cast<int>(v))); }
    void OnCloseClick() {
        Tween::ScaleTo(Frame, Vector3::zero(), 0.2f);
        Invoke("HidePanel", 0.25f);
    }
    void HidePanel() { Frame->SetActive(false); }
};

RectTransform* Place(const char* name, RectTransform* parent, Vector2 size, Vector2 at) {
    auto* r = RectTransform::Create(name, parent);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return r;
}

void BuildPanelScene() {
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* frame = Place("Frame", canvas->rectTransform(), {800, 1000}, {0, 0});
    frame->gameObject()->AddComponent<Image>()->SetColor(Color(0.1f, 0.1f, 0.2f));

    auto* play = Place("PlayButton", frame, {300, 120}, {0, 300});
    play->gameObject()->AddComponent<Image>();
    auto* label = Place("Label", play, {280, 100}, {0, 0})->gameObject()->AddComponent<Text>();
    label->SetText("PLAY");
    auto* close = Place("CloseButton", frame, {100, 100}, {350, 450});
    close->gameObject()->AddComponent<Image>();

    auto* slider = Place("Volume", frame, {600, 60}, {0, 0});
    slider->gameObject()->AddComponent<Image>();
    auto* fill = Place("Fill", slider, {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {1, 1});
    fill->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
    auto* volumeText = Place("VolumeText", frame, {400, 80}, {0, -120})->gameObject()->AddComponent<Text>();
    auto* star = Place("Star", frame, {128, 128}, {0, -300})->gameObject()->AddComponent<Image>();
    star->SetSprite(Sprite::Create("star", 128, 128));

    auto* view = GameObject::Create("PanelView")->AddComponent<PanelView>();
    view->PlayButton = play->gameObject()->AddComponent<Button>();
    view->CloseButton = close->gameObject()->AddComponent<Button>();
    view->Volume = slider->gameObject()->AddComponent<Slider>();
    view->Volume->SetFillRect(fill);
    view->Volume->SetMaxValue(10);
    view->Volume->SetWholeNumbers(true);
    view->VolumeText = volumeText;
    view->Star = star;
    view->Frame = frame->gameObject();
}

class HeadlessSceneTest : public EngineTest {
protected:
    HeadlessSceneTest() {
        eng.facts().screenWidth = 540;  // a half-size window: the canvas scales by 0.5
        eng.facts().screenHeight = 960;
        SceneManager::RegisterScene("Panel", BuildPanelScene);
        eng.LoadSceneNow("Panel");
        view = eng.FindFirstActive<PanelView>();
    }
    /// Screen pixels of a canvas point (canvas units from its centre).
    Vector2 Screen(Vector2 p) const { return {270 + p.x * 0.5f, 480 + p.y * 0.5f}; }
    void RunTo(double at) {
        while (Time::unscaledTime() + 0.005 < at) eng.Step(0.01f);
    }
    PanelView* view;
};
}  // namespace

TEST_F(HeadlessSceneTest, ScriptedInputDrivesTheButtonTheSliderAndTheTween) {
    ASSERT_NE(view, nullptr);
    auto& script = Input::script();
    script.Tap(0.10, Screen({0, 300}));          // PLAY (on its label)
    script.Tap(0.20, Screen({0, 300}));          // again while the pop runs: it starts over from where it is
    script.Swipe(1.00, Screen({-300, 0}), Screen({0, 0}), 0.3f);  // volume from 0 to the middle
    script.Tap(2.00, Screen({150, 0}));          // three quarters
    script.Tap(3.00, Screen({350, 450}));        // close

    RunTo(0.35);
    Transform* star = view->Star->transform();
    EXPECT_GT(star->localScale().x, 1.0f);
    EXPECT_EQ(view->pops, 0);
    RunTo(0.6);
    EXPECT_EQ(view->pops, 1);  // the first pop was taken over, so only the second completed
    EXPECT_NEAR(star->localScale().x, 1.5f, 1e-4f);
    RunTo(1.2);
    EXPECT_EQ(view->Star->color().a, 0.0f);

    RunTo(1.5);
    EXPECT_EQ(view->Volume->value(), 5);
    EXPECT_EQ(view->VolumeText->text(), "VOLUME 5");
    RunTo(2.2);
    EXPECT_EQ(view->Volume->value(), 8);  // 7.5 rounded to a whole number, half to even
    EXPECT_EQ(view->VolumeText->text(), "VOLUME 8");

    RunTo(3.2);
    EXPECT_TRUE(view->Frame->activeSelf());
    EXPECT_LT(view->Frame->transform()->localScale().x, 0.1f);
    RunTo(3.4);
    EXPECT_FALSE(view->Frame->activeSelf());
    script.Tap(3.5, Screen({0, 300}));  // the panel is gone: nothing takes the tap
    RunTo(4.0);
    EXPECT_EQ(view->pops, 1);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}
