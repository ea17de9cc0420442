// The tour's judge of a screen, on a screen built for it in the window: each planted fault is found on the
// object that has it, and the sound parts of the same screen are left alone. Skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenCheck.h"
#include "e2e/GameWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

TEST(ScreenCheckTest, ContrastRatiosFollowTheRelativeLuminance) {
    struct Case {
        Color32 a, b;
        double ratio;
    };
    // The expected values follow (L1 + 0.05) / (L2 + 0.05) with the lighter luminance on top:
    // white on black is 1.05 / 0.05 = 21, and red, with a luminance of 0.2126, gives 1.05 / 0.2626
    // = 3.998 against white. The first two rows swap the colours to show that their order does not
    // matter, and the tolerance of 0.02 covers the rounding of the table.
    const Case cases[] = {
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{120, 120, 120}, {120, 120, 120}, 1.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48},  // the usual "just below the bar" grey
        {{255, 0, 0}, {255, 255, 255}, 4.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(vq::tour::ContrastRatio(c.a, c.b), c.ratio, 0.02);
}

class ScreenCheckWindowTest : public ::testing::Test {
protected:
    // The boot scene is not loaded, so the test judges the canvas built here. TearDown runs after
    // a skip too, and Close copes with a window that was never opened.
    void SetUp() override {
        if (!game.available()) GTEST_SKIP() << "window test skipped: " << game.why();
        Debug::SetStderrEnabled(false);
        game.Open();
        root = GameObject::Create("Canvas")->AddComponent<Canvas>()->rectTransform();
        Panel("Backdrop", root, {1080, 1920}, {0, 0}, Color(0.1f, 0.12f, 0.3f));
    }
    void TearDown() override {
        game.Close();
        Debug::SetStderrEnabled(true);
    }

    // Both anchors sit at the parent's centre, so the size delta is the box's own size and the
    // position is an offset from that centre. At {0, 800} on the 1920-high backdrop a box is
    // centred 160 below the top edge.
    static RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at) {
        auto* r = RectTransform::Create(name, parent);
        r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(at);
        return r;
    }
    static Image* Panel(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at, Color color) {
        auto* image = Box(name, parent, size, at)->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    static Text* Label(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at, const std::string& text,
                       Color color = Color::white()) {
        auto* label = Box(name, parent, size, at)->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(40);
        label->SetColor(color);
        label->SetAlignment(TextAnchor::MiddleCenter);
        return label;
    }
    /// The findings about one object of the screen.
    static std::vector<std::string> About(const std::vector<vq::tour::Finding>& all, const std::string& name) {
        // Matches the whole path, so findings about "Button" leave out those about
        // "Button/Caption", which has to be asked for by that longer name.
        std::vector<std::string> out;
        for (const auto& f : all)
            if (f.object == "Canvas/Backdrop/" + name || f.object == "Canvas/" + name) out.push_back(f.what);
        return out;
    }
    // False for an empty list, so a fault that was not found fails its expectation.
    static bool Says(const std::vector<std::string>& findings, const std::string& part) {
        return std::any_of(findings.begin(), findings.end(), [&](const std::string& f) { return f.find(part) != std::string::npos; });
    }

    vq::e2e::GameWindow game;
    RectTransform* root = nullptr;
};

TEST_F(ScreenCheckWindowTest, FindsEachPlantedFaultOnItsObjectAndNothingOnTheSoundOnes) {
    // The parts go under the backdrop, which gives them the "Canvas/Backdrop/" paths that the
    // expectations name.
    RectTransform* back = root->transform()->Find("Backdrop")->gameObject()->GetComponent<RectTransform>();
    Label("Readable", back, {800, 80}, {0, 800}, "READABLE TITLE");
    Image* button = Panel("Button", back, {400, 120}, {0, 640}, Color(0.1f, 0.46f, 0.16f));
    Label("Caption", button->rectTransform(), {400, 120}, {0, 0}, "PLAY");
    // About 1.3:1 against the backdrop, while the white caption on the green button has about
    // 5.8:1.
    Label("Faint", back, {800, 80}, {0, 480}, "FAINT WORDS", Color(0.16f, 0.2f, 0.4f));
    // The boxes span -350 to 150 and -150 to 350, so they share the middle 300 units.
    Label("Left", back, {500, 80}, {-100, 330}, "OVERLAPPING");
    Label("Right", back, {500, 80}, {100, 330}, "OVERLAPPING");
    // One word of 20 letters at font size 40 cannot fit a width of 120 and has no space to wrap
    // at.
    Label("Narrow", back, {120, 200}, {0, 150}, "SUPERCALIFRAGILISTIC");
    // The box is high enough for one line at size 40, but seven words need more than one at this
    // width.
    Label("Tall", back, {300, 60}, {0, -60}, "ONE TWO THREE FOUR FIVE SIX SEVEN");
    Label("Covered", back, {600, 80}, {0, -250}, "HALF HIDDEN");
    // Added after the label and so drawn over it: the label spans -300 to 300 and the panel 0 to
    // 300, which hides the right half.
    Panel("Cover", back, {300, 120}, {150, -250}, Color(0.5f, 0.5f, 0.5f));
    Image* named = Panel("Named", back, {120, 120}, {-300, -500}, Color::white());
    named->SetSprite(Sprite::Create("Pictures/Missing", 120, 120));
    Panel("Blank", back, {100, 100}, {300, -500}, Color::white());
    Label("Behind", back, {300, 80}, {0, -750}, "UNDER A POPUP");
    // Reaches past the label on all four sides, unlike the half cover above.
    Panel("Popup", back, {500, 200}, {0, -750}, Color(0.95f, 0.93f, 0.86f));
    // Frame draws one frame in four, so eight in a row include two drawn ones wherever its count
    // stands.
    for (int i = 0; i < 8; ++i) game.Frame();

    vq::tour::ScreenReport report = vq::tour::CheckScreen(game.front());
    ASSERT_FALSE(report.shot.empty());
    EXPECT_FALSE(report.blank);
    const auto& labels = report.poorLabels;
    // The message is built only when the expectation fails, and then the list has a front element
    // to show.
    EXPECT_TRUE(About(labels, "Readable").empty()) << About(labels, "Readable").front();
    EXPECT_TRUE(About(labels, "Button/Caption").empty());
    EXPECT_TRUE(Says(About(labels, "Faint"), "contrast")) << "a dark label on a dark backdrop";
    EXPECT_TRUE(Says(About(labels, "Left"), "overlaps Canvas/Backdrop/Right"));
    EXPECT_TRUE(Says(About(labels, "Narrow"), "broken mid-word"));
    EXPECT_TRUE(Says(About(labels, "Tall"), "runs out of its box"));
    EXPECT_TRUE(Says(About(labels, "Covered"), "hidden behind Canvas/Backdrop/Cover"));
    EXPECT_TRUE(About(labels, "Behind").empty()) << "a label wholly under a popup is not seen, so not judged";

    const auto& panels = report.fallbackPanels;
    EXPECT_TRUE(Says(About(panels, "Named"), "Pictures/Missing"));
    EXPECT_TRUE(Says(About(panels, "Blank"), "plain panel"));
    EXPECT_TRUE(About(panels, "Button").empty()) << "a captioned button is a panel by design";
    EXPECT_TRUE(About(panels, "Popup").empty()) << "a large panel is a backdrop, not a picture's place";
}

}  // namespace
