#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Sprite.h"
#include "engine/fx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {
const Color32 kBlack{0, 0, 0};
const Color32 kRed{255, 0, 0};
const Color32 kBlue{0, 0, 255};
}  // namespace

TEST_F(RenderTest, PanelsAreCopiedFromTexturesMadeOnceAtTheirPixelSize) {
    auto* bg = Box("Background", root, {1080, 1920})->gameObject()->AddComponent<Image>();
    bg->SetColor(Color(0, 0, 1));
    auto* panel = Box("Panel", root, {400, 400}, {0, 300})->gameObject()->AddComponent<Image>();
    panel->SetColor(Color::red());
    Shoot();
    const std::size_t made = frame->textures().cachedPanels();
    EXPECT_EQ(made, 2u);  // the background and the panel
    for (int i = 0; i < 5; ++i) Shoot();
    EXPECT_EQ(frame->textures().cachedPanels(), made);
    // Half see-through: the same texture at half opacity shows both colours.
    panel->SetColor(Color(1, 0, 0, 0.5f));
    auto shot = Shoot();
    EXPECT_EQ(frame->textures().cachedPanels(), made);
    EXPECT_TRUE(Near(shot.AtScreen(At({0, 300})), Color32{128, 0, 128}, 3));
    // A panel no longer drawn is let go after a while; a turned one is drawn as a polygon.
    panel->transform()->SetLocalEulerAngles({0, 0, 30});
    for (int i = 0; i < 130; ++i) Shoot();
    EXPECT_EQ(frame->textures().cachedPanels(), 1u);
    EXPECT_TRUE(Near(Shoot().AtScreen(At({0, 300})), Color32{128, 0, 128}, 3));
}

TEST_F(RenderTest, PanelsWithoutPicturesAreRoundedAndBackgroundsAreNot) {
    auto* bg = Box("Background", root, {1080, 1920})->gameObject()->AddComponent<Image>();
    bg->SetColor(Color(0, 0, 1));
    auto* panel = Box("Panel", root, {400, 400}, {0, 300})->gameObject()->AddComponent<Image>();
    panel->SetColor(Color::red());
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({0, 300})), kRed));
    // The panel's corner pixel shows the background through the rounding; the screen's corner is covered.
    EXPECT_TRUE(Near(shot.AtScreen(At({-198, 102})), kBlue));
    EXPECT_TRUE(Near(shot.AtScreen(At({-190, 300})), kRed));
    EXPECT_TRUE(Near(shot.AtScreen({1, 1}), kBlue));
    EXPECT_TRUE(Near(shot.AtScreen({1079, 1919}), kBlue));

    // A sprite without a picture file, and one whose file is missing, are panels too; nothing fails.
    panel->SetSprite(Sprite::Create("NoFile", 64, 64));
    EXPECT_TRUE(Near(Shoot().AtScreen(At({0, 300})), kRed));
    auto missing = std::make_shared<Texture2D>("Gone", 64, 64, "/nonexistent/gone.png");
    panel->SetSprite(Sprite::Create(missing, Rect(0, 0, 64, 64)));
    EXPECT_TRUE(Near(Shoot().AtScreen(At({0, 300})), kRed));
    EXPECT_EQ(frame->textures().failures(), 1);
    Shoot();
    EXPECT_EQ(frame->textures().failures(), 1);  // tried once only
}

