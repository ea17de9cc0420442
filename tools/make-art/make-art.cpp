// Draws the game's pictures: characters (avatar, portrait, locked portrait, colour backdrop and full figure with
// their initials), balls, emotes, country flags, league badges, the menu's mode buttons and closed character
// cards, the match screen's header strips, magic cards, round marks and result titles, and the player card's VIP
// frame, as small PNG files under the resources folder, at the paths the data files name. Every picture is made
// from shapes and letters only, coloured from its name, so the output is the same on every run.
//
//   make-art ASSETS_DIR FONT_FILE

#include "Drawing.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

using namespace art;

/// A head with ears and eyes in the character's colour.
void Head(Canvas& c, float cx, float cy, float r, Rgb color) {
    Rgb dark = Darker(color, 0.7f);
    // The sizes are all shares of r, so the head scales as a whole. The ears come first: their
    // centres lie about 1.02 r from the middle, so the head covers roughly their inner halves.
    c.Fill(Circle(cx - r * 0.72f, cy - r * 0.72f, r * 0.36f), dark);
    c.Fill(Circle(cx + r * 0.72f, cy - r * 0.72f, r * 0.36f), dark);
    c.Fill(Circle(cx, cy, r), [=](float x, float y) {
        // The distance from a point up and to the left of the centre, where the light seems to
        // fall. The farthest edge of the head is about 1.46 r away, so dividing by 1.6 r keeps the
        // value below 1.
        float d = std::hypot(x - (cx - r * 0.3f), y - (cy - r * 0.35f)) / (r * 1.6f);
        return Ramp(color, 0.25f, 0.8f, d);
    });
    for (float side : {-1.0f, 1.0f}) {
        c.Fill(Circle(cx + side * r * 0.36f, cy - r * 0.1f, r * 0.2f), kWhite);
        // The pupils sit slightly lower and nearer the middle than the whites (0.32 r against 0.36
        // r), which gives both eyes the same inward look.
        c.Fill(Circle(cx + side * r * 0.32f, cy - r * 0.06f, r * 0.1f), kInk);
    }
    c.Fill(Capsule(cx - r * 0.25f, cy + r * 0.42f, cx + r * 0.25f, cy + r * 0.42f, r * 0.06f), kInk);
}

