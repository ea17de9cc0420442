#pragma once
// The tour of every screen: the game in a window on a private display, started fresh on a seeded profile
// that is then prepared (every mode open, coins to spend), driven with the pointer from screen to screen as
// a player goes, one PNG per screen and an index of what each screen shows wrong.
//
// Screens are a table (Screens.cpp): each entry names a screen and reaches it from where the one before left
// the game. A later screen is one more entry.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScreenCheck.h"
#include "e2e/GameWindow.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

namespace vq::tour {

class Tour;

/// One screen of the tour: `reach` brings it up from where the previous screen left the game and returns
/// an empty string, or why it could not.
struct Screen {
    std::string name;
    std::function<std::string(Tour&)> reach;
};

/// The screens that exist today, in the order they are visited.
const std::vector<Screen>& Screens();
/// The daily hub's screens (DailyHubScreens.cpp), visited after the others.
std::vector<Screen> DailyHubScreens();
/// The store's and the lucky wheel's screens (StoreScreens.cpp).
std::vector<Screen> StoreScreens();
/// The weekly league's and the trophy room's screens, from the menu (LeagueScreens.cpp).
std::vector<Screen> LeagueScreens();
/// The daily challenge's popup after its first miss, and a prize won (DailyChallengeScreens.cpp).
std::vector<Screen> DailyChallengeScreens();

struct Visit {
    std::string screen;
    /// The PNG's name inside the output folder; empty when the screen was not reached.
    std::string file;
    /// Why the screen was not reached (empty when it was).
    std::string unreachable;
    bool blank = false;
    std::vector<Finding> fallbackPanels;
    std::vector<Finding> poorLabels;
    int labels = 0;

    bool clean() const { return unreachable.empty() && !blank && fallbackPanels.empty() && poorLabels.empty(); }
};

/// The pointer and the window, as the screens' entries use them.
class Tour {
public:
    explicit Tour(e2e::GameWindow& game) : game_(game) {}
    e2e::GameWindow& game() { return game_; }

    /// The active label showing this text (tags left out), or none.
    engine::Text* Label(const std::string& text);
    /// The active object of this name (the last one found when several are active), or none.
    engine::GameObject* Object(const std::string& name);
    /// A tap on the middle of the label's or object's rectangle; false when there is none on the screen.
    bool TapLabel(const std::string& text);
    bool TapObject(const std::string& name);
    bool Tap(engine::GameObject* target);
    /// Frames until the condition holds, at most `seconds` of game time.
    bool Until(const std::function<bool()>& condition, double seconds) { return game_.RunUntil(condition, seconds); }
    bool InScene(const std::string& name, double seconds = 30);
    /// Frames for a while (animations settle).
    void Settle(double seconds = 1.0) { game_.RunFor(seconds); }

    /// The menu again, as it is after a match (the way back when a screen leaves the game elsewhere).
    std::string BackToMenu();
    /// A match of the current kind played with swipes up the lane on the player's turns until `done` holds.
    std::string PlayUntil(const std::function<bool()>& done, double seconds);

private:
    e2e::GameWindow& game_;
};

/// Visits the screens whose names match `only` (all when empty) and writes their pictures and index.txt
/// into `out`.
std::vector<Visit> RunTour(e2e::GameWindow& game, const std::filesystem::path& out, const std::string& only = {});

/// The index as text: one block per screen.
std::string IndexText(const std::vector<Visit>& visits);

}  // namespace vq::tour
