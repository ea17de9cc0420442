// The tutorial match's pictures: the step panel and its numbered badges, the welcome banner, the swiping hand,
// the arrow up at the holes, the arrow beside a magic button, the ring round a magic button and the next button.

#include "Drawing.h"

namespace art {
namespace {

fs::path At(const fs::path& res, const std::string& name) { return res / "Tutorial" / (name + ".png"); }

const Rgb kPanelGold{0.95f, 0.72f, 0.2f, 1};
const Rgb kPanelNavy{0.16f, 0.2f, 0.42f, 1};
const Rgb kPointer{1.0f, 0.84f, 0.22f, 1};
const Rgb kSkin{0.98f, 0.8f, 0.62f, 1};

/// A triangle with corners a, b, c.
Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        auto side = [](float px, float py, float qx, float qy, float rx, float ry) {
            // The cross product of the edge and the line to the point; its sign tells on which
            // side of the edge the point lies.
            return (qx - px) * (ry - py) - (qy - py) * (rx - px);
        };
        const float d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y), d3 = side(cx, cy, ax, ay, x, y);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // Inside means that no two edges disagree on the sign, so the corners may be given in
        // either direction, and points on an edge count as inside. With corners 6,80, 114,80 and
        // 60,4 the point 60,50 gives -3240, -2484 and -2484, inside; 60,100 gives 2160 and then
        // -5184, outside.
        return !(neg && pos);
    };
}

void StepPanel(const fs::path& res) {
    Canvas c(900, 240);
    c.Fill(RoundRect(0, 0, 900, 240, 40), kPanelGold);
    // The navy face is 8 smaller on every side, which leaves the gold as a border.
    c.Fill(RoundRect(8, 8, 892, 232, 34), [](float, float y) { return Ramp(kPanelNavy, 0.2f, 0.55f, y / 240); });
    c.Save(At(res, "StepPanel"));
}

void StepNumber(const fs::path& res, int n, Fonts& fonts) {
    Canvas c(96, 96);
    c.Fill(Circle(48, 48, 47), Darker(kPanelGold, 0.6f));
    c.Fill(Circle(48, 48, 42), [](float, float y) { return Ramp(kPanelGold, 0.3f, 0.8f, y / 96); });
    // Numbers of two digits get a smaller size to stay within the disc; this applies to steps 10
    // to 12.
    c.Text(fonts.At(n > 9 ? 40 : 48), std::to_string(n), 48, 46, kWhite);
    c.Save(At(res, "Step" + std::to_string(n)));
}

void Welcome(const fs::path& res, Fonts& fonts) {
    Canvas c(860, 320);
    c.Fill(RoundRect(0, 40, 860, 280, 60), Darker(kPanelGold, 0.6f));
    // The shading is measured from the inner shape, y 50 to 270, so it runs over the full 0 to 1
    // there.
    c.Fill(RoundRect(10, 50, 850, 270, 52), [](float, float y) { return Ramp(kPanelGold, 0.35f, 0.85f, (y - 50) / 220); });
    // The stars sit on the banner's top edge at y 40 and reach up to y 2, which is why the banner
    // does not start at the top of the canvas.
    for (float x : {70.0f, 790.0f}) c.Fill(Star(x, 40, 38, 16), kWhite);
    TTF_Font* font = fonts.At(104);
    for (int dx = -4; dx <= 4; dx += 4)
        for (int dy = -4; dy <= 4; dy += 4) c.Text(font, "WELCOME!", 430.0f + dx, 160.0f + dy, kInk, false);
    // The white word goes on top of nine dark copies set 4 apart, which are left showing as its
    // outline.
    c.Text(font, "WELCOME!", 430, 160, kWhite, false);
    c.Save(At(res, "Welcome"));
}