// Saves five pictures for one character, and main adds 5 for each call, so the two must change
// together. A missing key falls back to the default given to value, while a value of the wrong
// type throws and ends the run.
void Character(const fs::path& res, const nlohmann::json& ch, Fonts& fonts) {
    std::string name = ch.value("characterName", "");
    Rgb color = ColorOf(name);
    std::string ini = Initials(name);
    {  // Avatar: a round badge with the initials.
        Canvas c(128, 128);
        c.Fill(Circle(64, 64, 62), Darker(color, 0.55f));
        c.Fill(Circle(64, 64, 56), [=](float, float y) {
            // The inner disc spans y 8 to 120, so this runs from 0 to 1 across it.
            return Ramp(color, 0.2f, 0.85f, (y - 8) / 112);
        });
        c.Text(fonts.At(54), ini, 64, 62, kWhite);
        c.Save(Inside(res, ch.value("avatarImg", "")));
    }
    {  // Portrait: the head over a panel, the name below.
        Canvas c(192, 192);
        c.Fill(RoundRect(2, 2, 190, 190, 26), Darker(color, 0.45f));
        Head(c, 96, 86, 56, color);
        c.Fill(RoundRect(14, 150, 178, 182, 12), Darker(color, 0.3f));
        // Names longer than nine bytes get a smaller size to fit the 164 wide plate.
        c.Text(fonts.At(name.size() > 9 ? 17 : 21), name, 96, 166, kWhite, false);
        c.Save(Inside(res, ch.value("portraitImg", "")));
    }
    {  // Locked portrait: the head as a grey shadow behind a padlock.
        Canvas c(192, 192);
        const Rgb grey{0.42f, 0.44f, 0.5f, 1};
        c.Fill(RoundRect(2, 2, 190, 190, 26), Darker(grey, 0.5f));
        // The same head at the same place as in the portrait, only grey, so the two pictures line
        // up when one replaces the other.
        Head(c, 96, 86, 56, grey);
        c.Fill(RoundRect(66, 96, 126, 146, 8), Rgb{0.95f, 0.78f, 0.25f, 1});
        c.Fill([](float x, float y) {
            const float d = std::hypot(x - 96, y - 96);
            // The upper half of a ring, 8 thick, forms the shackle. It goes down to y 98, two past
            // the top of the lock's body at 96, so the two join.
            return y < 98 && d <= 22 && d >= 14;
        }, Rgb{0.95f, 0.78f, 0.25f, 1});
        c.Fill(Circle(96, 118, 6), Darker(grey, 0.4f));
        // The locked picture has no key of its own in the data: its path is the portrait's with
        // Locked added.
        c.Save(Inside(res, ch.value("portraitImg", "") + "Locked"));
    }
    {  // Colour backdrop of the character's popup.
        Canvas c(128, 128);
        c.Fill(RoundRect(0, 0, 128, 128, 18), [=](float x, float y) {
            return Ramp(color, 0.35f, 0.6f, (x + y) / 256);
        });
        // This file is named after the id rather than by a path in the data. Ids must be unique,
        // and a character without one is written as 0.png.
        c.Save(res / "Characters" / "ColorBg" / (std::to_string(ch.value("id", 0)) + ".png"));
    }
    {  // Full figure: body, arms and head, the initials on the chest.
        Canvas c(192, 288);
        Rgb dark = Darker(color, 0.75f);
        // The order builds the figure from back to front: limbs, body, belly, head, letters. The
        // body hides the upper ends of the arms and legs, so moving a limb after it would show
        // them.
        c.Fill(Capsule(52, 150, 28, 214, 14), dark);
        c.Fill(Capsule(140, 150, 164, 214, 14), dark);
        c.Fill(Capsule(72, 230, 70, 276, 16), dark);
        c.Fill(Capsule(120, 230, 122, 276, 16), dark);
        c.Fill(RoundRect(46, 126, 146, 252, 40), color);
        c.Fill(Ellipse(96, 196, 34, 40), Lighter(color, 0.35f));
        Head(c, 96, 78, 54, color);
        c.Text(fonts.At(36), ini, 96, 196, Darker(color, 0.5f), false);
        c.Save(Inside(res, ch.value("fullImg", "")));
    }
}

void Ball(const fs::path& res, const nlohmann::json& ball, int index) {
    std::string name = ball.value("ballName", "");
    // The second colour comes from the name with a # added, so it differs from the first in its
    // source yet stays the same from run to run.
    Rgb base = ColorOf(name, 0.7f, 0.9f), second = ColorOf(name + "#", 0.5f, 0.95f);
    const float cx = 48, cy = 48, r = 44;
    Canvas c(96, 96);
    // The pattern depends on the ball's place in Balls.json, not on its name: 0 is plain, 1 to 3
    // use the second colour. Inserting a ball in the middle changes the pattern of the ones after
    // it.
    int pattern = index % 4;
    c.Fill(Circle(cx, cy, r), [=](float x, float y) {
        Rgb col = base;
        if (pattern == 1 && std::fabs(y - cy) < 10) col = second;                     // a band
        if (pattern == 2 && std::fmod(std::fabs(x - cx + 100) + std::fabs(y - cy + 100), 26) < 8) col = second;  // checks
        if (pattern == 3 && x + y > cx + cy) col = second;                            // two halves
        // Distance from a light point up and to the left. The far edge of the ball is about 1.53 r
        // away, so the value stays near 0.9 at most.
        float d = std::hypot(x - (cx - r * 0.35f), y - (cy - r * 0.4f)) / (r * 1.7f);
        return Ramp(col, 0.45f, 0.55f, d);
    });
    // The glint is drawn after the ball, so it lies over the pattern as well.
    c.Fill(Ellipse(cx - r * 0.35f, cy - r * 0.42f, r * 0.2f, r * 0.12f), {1, 1, 1, 0.6f});
    c.Save(Inside(res, ball.value("ballImg", "")));
}

