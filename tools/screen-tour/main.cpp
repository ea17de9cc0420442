// Tours every screen of the game in a window on a private display and writes one PNG per screen with an
// index of what each shows wrong (fallback panels, poorly readable labels, blank or unreachable screens).
//
//   volquarin-tour OUT_DIR [--only NAME]
//
// Exit status: 0 when nothing is flagged, 1 when something is, 2 on bad options, 3 without Xvfb.

#include <cstring>
#include <iostream>

#include "ScreenTour.h"
#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    std::string out, only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else if (argv[i][0] != '-' && out.empty()) {
            out = argv[i];
        } else {
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::cerr << "usage: volquarin-tour OUT_DIR [--only NAME]\n";
        return 2;
    }
    vq::e2e::GameWindow game;
    if (!game.available()) {
        std::cerr << "volquarin-tour: no window: " << game.why() << "\n";
        return 3;
    }
    engine::Debug::SetStderrEnabled(false);
    auto visits = vq::tour::RunTour(game, out, only);
    game.Close();
    engine::Debug::SetStderrEnabled(true);
    std::cout << vq::tour::IndexText(visits);
    std::cout << "pictures and index.txt in " << out << "\n";
    for (const auto& v : visits)
        if (!v.clean()) return 1;
    return 0;
}