/// A hand with its index finger up at its left edge, the other fingers curled and the thumb across the palm, as
/// on a screen being swiped.
void Hand(const fs::path& res) {
    Canvas c(200, 240);
    const Rgb outline = Darker(kSkin, 0.45f);
    // Draws the whole hand, grown on each side by the given amount. It is meant to run in full for
    // the outline and then in full for the skin; outlining part by part would leave dark lines
    // where finger and palm join.
    auto hand = [&](float grow, Rgb colour) {
        c.Fill(Capsule(66, 30, 66, 130, 19 + grow), colour);                                  // the finger
        c.Fill(RoundRect(46 - grow, 104 - grow, 170 + grow, 216 + grow, 34 + grow), colour);  // the palm
        for (float x : {102.0f, 130.0f, 156.0f}) c.Fill(Capsule(x, 108, x, 128, 14 + grow), colour);  // the curled fingers
    };
    hand(6, outline);
    hand(0, kSkin);
    // These lines lie halfway between neighbouring fingers (116 between 102 and 130, 143 between
    // 130 and 156) and must follow the skin pass, which would cover them.
    for (float x : {116.0f, 143.0f}) c.Fill(Capsule(x, 112, x, 132, 1.5f), outline);  // between the curled fingers
    // The thumb has its own outline, 5 wider than its skin, because it lies on the palm and has to
    // stand out from it.
    c.Fill(Capsule(70, 172, 130, 150, 20), outline);                                     // the thumb across the palm
    c.Fill(Capsule(70, 172, 130, 150, 15), Lighter(kSkin, 0.15f));
    c.Fill(RoundRect(53, 24, 79, 48, 10), Lighter(kSkin, 0.6f));                          // the nail
    c.Save(At(res, "Hand"));
}

void ArrowUp(const fs::path& res) {
    Canvas c(120, 150);
    // The arrow at g 0, or widened by g for the outline. The outline's 4 is the most that fits:
    // the shaft then ends at y 150, the canvas height. The tip moves up only 0.2 g, to 3.2, so it
    // is not cut off.
    auto arrow = [&](float g, Rgb colour) {
        c.Fill(RoundRect(38 - g, 66 - g, 82 + g, 146 + g, 10), colour);
        // The head's base lies at y 80, below the shaft's start at 66, so the two overlap and read
        // as one shape.
        c.Fill(Triangle(6 - g, 80 + g * 0.5f, 114 + g, 80 + g * 0.5f, 60, 4 - g * 0.2f), colour);
    };
    arrow(4, Darker(kPointer, 0.5f));
    arrow(0, kPointer);
    c.Save(At(res, "ArrowUp"));
}

void ArrowLeft(const fs::path& res) {
    Canvas c(150, 110);
    // The same construction turned to point left: with g 4 the shaft ends at x 150 and the head
    // spans y 0 to 110, exactly the canvas.
    auto arrow = [&](float g, Rgb colour) {
        c.Fill(RoundRect(62 - g, 33 - g, 146 + g, 77 + g, 10), colour);
        c.Fill(Triangle(76 + g * 0.5f, 4 - g, 76 + g * 0.5f, 106 + g, 4 - g * 0.2f, 55), colour);
    };
    arrow(4, Darker(kPointer, 0.5f));
    arrow(0, kPointer);
    c.Save(At(res, "ArrowLeft"));
}

void MagicCircle(const fs::path& res) {
    Canvas c(190, 190);
    c.Fill([](float x, float y) {
        const float r = std::hypot(x - 95, y - 95);
        const float a = std::atan2(y - 95, x - 95);
        // A dashed ring: 0.4 radians drawn, 0.2 left open. The 3.2 is just over pi and so keeps
        // the angle positive. Straight to the right the remainder is 0.2, drawn; 0.3 radians on it
        // is 0.5, open.
        return r <= 92 && r >= 80 && std::fmod(a + 3.2f, 0.6f) < 0.4f;
    }, kPointer);
    c.Fill([](float x, float y) {
        const float r = std::hypot(x - 95, y - 95);
        return r <= 76 && r >= 72;
    }, Rgb{1, 1, 1, 0.7f});
    c.Save(At(res, "MagicCircle"));
}

void NextButton(const fs::path& res, Fonts& fonts) {
    Canvas c(180, 90);
    const Rgb green{0.2f, 0.72f, 0.3f, 1};
    c.Fill(RoundRect(0, 0, 180, 90, 40), Darker(green, 0.5f));
    // The face leaves 6 of the dark shape above and 8 below, so the button looks raised; the
    // label's y of 44 is the face's middle.
    c.Fill(RoundRect(6, 6, 174, 82, 36), [=](float, float y) { return Ramp(green, 0.3f, 0.7f, y / 90); });
    c.Text(fonts.At(38), "NEXT", 90, 44, kWhite);
    c.Save(At(res, "NextBtn"));
}

}  // namespace

int MakeTutorialArt(const fs::path& res, Fonts& fonts) {
    StepPanel(res);
    // The files are Step1 to Step12; a change of this range also changes the 19 returned below.
    for (int n = 1; n <= 12; ++n) StepNumber(res, n, fonts);
    Welcome(res, fonts);
    Hand(res);
    ArrowUp(res);
    ArrowLeft(res);
    MagicCircle(res);
    NextButton(res, fonts);
    // The panel, twelve numbers and the six pictures after them.
    return 19;
}

}  // namespace art