void Emote(const fs::path& res, const nlohmann::json& emote, int index) {
    Canvas c(128, 128);
    const Rgb face{1.0f, 0.82f, 0.2f}, rim{0.85f, 0.55f, 0.1f};
    c.Fill(Circle(64, 64, 60), rim);
    c.Fill(Circle(64, 64, 55), [=](float, float y) {
        return Ramp(face, 0.3f, 0.9f, (y - 10) / 110);
    });
    auto eyes = [&](float r) {
        c.Fill(Circle(44, 52, r), kInk);
        c.Fill(Circle(84, 52, r), kInk);
    };
    // A mouth made of dots along a parabola. As y grows downwards, a positive depth lowers the
    // middle into a smile and a negative one lifts it into a frown. With 12 and 26 it runs from
    // 38,80 through 64,92 to 90,80.
    auto smile = [&](float depth, float width) {
        // The limit is a little above 1 because adding 0.1f twenty times may end just past it, and
        // the last dot at the right corner would be lost. The dots have radius 4 and lie close
        // enough to merge into a line.
        for (float t = -1; t <= 1.0001f; t += 0.1f) {
            float x = 64 + t * width, y = 80 + depth * (1 - t * t);
            c.Fill(Circle(x, y, 4), kInk);
        }
    };
    // The face follows from the emote's place in Emotes.json, so the thirteenth repeats the first,
    // and reordering the file changes which emote gets which face.
    switch (index % 12) {
        case 0: eyes(7); smile(12, 26); break;                                         // smile
        // A disc cut off above y 78, which leaves its lower half as an open mouth.
        case 1: eyes(7); c.Fill(And(Circle(64, 78, 26), [](float, float y) { return y > 78; }), kInk); break;  // grin
        case 2: eyes(7); smile(-10, 22); break;                                        // frown
        case 3:                                                                        // wink
            c.Fill(Circle(84, 52, 7), kInk);
            c.Fill(Capsule(36, 52, 52, 52, 3.5f), kInk);
            smile(12, 26);
            break;
        case 4: eyes(8); c.Fill(Ellipse(64, 88, 10, 14), kInk); break;                 // surprise
        case 5:                                                                        // angry
            eyes(6);
            // The brows slope down towards the nose, from y 38 outside to 46 inside; the second is
            // the first mirrored about x 64.
            c.Fill(Capsule(32, 38, 54, 46, 3.5f), kInk);
            c.Fill(Capsule(96, 38, 74, 46, 3.5f), kInk);
            smile(-8, 18);
            break;
        case 6:                                                                        // cool
            c.Fill(RoundRect(26, 42, 58, 62, 6), kInk);
            c.Fill(RoundRect(70, 42, 102, 62, 6), kInk);
            c.Fill(Capsule(56, 48, 72, 48, 3), kInk);
            smile(8, 20);
            break;
        case 7:                                                                        // tongue
            eyes(7);
            smile(6, 24);
            // The tongue follows the mouth so that it covers part of the line.
            c.Fill(Ellipse(70, 94, 10, 12), {0.9f, 0.3f, 0.35f});
            break;
        case 8:                                                                        // love
            for (float ex : {44.0f, 84.0f}) {
                c.Fill(Circle(ex - 5, 48, 7), {0.9f, 0.15f, 0.25f});
                c.Fill(Circle(ex + 5, 48, 7), {0.9f, 0.15f, 0.25f});
                // The lower part of a heart: half width 12 at y 48, shrinking by 0.8 per step down
                // to a point at y 63. The two discs above it make the lobes.
                c.Fill([=](float x, float y) { return y >= 48 && std::fabs(x - ex) <= 12 - (y - 48) * 0.8f; },
                       Rgb{0.9f, 0.15f, 0.25f});
            }
            smile(12, 24);
            break;
        case 9:                                                                        // tears
            eyes(7);
            smile(-8, 20);
            c.Fill(Ellipse(40, 72, 6, 10), {0.3f, 0.6f, 1.0f});
            break;
        case 10:                                                                       // laugh
            for (float ex : {44.0f, 84.0f}) {
                // Two strokes meeting at a peak form a closed, laughing eye: from 34,54 up to
                // 44,46 and down to 54,54 on the left.
                c.Fill(Capsule(ex - 10, 54, ex, 46, 3.5f), kInk);
                c.Fill(Capsule(ex, 46, ex + 10, 54, 3.5f), kInk);
            }
            c.Fill(And(Circle(64, 76, 28), [](float, float y) { return y > 76; }), kInk);
            // The tongue is cut by a circle 2 smaller than the mouth's, so a dark edge stays
            // visible beneath it.
            c.Fill(And(Circle(64, 100, 12), Circle(64, 76, 26)), {0.9f, 0.3f, 0.35f});
            break;
        // Reached only for remainder 11, as 0 to 10 have cases of their own; a new face needs both
        // a case and a larger divisor above.
        default:                                                                       // sleepy
            c.Fill(Capsule(36, 54, 52, 54, 3.5f), kInk);
            c.Fill(Capsule(76, 54, 92, 54, 3.5f), kInk);
            c.Fill(Ellipse(64, 88, 8, 6), kInk);
            // Three strokes that share their end points form a letter Z, partly beyond the edge of
            // the face.
            c.Fill(Capsule(92, 16, 108, 16, 3), kWhite);
            c.Fill(Capsule(108, 16, 92, 32, 3), kWhite);
            c.Fill(Capsule(92, 32, 108, 32, 3), kWhite);
            break;
    }
    c.Save(Inside(res, emote.value("emoteImg", "")));
}