TEST_F(RenderTest, SpritesShowTheirPictureUprightTintedAndKeptInAspect) {
    auto file = WritePng("half", 8, 8, {255, 0, 0, 255}, {0, 0, 255, 255});
    auto tex = Texture2D::FromPng(file, "half");
    ASSERT_TRUE(tex);
    auto* image = Box("Picture", root, {400, 400})->gameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Create(tex, Rect(0, 0, 8, 8)));
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({0, 150})), kRed));
    EXPECT_TRUE(Near(shot.AtScreen(At({0, -150})), kBlue));

    // A part of the texture: the lower half only (sprite rectangles count from the bottom).
    image->SetSprite(Sprite::Create(tex, Rect(0, 0, 8, 4)));
    shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({0, 150})), kBlue));

    // Colour multiplies; a preserved aspect leaves the sides free.
    image->SetSprite(Sprite::Create(tex, Rect(0, 0, 8, 8)));
    image->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    image->rectTransform()->SetSizeDelta({800, 400});
    image->SetPreserveAspect(true);
    shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({0, 150})), {128, 0, 0}));
    EXPECT_TRUE(Near(shot.AtScreen(At({-350, 150})), kBlack));

    // Tiled: copies at the sprite's own size (8 pixels = 8 units at 100 per unit); each shows red above blue.
    image->SetPreserveAspect(false);
    image->SetColor(Color::white());
    image->rectTransform()->SetSizeDelta({400, 400});
    image->SetSprite(Sprite::Create(tex, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 20));  // 40 units a tile
    image->SetType(Image::Type::Tiled);
    shot = Shoot();
    // Tiles start at the lower-left corner (-200, -200): the tile from -200 to -160 is blue below -180.
    EXPECT_TRUE(Near(shot.AtScreen(At({-190, -190})), kBlue));
    EXPECT_TRUE(Near(shot.AtScreen(At({-190, -170})), kRed));
    EXPECT_TRUE(Near(shot.AtScreen(At({-190, -150})), kBlue));
    image->SetSprite(Sprite::Create(tex, Rect(0, 0, 8, 8)));

    // Filled: the left 30 % only.
    image->rectTransform()->SetSizeDelta({800, 400});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.3f);
    shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({-300, 150})), kRed));
    EXPECT_TRUE(Near(shot.AtScreen(At({100, 150})), kBlack));
}

TEST_F(RenderTest, GroupAlphaPressedLookAndDrawingOrder) {
    Box("Background", root, {1080, 1920})->gameObject()->AddComponent<Image>()->SetColor(Color::black());
    // Later siblings draw over earlier ones.
    auto* under = Box("Under", root, {300, 300}, {0, 0})->gameObject()->AddComponent<Image>();
    under->SetColor(Color::red());
    auto* over = Box("Over", root, {300, 300}, {100, 0})->gameObject()->AddComponent<Image>();
    over->SetColor(Color::blue());
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({-100, 0})), kRed));
    EXPECT_TRUE(Near(shot.AtScreen(At({50, 0})), kBlue));

    // Half the alpha of a group shows half the colour over black.
    auto* group = over->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({200, 0})), {0, 0, 128}, 8));
    EXPECT_TRUE(Near(shot.AtScreen(At({50, 0})), {128, 0, 128}, 8));
    group->SetAlpha(0);
    EXPECT_TRUE(Near(Shoot().AtScreen(At({50, 0})), kRed));

    // A canvas with a higher sorting order covers this one.
    auto* topObject = GameObject::Create("Top");
    auto* top = topObject->AddComponent<Canvas>();
    top->SetSortingOrder(5);
    auto* cover = Box("Cover", top->rectTransform(), {200, 200}, {-100, 0})->gameObject()->AddComponent<Image>();
    cover->SetColor(Color::green());
    EXPECT_TRUE(Near(Shoot().AtScreen(At({-100, 0})), {0, 255, 0}));
    topObject->SetActive(false);

    // A pressed button shows its pressed tint (and its normal look once released).
    auto* buttonImage = Box("Button", root, {300, 150}, {0, -500})->gameObject()->AddComponent<Image>();
    buttonImage->gameObject()->AddComponent<Button>();
    Vector2 centre = At({0, -500});
    EXPECT_TRUE(Near(Shoot().AtScreen(centre), {255, 255, 255}));
    Input::script().Press(0.001, centre);
    eng.RunFor(0.05);
    EXPECT_TRUE(Near(Shoot().AtScreen(centre), {200, 200, 200}));
    Input::script().Release(Time::unscaledTime() + 0.001, centre);
    eng.RunFor(0.05);
    EXPECT_TRUE(Near(Shoot().AtScreen(centre), {255, 255, 255}));
}

