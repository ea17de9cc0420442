// The match screen's praise stickers (the six words, the background badge and the light rays, drawn white to
// take the sticker's colour) and the options panel (its backing, the music and sound switches in both states,
// the close button and the button that opens it).

#include "Drawing.h"

namespace art {
namespace {

// The folder argument tells the two groups apart: the words, badge and rays go to Stickers, the
// panel, switches and round buttons to Options.
fs::path At(const fs::path& res, const std::string& folder, const std::string& name) {
    return res / folder / (name + ".png");
}

void Word(const fs::path& res, const std::string& name, const std::string& text, Rgb fill, Fonts& fonts) {
    Canvas c(640, 200);
    // Only MASTERFUL, with nine letters, gets the smaller 96 size; ON FIRE counts seven with its
    // space and keeps 112.
    TTF_Font* font = fonts.At(text.size() > 8 ? 96 : 112);
    // A thick dark outline under the letters, then the letters in a light face.
    for (int dx = -6; dx <= 6; dx += 3)
        for (int dy = -6; dy <= 6; dy += 3) c.Text(font, text, 320.0f + dx, 100.0f + dy, kInk, false);
    // The light face must come after the 25 dark copies (five offsets each way, from -6 to 6 in
    // steps of 3), or they would cover it.
    c.Text(font, text, 320, 100, fill, false);
    c.Save(At(res, "Stickers", name));
}

void Badge(const fs::path& res) {
    Canvas c(560, 300);
    c.Fill(RoundRect(0, 0, 560, 300, 70), Rgb{1, 1, 1, 0.55f});
    c.Fill(RoundRect(16, 16, 544, 284, 58), [](float, float y) { return Ramp(kWhite, 0, 0.25f, y / 300); });
    c.Save(At(res, "Stickers", "Bg"));
}

void Rays(const fs::path& res) {
    Canvas c(600, 600);
    const float pi = 3.14159265f;
    c.Fill(
        [=](float x, float y) {
            const float dx = x - 300, dy = y - 300, r = std::hypot(dx, dy);
            if (r > 296 || r < 20) return false;
            // Adding pi moves atan2's result into 0 to 2 pi, because fmod keeps the sign of its
            // input and a negative angle would pass the test below everywhere.
            float a = std::atan2(dy, dx) + pi;
            // The angle repeats every 30 degrees and its first 15 are lit, giving twelve rays. At
            // dx 100, dy 20 the remainder is about 0.197, under 0.262, so the point is lit; at dy
            // 40 it is about 0.38 and stays clear.
            return std::fmod(a, 2 * pi / 12) < 2 * pi / 24;
        },
        [](float x, float y) {
            const float r = std::hypot(x - 300, y - 300) / 300;
            // The opacity fades outwards: about 0.75 at the inner radius of 20, 0.4 at 150 and
            // close to 0.01 at 296.
            return Rgb{1, 1, 1, 0.8f * (1 - r)};
        });
    c.Save(At(res, "Stickers", "Rays"));
}

void Panel(const fs::path& res, Fonts& fonts) {
    Canvas c(760, 620);
    c.Fill(RoundRect(0, 0, 760, 620, 48), Rgb{0.95f, 0.72f, 0.2f, 1});
    c.Fill(RoundRect(10, 10, 750, 610, 40), [](float, float y) { return Ramp({0.16f, 0.2f, 0.42f, 1}, 0.15f, 0.6f, y / 620); });
    c.Text(fonts.At(64), "OPTIONS", 380, 80, kWhite);
    c.Text(fonts.At(44), "MUSIC", 220, 250, kWhite);
    c.Text(fonts.At(44), "SOUND", 220, 420, kWhite);
    c.Save(At(res, "Options", "Panel"));
}

void Switch(const fs::path& res, const std::string& name, bool on, Fonts& fonts) {
    const Rgb colour = on ? Rgb{0.2f, 0.78f, 0.3f, 1} : Rgb{0.55f, 0.56f, 0.6f, 1};
    Canvas c(220, 110);
    c.Fill(RoundRect(0, 0, 220, 110, 55), Darker(colour, 0.55f));
    c.Fill(RoundRect(6, 6, 214, 104, 49), [=](float, float y) { return Ramp(colour, 0.25f, 0.4f, y / 110); });
    // The knob and the label swap sides: when on, the knob spans x 123 to 207 and the label sits
    // at 70; when off, it spans 13 to 97 and the label sits at 150.
    c.Fill(Circle(on ? 165.0f : 55.0f, 55, 42), kWhite);
    c.Text(fonts.At(36), on ? "ON" : "OFF", on ? 70.0f : 150.0f, 55, kWhite);
    c.Save(At(res, "Options", name));
}

void Round(const fs::path& res, const std::string& name, Rgb colour, const std::function<void(Canvas&)>& sign) {
    Canvas c(110, 110);
    c.Fill(Circle(55, 55, 54), Darker(colour, 0.5f));
    c.Fill(Circle(55, 55, 48), [=](float, float y) { return Ramp(colour, 0.3f, 0.5f, y / 110); });
    // The sign is drawn last so that it lies on top of both discs; it has to use the coordinates
    // of this 110 by 110 canvas, whose middle is 55, 55.
    sign(c);
    c.Save(At(res, "Options", name));
}

}  // namespace

int MakeStickerArt(const fs::path& res, Fonts& fonts) {
    const std::pair<const char*, const char*> words[] = {{"Masterful", "MASTERFUL"}, {"Insane", "INSANE"},
                                                         {"Super", "SUPER"},         {"Awesome", "AWESOME"},
                                                         {"OnFire", "ON FIRE"},      {"Amazing", "AMAZING"}};
    for (const auto& [name, text] : words) Word(res, name, text, {1, 0.98f, 0.92f, 1}, fonts);
    Badge(res);
    Rays(res);
    Panel(res, fonts);
    // The file names say Sfx where the panel's lettering says SOUND: MusicOn, MusicOff, SfxOn and
    // SfxOff.
    for (const char* kind : {"Music", "Sfx"}) {
        Switch(res, std::string(kind) + "On", true, fonts);
        Switch(res, std::string(kind) + "Off", false, fonts);
    }
    Round(res, "Close", {0.85f, 0.2f, 0.18f, 1}, [](Canvas& c) {
        c.Fill(Capsule(36, 36, 74, 74, 7), kWhite);
        c.Fill(Capsule(36, 74, 74, 36, 7), kWhite);
    });
    Round(res, "OptionsBtn", {0.3f, 0.45f, 0.85f, 1}, [](Canvas& c) {
        // A gear: a ring with eight teeth and a hole.
        c.Fill(
            [](float x, float y) {
                const float dx = x - 55, dy = y - 55, r = std::hypot(dx, dy);
                const float a = std::atan2(dy, dx) + 3.14159265f;
                // Eight teeth: the angle repeats every 45 degrees and the first 22.5 are tooth.
                // Between radius 25 and 33 only the teeth are white, and below 11 the hole stays
                // open.
                const bool tooth = std::fmod(a, 3.14159265f / 4) < 3.14159265f / 8;
                return r >= 11 && (r <= 25 || (tooth && r <= 33));
            },
            kWhite);
    });
    // Counted by hand: six words, badge and rays, the panel, four switches, two round buttons, 15
    // in all. Change it together with the calls above, since main adds it to its total.
    return 6 + 2 + 1 + 4 + 2;
}

}  // namespace art