// The stripes are made up from the code and do not copy the country's real flag. The added a, b
// and c give each stripe its own colour source.
void Flag(const fs::path& res, const std::string& code, Fonts& fonts) {
    Canvas c(96, 64);
    std::uint32_t h = Hash(code);
    // Bit 3 of the hash decides whether the middle stripe is white, and bit 0 below decides the
    // direction, so the two choices use separate bits.
    std::array<Rgb, 3> stripes{ColorOf(code + "a", 0.75f, 0.85f), ((h >> 3) & 1) ? kWhite : ColorOf(code + "b", 0.3f, 0.95f),
                               ColorOf(code + "c", 0.75f, 0.7f)};
    bool vertical = (h & 1) != 0;
    c.Fill(RoundRect(0, 0, 96, 64, 6), [=](float x, float y) {
        // Picks stripe 0, 1 or 2 by thirds: x 70 gives 2, y 30 gives 1. The limit of 2 keeps a
        // point on the far edge, where x / 32 is 3, from reading past the three colours.
        int i = vertical ? std::min(2, static_cast<int>(x / 32)) : std::min(2, static_cast<int>(y / (64.0f / 3)));
        return stripes[static_cast<std::size_t>(i)];
    });
    c.Text(fonts.At(26), code, 48, 31, kWhite);
    std::string lower = code;
    // The file name is lower case while the picture shows the code as written. The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    c.Save(res / "Flags" / (lower + ".png"));
}

void League(const fs::path& res, const nlohmann::json& league, Fonts& fonts) {
    int division = league.value("division", 0);
    static const Rgb tiers[4] = {{0.72f, 0.45f, 0.2f}, {0.75f, 0.78f, 0.82f}, {0.95f, 0.75f, 0.2f}, {0.55f, 0.35f, 0.9f}};
    // Three divisions share a tier: 0 to 2, 3 to 5, 6 to 8, and everything from 9 up takes the
    // last colour.
    Rgb tier = tiers[std::clamp(division / 3, 0, 3)];
    Canvas c(128, 128);
    auto shield = [](float inset) {
        return [inset](float x, float y) {
            float x0 = 14 + inset, x1 = 114 - inset, top = 10 + inset, mid = 70;
            if (y < top || x < x0 || x > x1) return false;
            if (y <= mid) return true;
            // Below y 70 the half width shrinks evenly to a point at y 118 - inset. With no inset
            // it is 50 at the top of this part and 25 at y 94. Past the point it turns negative,
            // so the test after it fails and nothing is drawn.
            float half = (x1 - x0) / 2 * (1 - (y - mid) / (118 - inset - mid));
            return std::fabs(x - 64) <= half;
        };
    };
    c.Fill(shield(0), Darker(tier, 0.55f));
    c.Fill(shield(6), [=](float, float y) { return Ramp(tier, 0.35f, 0.85f, y / 128); });
    static const char* numerals[3] = {"I", "II", "III"};
    // Divisions below 9 show their place within the tier: 7 gives II in the third tier. 9 is C, 10
    // is GC and anything higher UC. The number must be 0 or more, since its remainder indexes the
    // numerals.
    std::string mark = division < 9 ? numerals[division % 3] : std::string(division == 9 ? "C" : division == 10 ? "GC" : "UC");
    c.Text(fonts.At(42), mark, 64, 58, kWhite);
    c.Save(Inside(res, league.value("leagueImg", "")));
}

