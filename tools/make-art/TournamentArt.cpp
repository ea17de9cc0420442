// The tournament's pictures: the panel's backgrounds by size, the ticket, the bracket's slot backing, frame,
// empty-slot face and question mark, win and lose marks and search glass, the 16 and 32 grid titles, the countdown badge, the
// final's cup, the stage titles and result captions, and the winner's shine.

#include "Drawing.h"

#include <array>

namespace art {
namespace {

// Private to this file; the store's pictures have colours of the same names, some with other
// values.
const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kNavy{0.08f, 0.12f, 0.3f, 1}, kGreen{0.2f, 0.7f, 0.3f, 1},
    kRed{0.85f, 0.2f, 0.2f, 1}, kGrey{0.55f, 0.58f, 0.65f, 1};

// Everything here goes into the one Tournament folder, so only the picture's name is passed.
fs::path At(const fs::path& res, const std::string& name) { return res / "Tournament" / (name + ".png"); }

/// A rounded panel with a rim.
void Panel(Canvas& c, Rgb rim, Rgb inside, float r, float border = 5) {
    // The panel takes its size from the canvas and leaves saving to the caller, who may draw more
    // on it first.
    const float w = static_cast<float>(c.w()), h = static_cast<float>(c.h());
    c.Fill(RoundRect(0, 0, w, h, r), rim);
    // The inner corner radius shrinks by half the border: the slot's 12 with a border of 3 becomes
    // 10.5.
    c.Fill(RoundRect(border, border, w - border, h - border, r - border / 2),
           [=](float, float y) { return Ramp(inside, 0.15f, 0.7f, y / h); });
}

void Backgrounds(const fs::path& res) {
    // Dark enough that white, gold and orange labels stand out on every part of them.
    const std::pair<const char*, Rgb> sizes[] = {
        {"Bg8", {0.06f, 0.12f, 0.3f, 1}}, {"Bg16", {0.18f, 0.07f, 0.3f, 1}}, {"Bg32", {0.3f, 0.06f, 0.1f, 1}}};
    for (auto& [name, color] : sizes) {
        Canvas c(270, 480);
        // The shape accepts every point, so these backgrounds fill the whole rectangle with no
        // rounded corners.
        c.Fill([](float, float) { return true; }, [=](float x, float y) {
            // Diagonal bands: x + y is cut into steps of 18 and every second one is a stripe. A
            // sum of 20 is in step 1, plain; 40 is in step 2, striped.
            const bool stripe = static_cast<int>((x + y) / 18) % 2 == 0;
            return Ramp(color, stripe ? 0.04f : 0.0f, 0.7f, y / 480);
        });
        c.Save(At(res, name));
    }
}

void Ticket(const fs::path& res, Fonts& fonts) {
    Canvas c(620, 330);
    c.Fill(RoundRect(0, 0, 620, 330, 30), Darker(kGold, 0.6f));
    c.Fill(RoundRect(8, 8, 612, 322, 24), [](float, float y) { return Ramp(kGold, 0.3f, 0.25f, y / 330); });
    // The notches of a torn-off ticket, and its perforation.
    for (float cy : {0.0f, 330.0f}) c.Fill(Circle(440, cy, 30), Rgb{0, 0, 0, 0.0f});
    // Ten holes, from y 40 to 274; the next would be at 300, which the test leaves out. They share
    // x 440 with the notches, with the words to the left of that line and the star to the right.
    for (float y = 40; y < 300; y += 26) c.Fill(Circle(440, y, 5), Darker(kGold, 0.55f));
    c.Fill(Star(530, 165, 60, 26), Darker(kGold, 0.7f));
    c.Text(fonts.At(52), "TOURNAMENT", 225, 130, kWhite);
    c.Text(fonts.At(40), "TICKET", 225, 205, Darker(kGold, 0.35f), false);
    c.Save(At(res, "Ticket"));
}

/// A round badge with white strokes: the win tick or the lose cross.
void Mark(const fs::path& res, const std::string& name, Rgb color, std::initializer_list<std::array<float, 4>> strokes) {
    Canvas c(48, 48);
    c.Fill(Circle(24, 24, 23), Darker(color, 0.6f));
    c.Fill(Circle(24, 24, 20), color);
    // Each stroke is the start and end point of one line. The tick's two strokes share the point
    // 21, 33, which joins them into one bent line.
    for (const auto& s : strokes) c.Fill(Capsule(s[0], s[1], s[2], s[3], 3.5f), kWhite);
    c.Save(At(res, name));
}

void Slots(const fs::path& res, Fonts& fonts) {
    Canvas bg(104, 76);
    // Backing and frame have the same size and outer corner radius, so one fits exactly over the
    // other; change both together.
    Panel(bg, Rgb{0.25f, 0.3f, 0.5f, 1}, kNavy, 12, 3);
    bg.Save(At(res, "SlotBg"));
    Canvas frame(104, 76);
    // The frame is the outer shape without the inner one, so it is 4 wide and the middle stays
    // clear for what lies below it.
    frame.Fill([](float x, float y) { return RoundRect(0, 0, 104, 76, 12)(x, y) && !RoundRect(4, 4, 100, 72, 10)(x, y); },
               kGold);
    frame.Save(At(res, "SlotFrame"));
    Canvas empty(64, 64);
    empty.Fill(Circle(32, 32, 31), Darker(kGrey, 0.5f));
    empty.Fill(Circle(32, 24, 12), kGrey);
    // The shoulders' ellipse reaches down to y 76, beyond the 64 high canvas; cutting it with a
    // circle of radius 30 keeps it within the disc of 31.
    empty.Fill(And(Ellipse(32, 58, 22, 18), Circle(32, 32, 30)), kGrey);
    empty.Save(At(res, "EmptySlot"));
    Mark(res, "WinMark", kGreen, {{13, 25, 21, 33}, {21, 33, 35, 15}});
    Mark(res, "LoseMark", kRed, {{15, 15, 33, 33}, {33, 15, 15, 33}});
    Canvas unknown(64, 64);
    unknown.Fill(Circle(32, 32, 31), Darker(kGold, 0.5f));
    unknown.Fill(Circle(32, 32, 27), kNavy);
    unknown.Text(fonts.At(40), "?", 32, 31, kGold, false);
    unknown.Save(At(res, "QuestionMark"));
    Canvas glass(48, 48);
    glass.Fill(Capsule(30, 30, 42, 42, 4), Darker(kGold, 0.6f));
    // The handle starts about 14 from the lens centre and the lens has radius 15, so drawing the
    // lens second hides that end.
    glass.Fill(Circle(20, 20, 15), kGold);
    glass.Fill(Circle(20, 20, 10), Rgb{0.75f, 0.88f, 1.0f, 1});
    glass.Save(At(res, "Search"));
}

/// A ribbon banner with a caption.
void Banner(const fs::path& res, const std::string& name, int w, int h, Rgb color, const std::string& caption,
            Fonts& fonts, int size) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.Fill(RoundRect(0, fh * 0.2f, fw * 0.14f, fh * 0.9f, 8), Darker(color, 0.5f));
    c.Fill(RoundRect(fw * 0.86f, fh * 0.2f, fw, fh * 0.9f, 8), Darker(color, 0.5f));
    // Drawn after the two tails, the body covers their inner halves. On a 600 by 150 banner the
    // tails are 84 wide and reach from y 30 to 135, while the body spans x 42 to 558 and y 0 to
    // 120.
    c.Fill(RoundRect(fw * 0.07f, 0, fw * 0.93f, fh * 0.8f, fh * 0.2f), Darker(color, 0.7f));
    c.Fill(RoundRect(fw * 0.07f + 5, 5, fw * 0.93f - 5, fh * 0.8f - 5, fh * 0.18f),
           [=](float, float y) { return Ramp(color, 0.3f, 0.3f, y / fh); });
    // The caption is placed at 0.4 of the height, the middle of the body, which ends at 0.8.
    // Nothing here measures it, so the caller must pick a size that fits: QUARTER-FINAL gets 50
    // and the shorter FINAL 56.
    c.Text(fonts.At(size), caption, fw / 2, fh * 0.4f, kWhite);
    c.Save(At(res, name));
}

void Counter(const fs::path& res) {
    Canvas c(420, 420);
    c.Fill(Circle(210, 210, 208), Darker(kGold, 0.55f));
    c.Fill(Circle(210, 210, 190), [](float, float y) { return Ramp(kGold, 0.55f, 0.1f, y / 420); });
    // At 0.12 opacity the star is only a faint sheen, and it reaches past the face of radius 190
    // onto the rim.
    c.Fill(Star(210, 210, 200, 170), Rgb{1, 1, 1, 0.12f});
    c.Save(At(res, "Counter"));
}

void Cup(const fs::path& res) {
    Canvas c(128, 128);
    const Rgb dark = Darker(kGold, 0.6f);
    c.Fill(Ellipse(28, 44, 18, 22), dark);
    c.Fill(Ellipse(100, 44, 18, 22), dark);
    c.Fill(Ellipse(28, 44, 10, 14), Rgb{0, 0, 0, 0});
    // The ellipse alone would rise to y -18; the second condition cuts it off at 12, which makes
    // the cup's flat brim. The shading runs sideways, with x.
    c.Fill(And(Ellipse(64, 34, 42, 52), [](float, float y) { return y >= 12; }),
           [](float x, float) { return Ramp(kGold, 0.45f, 0.3f, x / 128); });
    // The stem starts at y 80, above the bowl's lowest point at 86, and the foot at 98 overlaps
    // the stem's end, so no gap opens between the parts.
    c.Fill(RoundRect(56, 80, 72, 100, 4), dark);
    c.Fill(RoundRect(36, 98, 92, 118, 6), [](float x, float) { return Ramp(kGold, 0.2f, 0.4f, x / 128); });
    c.Fill(Star(64, 44, 16, 7), kWhite);
    c.Save(At(res, "FinalCup"));
}

void Shine(const fs::path& res) {
    Canvas c(600, 600);
    c.Fill([](float x, float y) {
        const float a = std::atan2(y - 300, x - 300), d = std::hypot(x - 300, y - 300);
        // 0.5236 is 30 degrees in radians, so there are twelve rays, each about 12.6 degrees wide.
        // Adding 7 keeps the angle positive for fmod, as atan2 goes down to about -3.14.
        return d < 296 && std::fmod(a + 7.0f, 0.5236f) < 0.22f;
    }, [](float x, float y) {
        const float d = std::hypot(x - 300, y - 300) / 300;
        // The opacity would drop below zero beyond distance 300, which the corners pass (about 424
        // gives -0.25), so it is clamped.
        return Rgb{1.0f, 0.9f, 0.5f, std::clamp(0.6f - d * 0.6f, 0.0f, 1.0f)};
    });
    c.Save(At(res, "Shine"));
}

}  // namespace