TEST_F(RenderTest, ScrollViewsAndMasksClipTheirContent) {
    // A viewport 400 x 200 with content 400 x 1000 reaching far above and below it.
    for (bool mask : {true, false}) {
        auto* view = Box(mask ? "MaskedView" : "PlainView", root, {400, 200}, {0, 0});
        if (mask) view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        auto* content = Box("Content", view, {400, 1000});
        scroll->SetContent(content);
        auto* img = content->gameObject()->AddComponent<Image>();
        img->SetColor(Color::red());
        auto shot = Shoot();
        EXPECT_TRUE(Near(shot.AtScreen(At({0, 0})), kRed)) << mask;
        EXPECT_TRUE(Near(shot.AtScreen(At({0, 300})), kBlack)) << mask;
        EXPECT_TRUE(Near(shot.AtScreen(At({0, -300})), kBlack)) << mask;
        Object::Destroy(view->gameObject());
        eng.Step(0);
    }
    // Something beside the scroll view, not in its content, is not clipped by it.
    auto* view = Box("View", root, {400, 200});
    view->gameObject()->AddComponent<ScrollRect>()->SetContent(Box("Content", view, {10, 10}));
    auto* label = Box("Beside", view, {400, 100}, {0, 300})->gameObject()->AddComponent<Image>();
    label->SetColor(Color::blue());
    EXPECT_TRUE(Near(Shoot().AtScreen(At({0, 300})), kBlue));
}

TEST_F(RenderTest, SlidersShowTheirFill) {
    auto* bar = Box("Bar", root, {800, 60}, {0, 0});
    bar->gameObject()->AddComponent<Image>()->SetColor(Color::black());
    auto* fill = RectTransform::Create("Fill", bar);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<Image>()->SetColor(Color::red());
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetValue(0.5f);
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(At({-200, 0})), kRed));
    EXPECT_TRUE(Near(shot.AtScreen(At({200, 0})), kBlack));
    slider->SetValue(1);
    EXPECT_TRUE(Near(Shoot().AtScreen(At({200, 0})), kRed));
}

TEST_F(RenderTest, LabelsDrawTheirRichTextWhereTheirAnchorPutsIt) {
    if (!frame->fonts().available()) GTEST_SKIP() << "no DejaVu font installed (scripts/setup installs it)";
    auto* label = Box("Label", root, {1000, 300}, {0, 0})->gameObject()->AddComponent<Text>();
    label->SetFontSize(120);
    label->SetColor(Color::white());
    label->SetText("HELLO");
    label->SetAlignment(TextAnchor::MiddleLeft);
    Rect left = ScreenRect({-250, 0}, {500, 300}), right = ScreenRect({250, 0}, {500, 300});
    auto shot = Shoot();
    int inLeft = shot.CountNear(left, {255, 255, 255}, 40), inRight = shot.CountNear(right, {255, 255, 255}, 40);
    EXPECT_GT(inLeft, 100);
    EXPECT_EQ(inRight, 0);
    label->SetAlignment(TextAnchor::MiddleRight);
    shot = Shoot();
    EXPECT_EQ(shot.CountNear(left, {255, 255, 255}, 40), 0);
    EXPECT_GT(shot.CountNear(right, {255, 255, 255}, 40), 100);

    // Rich text colours its part; with rich text off the tags are plain characters.
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("AB<color=#FF0000>CD</color>");
    shot = Shoot();
    Rect all = ScreenRect({0, 0}, {1000, 300});
    EXPECT_GT(shot.CountNear(all, kRed, 40), 50);
    EXPECT_GT(shot.CountNear(all, {255, 255, 255}, 40), 50);
    label->SetSupportRichText(false);
    shot = Shoot();
    EXPECT_EQ(shot.CountNear(all, kRed, 40), 0);

    // Group alpha fades text too; a label wider than its box wraps onto more lines inside it.
    label->SetSupportRichText(true);
    label->SetText("WIDE WIDE WIDE WIDE WIDE");
    label->SetAlignment(TextAnchor::UpperCenter);
    shot = Shoot();
    EXPECT_GT(shot.CountNear(ScreenRect({0, -100}, {1000, 100}), {255, 255, 255}, 40), 50);  // third line
    // A size above what fonts are rendered at still covers its size (scaled up), and nothing fails.
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetText("<size=2400>I</size>");
    label->rectTransform()->SetSizeDelta({1080, 1920});
    shot = Shoot();
    EXPECT_GT(shot.CountNear(ScreenRect({0, 600}, {100, 100}), {255, 255, 255}, 40), 50);
    EXPECT_GT(shot.CountNear(ScreenRect({0, -600}, {100, 100}), {255, 255, 255}, 40), 50);

    label->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(Shoot().CountNear(all, {255, 255, 255}, 40), 0);
}