Rgb FromHex(const std::string& hex) {
    // Short strings are refused before substr can run past the end.
    if (hex.size() < 6) throw std::runtime_error("not a colour: \"" + hex + "\"");
    // Reads two hex digits from position i and scales them to 0 to 1, so FF8000 becomes 1, about
    // 0.5 and 0. A leading # makes stoi throw, and characters after the sixth are ignored.
    auto channel = [&](int i) { return static_cast<float>(std::stoi(hex.substr(static_cast<std::size_t>(i), 2), nullptr, 16)) / 255; };
    return {channel(0), channel(2), channel(4), 1};
}

/// The match screen's header strip in a lane theme's back colour.
void Header(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(540, 110);
    // Dark enough for the white clock and turn line on every theme.
    const Rgb deep = Darker(color, 0.42f);
    // The shape starts at y -20, so its upper rounded corners, 18 high, fall outside the picture
    // and the strip has a straight top edge.
    c.Fill(RoundRect(0, -20, 540, 110, 18), [=](float, float y) { return Ramp(deep, 0.0f, 0.75f, y / 110); });
    c.Fill(RoundRect(0, 100, 540, 110, 4), Darker(color, 0.45f));
    c.Save(res / "Match" / (name + ".png"));
}

/// A character's magic card: the character's badge in a red (attack) or blue frame, with a star.
void MagicCard(const fs::path& res, const nlohmann::json& ch, bool attack, Fonts& fonts) {
    std::string name = ch.value("characterName", "");
    // The same call as in Character, so the badge on the card has the same colour as the avatar.
    Rgb color = ColorOf(name);
    Rgb frame = attack ? Rgb{0.85f, 0.2f, 0.2f, 1} : Rgb{0.2f, 0.4f, 0.92f, 1};
    Canvas c(120, 150);
    c.Fill(RoundRect(0, 0, 120, 150, 14), Darker(frame, 0.6f));
    c.Fill(RoundRect(6, 6, 114, 144, 10), [=](float, float y) { return Ramp(frame, 0.2f, 0.8f, y / 150); });
    c.Fill(Circle(60, 62, 36), Darker(color, 0.55f));
    c.Fill(Circle(60, 62, 32), color);
    c.Text(fonts.At(28), Initials(name), 60, 62, kWhite);
    // A four-pointed star under the badge.
    c.Fill([](float x, float y) { return std::fabs(x - 60) / 14 + std::fabs(y - 122) / 14 <= 1 ||
                                         (std::fabs(x - 60) <= 3 && std::fabs(y - 122) <= 16) ||
                                         (std::fabs(y - 122) <= 3 && std::fabs(x - 60) <= 16); },
           Rgb{1, 0.9f, 0.35f, 1});
    const int id = ch.value("id", 0);
    // Card names end in the character's id, for example RedCard3.png, so attack and the other kind
    // never share a file, and two characters do so only if their ids are equal.
    c.Save(res / "Match" / ((attack ? "RedCard" : "BlueCard") + std::to_string(id) + ".png"));
}

/// The small form of a magic card on a character's card in the lobby: the initials large enough to read.
void MagicBadge(const fs::path& res, const nlohmann::json& ch, bool attack, Fonts& fonts) {
    const std::string name = ch.value("characterName", "");
    const Rgb frame = attack ? Rgb{0.78f, 0.14f, 0.14f, 1} : Rgb{0.14f, 0.32f, 0.82f, 1};
    Canvas c(96, 120);
    c.Fill(RoundRect(0, 0, 96, 120, 14), Darker(frame, 0.5f));
    c.Fill(RoundRect(5, 5, 91, 115, 10), [=](float, float y) { return Ramp(frame, 0.05f, 0.8f, y / 120); });
    // There is no disc or star in this small form, which leaves room for size 50 on a picture
    // narrower than the card, where the letters have 28.
    c.Text(fonts.At(50), Initials(name), 48, 58, kWhite);
    const int id = ch.value("id", 0);
    // The word Badge in the name keeps these apart from the full cards, which are saved in the
    // same Match folder under the same ids.
    c.Save(res / "Match" / ((attack ? "RedBadge" : "BlueBadge") + std::to_string(id) + ".png"));
}