int MakeTournamentArt(const fs::path& res, Fonts& fonts) {
    Backgrounds(res);
    Ticket(res, fonts);
    Slots(res, fonts);
    Banner(res, "GridTitle16", 360, 110, {0.55f, 0.25f, 0.75f, 1}, "16 PLAYERS", fonts, 40);
    Banner(res, "GridTitle32", 360, 110, {0.8f, 0.22f, 0.28f, 1}, "32 PLAYERS", fonts, 40);
    Banner(res, "TitleQuarterFinals", 600, 150, {0.2f, 0.5f, 0.85f, 1}, "QUARTER-FINAL", fonts, 50);
    Banner(res, "TitleSemiFinals", 600, 150, {0.55f, 0.3f, 0.8f, 1}, "SEMI-FINAL", fonts, 50);
    Banner(res, "TitleFinal", 600, 150, {0.85f, 0.55f, 0.1f, 1}, "FINAL", fonts, 56);
    Banner(res, "ResultWon", 700, 170, {0.9f, 0.62f, 0.1f, 1}, "CHAMPION!", fonts, 64);
    Banner(res, "ResultOut", 700, 170, {0.45f, 0.48f, 0.56f, 1}, "KNOCKED OUT", fonts, 60);
    Banner(res, "ResultPlaced", 700, 170, {0.2f, 0.6f, 0.35f, 1}, "WELL PLAYED!", fonts, 60);
    Counter(res);
    Cup(res);
    Shine(res);
    // Three backgrounds, the ticket, seven pictures from Slots, eight banners, then badge, cup and
    // shine: 22. Slots saves seven files in one call, so count its Save calls when changing it.
    return 3 + 1 + 7 + 8 + 3;
}

}  // namespace art