TEST_F(RenderTest, TextFieldsShowACaretWhileEditedAndImmediateLabelsDraw) {
    if (!frame->fonts().available()) GTEST_SKIP() << "no DejaVu font installed (scripts/setup installs it)";
    auto* fieldRect = Box("Field", root, {600, 120}, {0, 0});
    fieldRect->gameObject()->AddComponent<Image>()->SetColor(Color::black());
    auto* label = Box("Text", fieldRect, {560, 100})->gameObject()->AddComponent<Text>();
    label->SetFontSize(60);
    label->SetColor(Color::white());
    auto* field = fieldRect->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(label);
    Rect box = ScreenRect({0, 0}, {600, 120});
    EXPECT_EQ(Shoot().CountNear(box, {255, 255, 255}, 40), 0);
    Input::script().Tap(0.001, At({0, 0}));
    eng.RunFor(0.1);
    ASSERT_TRUE(field->isFocused());
    // The caret blinks: shown in the first half of each second.
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
        eng.RunFor(0.1);
        if (Shoot().CountNear(box, {255, 255, 255}, 40) > 0) ++shown;
    }
    EXPECT_GE(shown, 3);
    EXPECT_LE(shown, 7);

    class Labeller : public Component, public IImmediateGui {
    public:
        void OnGUI() override {
            GuiStyle s;
            s.fontSize = 80;
            s.textColor = Color::green();
            ImmediateGui::DrawLabel({0, 0, 600, 200}, "FPS 60", s);
        }
    };
    GameObject::Create("Overlay")->AddComponent<Labeller>();
    // Screen pixels from the top left: the label is in the upper-left corner.
    EXPECT_GT(Shoot().CountNear({0, 1720, 600, 200}, {0, 255, 0}, 60), 30);
}

TEST_F(RenderTest, LayoutsMeasureWithTheFontsWhileTheRendererLives) {
    if (!frame->fonts().available()) GTEST_SKIP() << "no DejaVu font installed (scripts/setup installs it)";
    Vector2 estimate = TextMetrics::Estimate("iiiiiiii", 40, false, 1);
    Vector2 real = TextMetrics::Size("iiiiiiii", 40);
    EXPECT_LT(real.x, estimate.x * 0.8f);  // narrow letters measure narrow
    EXPECT_GT(TextMetrics::Size("WWWW", 40).x, TextMetrics::Size("iiii", 40).x * 2);
    frame.reset();
    EXPECT_EQ(TextMetrics::Size("iiiiiiii", 40).x, estimate.x);
}

TEST_F(RenderTest, ConfettiOnAScreenCanvasBurstsFromItsPlaceFallsAndFadesWithoutTheGameRandom) {
    auto* fx = Box("Confetti", root, {10, 10}, {0, 300});
    auto* ps = fx->gameObject()->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().loop = false;
    ps->main().duration = 0.2f;
    ps->main().startLifetime = 1.5f;
    // Pixels of a screen rectangle that are not black.
    auto coloured = [](const Screenshot& shot, const Rect& r) {
        return shot.CountNear(r, kBlack, 255) - shot.CountNear(r, kBlack, 60);
    };
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            eng.Step(1.0f / 60);
            frame->Draw();
        }
    };
    const Rect whole{0, 0, 1080, 1920};
    step(2);
    EXPECT_EQ(frame->ui().confetti().pieceCount(), 0u) << "nothing before it plays";
    EXPECT_EQ(coloured(Shoot(), whole), 0);

    Random::InitState(7);
    const float expected = Random::value();
    Random::InitState(7);
    ps->Play();
    step(12);
    EXPECT_GE(frame->ui().confetti().pieceCount(), static_cast<std::size_t>(CanvasConfetti::kBurst));
    const Screenshot shot = Shoot();
    EXPECT_GT(coloured(shot, ScreenRect({0, 300}, {1000, 900})), 30) << "pieces drawn around the effect";
    EXPECT_EQ(coloured(shot, ScreenRect({0, -750}, {1080, 300})), 0) << "none far below it yet";
    EXPECT_EQ(Random::value(), expected) << "the confetti draws from its own source";

    // They fall and fade over their lifetime, and nothing stays behind.
    step(150);
    EXPECT_EQ(frame->ui().confetti().pieceCount(), 0u);
    EXPECT_EQ(coloured(Shoot(), whole), 0);

    // A hidden effect loses its pieces at once.
    ps->Play();
    step(5);
    EXPECT_GT(frame->ui().confetti().pieceCount(), 0u);
    fx->gameObject()->SetActive(false);
    step(1);
    EXPECT_EQ(frame->ui().confetti().pieceCount(), 0u);
}