/// A round marker of the match screen: a plain disc, or a golden one for the round being played.
void RoundMark(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(60, 60);
    c.Fill(Circle(30, 30, 29), Darker(color, 0.55f));
    c.Fill(Circle(30, 30, 25), [=](float, float y) { return Ramp(color, 0.05f, 0.85f, y / 60); });
    c.Save(res / "Match" / (name + ".png"));
}

/// A mode button of the menu: raised and bright when open, flat and grey when locked.
void MenuButton(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(250, 65);
    c.Fill(RoundRect(0, 0, 250, 65, 16), Darker(color, 0.55f));
    // The face leaves 3 of the dark shape above but 7 below, which gives the button its thick
    // lower edge.
    c.Fill(RoundRect(4, 3, 246, 58, 13), [=](float, float y) { return Ramp(color, 0.25f, 0.9f, y / 65); });
    c.Save(res / "MenuButton" / (name + ".png"));
}

/// The face of a character card not found yet: a silver or gold back with a question mark.
void ClosedCard(const fs::path& res, const std::string& name, Rgb color, Fonts& fonts) {
    Canvas c(192, 192);
    // The same size, margin and corner radius as the portraits, so the card's outline matches
    // theirs.
    c.Fill(RoundRect(2, 2, 190, 190, 26), Darker(color, 0.55f));
    c.Fill(RoundRect(10, 10, 182, 182, 20), [=](float x, float y) {
        return Ramp(color, 0.35f, 0.85f, (x + y) / 384);
    });
    c.Text(fonts.At(96), "?", 96, 96, kWhite);
    c.Save(res / "CharacterCard" / (name + ".png"));
}

/// The reward popup's title ribbon saying how the match ended: grey for a loss, orange for a win, purple for a
/// big win, with that many small stars on each side of the words.
void Title(const fs::path& res, const std::string& name, const std::string& words, int stars, Rgb color, Fonts& fonts) {
    Canvas c(400, 120);
    c.Fill(RoundRect(0, 30, 400, 100, 16), Darker(color, 0.55f));
    c.Fill(RoundRect(20, 20, 380, 92, 18), [=](float, float y) { return Ramp(color, 0.1f, 0.8f, y / 120); });
    c.Text(fonts.At(40), words, 200, 56, kWhite);
    // The first half of the stars goes to the left and the second to the right, with k counting
    // within a side. With no stars the loop does not run, so the remainder by zero is never taken.
    for (int i = 0; i < 2 * stars; ++i) {
        const float side = i < stars ? -1.0f : 1.0f, k = static_cast<float>(i % stars);
        // Each further star moves 12 inwards and 24 down. For two stars the left side gets 28,32
        // and 40,56, and the right side 372,32 and 360,56.
        const float cx = 200 + side * (172 - 12 * k), cy = 32 + 24 * k;
        // Three diamonds laid over each other: an even one of 9, a tall one and a wide one
        // reaching 11, which together give four sharp points.
        c.Fill([=](float x, float y) { return std::fabs(x - cx) / 9 + std::fabs(y - cy) / 9 <= 1 ||
                                              std::fabs(x - cx) / 4 + std::fabs(y - cy) / 11 <= 1 ||
                                              std::fabs(x - cx) / 11 + std::fabs(y - cy) / 4 <= 1; },
               Rgb{1, 0.92f, 0.4f, 1});
    }
    c.Save(res / "Match" / (name + ".png"));
}

/// A round control of the match screen: a raised disc of its colour with a white sign on it.
void MatchControl(const fs::path& res, const std::string& name, Rgb color, const std::function<void(Canvas&)>& sign) {
    Canvas c(110, 110);
    c.Fill(Circle(55, 55, 54), Darker(color, 0.5f));
    c.Fill(Circle(55, 55, 49), [=](float, float y) { return Ramp(color, 0.3f, 0.8f, y / 110); });
    // The sign is painted over the finished disc and must be done before Save. It works in this
    // canvas's coordinates, centred on 55, 55.
    sign(c);
    c.Save(res / "Match" / (name + ".png"));
}

