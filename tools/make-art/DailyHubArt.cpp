// The pictures of the daily hub: the event cards' backgrounds (battle royale and tournament, open and
// locked), the world-tour card's three backgrounds, the mission rows and their icon badges by state, an icon
// per mission kind (open and locked), the calendar's day marks, the star, the new season's light, the
// fireworks and rare trophy of a season's result, the hall of fame's row, the popups' background and the
// hub's tab and control faces.

#include <string>

#include "Drawing.h"

namespace art {
namespace {

const Rgb kNavy{0.1f, 0.16f, 0.36f, 1}, kGold{0.98f, 0.76f, 0.18f, 1}, kGreen{0.08f, 0.42f, 0.16f, 1};
const Rgb kRed{0.62f, 0.14f, 0.16f, 1}, kPurple{0.42f, 0.2f, 0.66f, 1}, kSlate{0.3f, 0.32f, 0.38f, 1};
const Rgb kTeal{0.06f, 0.4f, 0.48f, 1}, kOrange{0.72f, 0.36f, 0.06f, 1};

fs::path At(const fs::path& res, const std::string& name) { return res / "DailyHub" / (name + ".png"); }

/// Grey of the same lightness, for a locked look.
Rgb Grey(Rgb c) {
    const float l = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
    return {l * 0.8f, l * 0.8f, l * 0.85f, 1};
}

/// A rounded panel with a rim, darker towards the bottom (dark enough for white letters everywhere).
void Panel(const fs::path& res, const std::string& name, int w, int h, Rgb color, float radius = 18) {
    Canvas c(w, h);
    c.Fill(RoundRect(0, 0, w, h, radius), Darker(color, 0.55f));
    c.Fill(RoundRect(4, 4, w - 4, h - 4, radius - 3),
           [=](float, float y) { return Ramp(color, 0.05f, 0.7f, y / static_cast<float>(h)); });
    c.Save(At(res, name));
}

/// An event card: a battle royale's crossed arrows or a tournament's cup drawn faintly on the right.
void EventCard(const fs::path& res, const std::string& name, Rgb color, bool royale) {
    const int w = 245, h = 150;
    Canvas c(w, h);
    c.Fill(RoundRect(0, 0, w, h, 14), Darker(color, 0.5f));
    c.Fill(RoundRect(3, 3, w - 3, h - 3, 11), [=](float, float y) { return Ramp(color, 0.1f, 0.7f, y / h); });
    const Rgb mark{1, 1, 1, 0.12f};
    if (royale) {
        c.Fill(Capsule(150, 30, 220, 110, 6), mark);
        c.Fill(Capsule(220, 30, 150, 110, 6), mark);
    } else {
        c.Fill(RoundRect(160, 30, 210, 75, 12), mark);
        c.Fill(RoundRect(180, 75, 190, 100, 2), mark);
        c.Fill(RoundRect(165, 100, 205, 110, 3), mark);
    }
    c.Save(At(res, name));
}

/// The world-tour card: a globe's meridians on the right.
void TourCard(const fs::path& res, const std::string& name, Rgb color) {
    const int w = 500, h = 150;
    Canvas c(w, h);
    c.Fill(RoundRect(0, 0, w, h, 16), Darker(color, 0.5f));
    c.Fill(RoundRect(3, 3, w - 3, h - 3, 13), [=](float, float y) { return Ramp(color, 0.1f, 0.7f, y / h); });
    const Rgb line{1, 1, 1, 0.1f};
    c.Fill([](float x, float y) { return std::hypot(x - 420, y - 75) <= 62 && std::hypot(x - 420, y - 75) >= 56; }, line);
    for (float rx : {20.0f, 40.0f})
        c.Fill([rx](float x, float y) {
            const float e = ((x - 420) / rx) * ((x - 420) / rx) + ((y - 75) / 58) * ((y - 75) / 58);
            return e <= 1 && e >= 0.86f;
        }, line);
    c.Fill(RoundRect(360, 73, 480, 77, 2), line);
    c.Save(At(res, name));
}

/// A round badge behind a mission's icon.
void Badge(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(128, 128);
    c.Fill(Circle(64, 64, 62), Darker(color, 0.5f));
    c.Fill(Circle(64, 64, 56), [=](float, float y) { return Ramp(color, 0.2f, 0.75f, y / 128); });
    c.Save(At(res, name));
}

/// A mission kind's icon: a symbol of the kind drawn in white on a coloured disc.
void MissionIcon(const fs::path& res, int type, bool locked, Fonts& fonts) {
    static const Rgb colors[] = {kGreen, kOrange, kPurple, kRed, kTeal, {0.2f, 0.5f, 0.2f, 1}, {0.6f, 0.45f, 0.05f, 1},
                                 {0.1f, 0.35f, 0.7f, 1}};
    static const char* marks[] = {"WIN", "PTS", "x3", "VS", "2P", "TUBE", "CUP", "BLITZ"};
    const Rgb color = locked ? Grey(colors[type]) : colors[type];
    Canvas c(128, 128);
    c.Fill(Circle(64, 64, 50), Darker(color, 0.6f));
    c.Fill(Circle(64, 64, 45), [=](float, float y) { return Ramp(color, 0.15f, 0.8f, y / 128); });
    const std::string mark = marks[type];
    c.Text(fonts.At(mark.size() > 3 ? 22 : 30), mark, 64, 64, locked ? Rgb{0.85f, 0.85f, 0.88f, 1} : kWhite);
    c.Save(At(res, "Mission" + std::to_string(type) + (locked ? "Locked" : "")));
}

/// A calendar day's mark: won (a tick), lost (a cross), missed (a dash) or still open.
void DayMark(const fs::path& res, const std::string& name, Rgb color, int symbol) {
    Canvas c(96, 96);
    c.Fill(RoundRect(2, 2, 94, 94, 14), Darker(color, 0.5f));
    c.Fill(RoundRect(6, 6, 90, 90, 11), [=](float, float y) { return Ramp(color, 0.1f, 0.75f, y / 96); });
    const Rgb mark{1, 1, 1, 0.35f};
    if (symbol == 0) {
        c.Fill(Capsule(28, 62, 42, 76, 5), mark);
        c.Fill(Capsule(42, 76, 70, 54, 5), mark);
    } else if (symbol == 1) {
        c.Fill(Capsule(34, 56, 62, 80, 4), mark);
        c.Fill(Capsule(62, 56, 34, 80, 4), mark);
    } else if (symbol == 2) {
        c.Fill(Capsule(32, 70, 64, 70, 4), mark);
    }
    c.Save(At(res, name));
}

void StarPicture(const fs::path& res) {
    Canvas c(64, 64);
    c.Fill(Star(32, 34, 30, 13), Darker(kGold, 0.65f));
    c.Fill(Star(32, 33, 25, 11), Lighter(kGold, 0.3f));
    c.Save(At(res, "Star"));
}

/// Rays of light around a bright middle, fading out.
void Light(const fs::path& res) {
    Canvas c(256, 256);
    c.Fill([](float x, float y) {
        const float a = std::atan2(y - 128, x - 128);
        return std::hypot(x - 128, y - 128) <= 126 && std::fabs(std::fmod(a * 8 + 40, 2.0f) - 1) < 0.45f;
    }, [](float x, float y) {
        const float d = std::hypot(x - 128, y - 128) / 128;
        return Rgb{1, 0.92f, 0.55f, 0.5f * (1 - d)};
    });
    c.Fill(Circle(128, 128, 40), Rgb{1, 0.95f, 0.7f, 0.6f});
    c.Save(At(res, "Light"));
}

/// Bursts of sparks in the game's colours.
void Fireworks(const fs::path& res) {
    Canvas c(400, 250);
    struct Burst {
        float x, y, r;
        Rgb color;
    };
    for (const Burst& b : {Burst{80, 80, 60, kGold}, Burst{320, 70, 55, {0.9f, 0.35f, 0.4f, 1}},
                           Burst{200, 170, 65, {0.4f, 0.8f, 0.95f, 1}}}) {
        for (int k = 0; k < 12; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 12;
            c.Fill(Capsule(b.x + std::cos(a) * b.r * 0.35f, b.y + std::sin(a) * b.r * 0.35f, b.x + std::cos(a) * b.r,
                           b.y + std::sin(a) * b.r, 3),
                   b.color);
        }
        c.Fill(Circle(b.x, b.y, 6), Lighter(b.color, 0.5f));
    }
    c.Save(At(res, "Fireworks"));
}

/// The world tour's rare trophy: a purple cup with a star on a gold foot.
void RareTrophy(const fs::path& res) {
    Canvas c(200, 200);
    c.Fill(RoundRect(50, 30, 150, 120, 36), Darker(kPurple, 0.6f));
    c.Fill(RoundRect(56, 34, 144, 114, 32), [](float, float y) { return Ramp(kPurple, 0.35f, 0.8f, y / 120); });
    c.Fill([](float x, float y) { return std::hypot(x - 48, y - 62) <= 24 && std::hypot(x - 48, y - 62) >= 15; }, Darker(kPurple, 0.7f));
    c.Fill([](float x, float y) { return std::hypot(x - 152, y - 62) <= 24 && std::hypot(x - 152, y - 62) >= 15; }, Darker(kPurple, 0.7f));
    c.Fill(RoundRect(90, 118, 110, 150, 4), Darker(kGold, 0.8f));
    c.Fill(RoundRect(60, 148, 140, 172, 8), kGold);
    c.Fill(Star(100, 74, 26, 11), Lighter(kGold, 0.3f));
    c.Save(At(res, "RareTrophy"));
}

/// A control face: a rounded pill, lighter at the top.
void Face(const fs::path& res, const std::string& name, int w, int h, Rgb color) {
    Canvas c(w, h);
    c.Fill(RoundRect(0, 0, w, h, h / 2.0f - 1), Darker(color, 0.55f));
    c.Fill(RoundRect(3, 3, w - 3, h - 3, h / 2.0f - 4), [=](float, float y) { return Ramp(color, 0.1f, 0.85f, y / h); });
    c.Save(At(res, name));
}

}  // namespace

int MakeDailyHubArt(const fs::path& res, Fonts& fonts) {
    int made = 0;
    EventCard(res, "EventRoyale", kRed, true);
    EventCard(res, "EventRoyaleLocked", Grey(kRed), true);
    EventCard(res, "EventTournament", kPurple, false);
    EventCard(res, "EventTournamentLocked", Grey(kPurple), false);
    made += 4;
    TourCard(res, "TourPlayable", kTeal);
    TourCard(res, "TourPlayed", kNavy);
    TourCard(res, "TourLocked", kSlate);
    made += 3;
    Panel(res, "RowActive", 500, 180, kNavy);
    // A locked row's texts are the game's locked blue: only a near-black ground lets them read.
    {
        Canvas c(500, 180);
        c.Fill(RoundRect(0, 0, 500, 180, 18), kSlate);
        c.Fill(RoundRect(4, 4, 496, 176, 15), Rgb{0.03f, 0.035f, 0.07f, 1});
        c.Save(At(res, "RowLocked"));
    }
    Panel(res, "RowDone", 500, 180, kGreen);
    Badge(res, "BadgeActive", kGold);
    Badge(res, "BadgeLocked", Grey(kGold));
    Badge(res, "BadgeDone", Lighter(kGreen, 0.3f));
    made += 6;
    for (int type = 0; type < 8; ++type) {
        MissionIcon(res, type, false, fonts);
        MissionIcon(res, type, true, fonts);
        made += 2;
    }
    DayMark(res, "DayWon", kGreen, 0);
    DayMark(res, "DayLost", kRed, 1);
    DayMark(res, "DayMissed", kSlate, 2);
    DayMark(res, "DayOpen", kNavy, 3);
    made += 4;
    StarPicture(res);
    Light(res);
    Fireworks(res);
    RareTrophy(res);
    made += 4;
    Panel(res, "HallRow", 480, 140, kPurple);
    Panel(res, "PopupBg", 500, 700, kNavy, 24);
    made += 2;
    Face(res, "TabOn", 240, 56, kOrange);
    Face(res, "TabOff", 240, 56, kSlate);
    Face(res, "PlayButton", 240, 70, kGreen);
    Face(res, "TimerPill", 240, 70, Darker(kNavy, 0.9f));
    Face(res, "ClaimedPill", 240, 70, Darker(kGreen, 0.8f));
    Face(res, "CloseButton", 240, 70, kRed);
    made += 6;
    return made;
}

}  // namespace art