void MatchControls(const fs::path& res) {
    MatchControl(res, "CloseBtn", {0.85f, 0.2f, 0.2f, 1}, [](Canvas& c) {
        c.Fill(Capsule(36, 36, 74, 74, 7), kWhite);
        c.Fill(Capsule(74, 36, 36, 74, 7), kWhite);
    });
    MatchControl(res, "SurrenderBtn", {0.55f, 0.58f, 0.66f, 1}, [](Canvas& c) {  // a white flag
        c.Fill(Capsule(38, 28, 38, 86, 4), kWhite);
        // Both edges follow the same sine wave, so the cloth stays 30 high while it ripples by 4.
        // A full wave is about 44 long, so the 40 wide flag shows a little less than one.
        c.Fill([](float x, float y) { return x >= 40 && x <= 80 && y >= 28 + 4 * std::sin((x - 40) / 7) &&
                                             y <= 58 + 4 * std::sin((x - 40) / 7); }, kWhite);
    });
    MatchControl(res, "ChangeThemeBtn", {0.2f, 0.6f, 0.55f, 1}, [](Canvas& c) {  // a painter's palette
        // The palette goes first, since the four dabs of paint lie on it.
        c.Fill(Ellipse(55, 57, 32, 26), kWhite);
        c.Fill(Circle(42, 48, 6), {0.9f, 0.2f, 0.2f, 1});
        c.Fill(Circle(58, 42, 6), {0.95f, 0.8f, 0.15f, 1});
        c.Fill(Circle(72, 52, 6), {0.2f, 0.45f, 0.9f, 1});
        c.Fill(Circle(50, 68, 6), {0.25f, 0.7f, 0.3f, 1});
    });
}

/// The player card's frame for a VIP: a golden ring around the portrait with a "VIP" badge on its top-left
/// corner; clear inside, so the portrait shows through.
void VipFrame(const fs::path& res, Fonts& fonts) {
    const Rgb gold{0.96f, 0.74f, 0.18f, 1}, badge{0.62f, 0.12f, 0.38f, 1};
    Canvas c(300, 300);
    const Shape outer = RoundRect(4, 4, 296, 296, 26), inner = RoundRect(18, 18, 282, 282, 16);
    // The outer shape without the inner one leaves a band 14 wide and nothing painted within it.
    c.Fill([=](float x, float y) { return outer(x, y) && !inner(x, y); },
           [=](float x, float y) { return Ramp(gold, 0.45f, 0.75f, (x + y) / 600); });
    c.Fill([=](float x, float y) { return RoundRect(9, 9, 291, 291, 22)(x, y) && !RoundRect(13, 13, 287, 287, 19)(x, y); },
           Lighter(gold, 0.6f));
    // Drawn after the frame so that the disc covers its corner; it reaches from 4 to 76 and so
    // lines up with the frame's outer edges.
    c.Fill(Circle(40, 40, 36), Darker(gold, 0.6f));
    c.Fill(Circle(40, 40, 31), [=](float, float y) { return Ramp(badge, 0.3f, 0.8f, y / 80); });
    c.Text(fonts.At(22), "VIP", 40, 40, Lighter(gold, 0.3f));
    c.Save(res / "Match" / "VipFrame.png");
}

// Throws if the file cannot be opened, and the parser throws on malformed text. Both end up in
// main's handler, so a broken data file stops the run.
nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return nlohmann::json::parse(in);
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage returns 2, a failure while drawing returns 1, and success 0, so a calling script
    // can tell them apart.
    if (argc != 3) {
        std::cerr << "usage: make-art ASSETS_DIR FONT_FILE\n";
        return 2;
    }
    try {
        fs::path assets = argv[1];
        fs::path res = assets / "Resources";
        // The font engine has to be running before Fonts is created below.
        if (TTF_Init() != 0) throw std::runtime_error(std::string("the font engine did not start: ") + TTF_GetError());
        int made = 0;
        {
            // The block around this ends the life of fonts before TTF_Quit is called, as SDL_ttf's
            // fonts must be closed while the engine still runs.
            Fonts fonts(argv[2]);
            for (const auto& ch : ReadJson(res / "Data" / "Characters.json")) {
                Character(res, ch, fonts);
                made += 5;
            }
            // The index is passed on because it chooses the ball's pattern, and it starts again at
            // 0 for the emotes.
            int i = 0;
            for (const auto& b : ReadJson(res / "Data" / "Balls.json")) Ball(res, b, i++), ++made;
            i = 0;
            for (const auto& e : ReadJson(res / "Data" / "Emotes.json")) Emote(res, e, i++), ++made;
            for (const auto& l : ReadJson(res / "Data" / "Leagues.json")) League(res, l, fonts), ++made;
            for (const auto& ch : ReadJson(res / "Data" / "Characters.json")) {
                MagicCard(res, ch, true, fonts);
                MagicCard(res, ch, false, fonts);
                MagicBadge(res, ch, true, fonts);
                MagicBadge(res, ch, false, fonts);
                made += 4;
            }
            {
                // The document needs a name here: at returns a reference into it, and looping
                // directly over ReadJson(...).at(...) could leave that reference pointing at a
                // destroyed temporary. The loops over ReadJson itself are fine, as the loop keeps
                // that result alive.
                const auto themes = ReadJson(res / "Data" / "Themes.json");
                int t = 0;
                // Headers are numbered by the theme's place in the list, Header0, Header1 and so
                // on, so the order in Themes.json matters.
                for (const auto& theme : themes.at("themes")) Header(res, "Header" + std::to_string(t++), FromHex(theme.at("MaterialBack"))), ++made;
                Header(res, "HeaderBattleRoyale", {0.45f, 0.12f, 0.12f, 1});
                Title(res, "TitleLost", "YOU LOST", 1, {0.36f, 0.38f, 0.44f, 1}, fonts);
                Title(res, "TitleWon", "YOU WON", 2, {0.78f, 0.42f, 0.04f, 1}, fonts);
                Title(res, "TitleBigWin", "BIG WIN", 3, {0.45f, 0.22f, 0.78f, 1}, fonts);
                RoundMark(res, "RoundIdle", {0.3f, 0.34f, 0.45f, 1});
                RoundMark(res, "RoundCurrent", {0.74f, 0.3f, 0.02f, 1});
                MenuButton(res, "Locked", {0.72f, 0.74f, 0.79f, 1});
                MenuButton(res, "Unlocked", {0.2f, 0.72f, 0.85f, 1});
                ClosedCard(res, "ClosedSilver", {0.7f, 0.72f, 0.78f, 1}, fonts);
                ClosedCard(res, "ClosedGold", {0.92f, 0.7f, 0.2f, 1}, fonts);
                MatchControls(res);
                // The royale header, three titles, two round marks, two menu buttons, two closed
                // cards and three match controls. The theme headers are counted in their own loop.
                made += 13;
            }
            // Each of these returns how many pictures it made, a number that goes only into the
            // total printed at the end.
            made += MakeIcons(res, fonts);
            made += MakeRewardArt(res, fonts);
            made += MakeCharacterPopupArt(res);
            made += MakeRoyaleArt(res, fonts);
            made += MakeMachineArt(res, fonts);
            made += MakeFriendPictures(res);
            made += MakeTournamentArt(res, fonts);
            made += MakeMagicArt(res);
            made += MakeDailyRewardArt(res, fonts);
            made += MakeDailyHubArt(res, fonts);
            made += MakeDropArt(res, fonts);
            made += MakeStickerArt(res, fonts);
            made += MakeStoreArt(res, fonts);
            made += MakeTutorialArt(res, fonts);
            made += MakeLeagueArt(res, fonts);
            made += MakeProfileArt(res, fonts);
            std::ifstream countries(res / "Countries.txt");
            std::string line;
            while (std::getline(countries, line)) {
                while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
                // Blank lines are skipped; carriage returns and trailing spaces have been removed
                // by then, so files with Windows line ends work too.
                if (line.empty()) continue;
                // The code becomes part of a file name, so anything but letters stops the run. The
                // lambda takes unsigned char because isalpha, like tolower, is undefined for
                // negative values.
                if (!std::all_of(line.begin(), line.end(), [](unsigned char ch) { return std::isalpha(ch); }))
                    throw std::runtime_error("not a country code: \"" + line + "\"");
                Flag(res, line, fonts);
                ++made;
            }
            VipFrame(res, fonts);
            ++made;
        }
        TTF_Quit();
        // Printed only when everything succeeded; after an exception the pictures saved so far
        // stay on disk but no total appears.
        std::cout << "make-art: " << made << " pictures\n";
    } catch (const std::exception& e) {
        std::cerr << "make-art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
