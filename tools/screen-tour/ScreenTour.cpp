/*
 * Walks the table of screens in one running game and records what each selected one looks like.
 * RunTour hands the same Tour to the entries in turn, and an entry starts from wherever the one
 * before left the game, so their order matters. The Tour finds labels and objects among the active
 * ones, taps their centres and runs frames until a condition holds. A reached screen is judged,
 * saved as a PNG and kept as a Visit, and IndexText turns the visits into the index at the end.
 */
#include "ScreenTour.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "match/controller/GameController.h"
#include "match_view/results/EndGamePopup.h"

namespace vq::tour {

engine::Text* Tour::Label(const std::string& text) {
    // The whole visible text must match, so "PLAY" does not find "PLAY 1V1"; with duplicates the
    // first one found wins.
    for (engine::Text* t : game_.engine().FindAllActive<engine::Text>())
        if (t->enabled() && t->visibleText() == text) return t;
    return nullptr;
}

engine::GameObject* Tour::Object(const std::string& name) {
    engine::GameObject* found = nullptr;
    for (auto* r : game_.engine().FindAllActive<engine::RectTransform>())
        if (r->gameObject()->name == name && r->gameObject()->activeInHierarchy()) found = r->gameObject();
    return found;
}

bool Tour::Tap(engine::GameObject* target) {
    auto* r = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    // A null target ends here, which lets TapObject pass on a failed lookup unchecked.
    if (!r || !target->activeInHierarchy()) return false;
    game_.Tap(engine::RectTransformUtility::ScreenRect(r).center());
    return true;
}

bool Tour::TapLabel(const std::string& text) {
    engine::Text* t = Label(text);
    return t && Tap(t->gameObject());
}

bool Tour::TapObject(const std::string& name) { return Tap(Object(name)); }

bool Tour::InScene(const std::string& name, double seconds) {
    return Until([&] { return game_.engine().activeSceneName() == name; }, seconds);
}

std::string Tour::BackToMenu() {
    // A menu that is already active is not rebuilt, so popups stay open and profile changes may
    // not show; entries that need it fresh load the scene themselves first.
    if (game_.engine().activeSceneName() != "Menu") game_.engine().LoadSceneNow("Menu");
    if (!InScene("Menu", 10)) return "the menu did not load";
    Settle(1.5);
    return {};
}

std::string Tour::PlayUntil(const std::function<bool()>& done, double seconds) {
    if (game_.engine().activeSceneName() != "GameScene") return "no match is being played";
    int throws = 0;
    // The condition also drives the play: it swipes when a throw is possible and returns false so
    // that the wait goes on.
    bool reached = Until(
        [&] {
            if (done()) return true;
            // Looked up on every check because the scene can change during the wait, which would
            // leave a kept pointer dangling.
            GameController* c = game_.engine().FindFirstActive<GameController>();
            if (!c || !c->gameModel || c->gameModel->IsGameFinished || c->isWaitState || !c->ball || c->ball->IsMoving)
                return false;
            // Bots throw for themselves; in a game for two people the swipes play both sides.
            if (c->gameModel->Players.size() > 1 && c->gameModel->Player(c->gameModel->PlayerTurnId()).IsBot())
                return false;
            // A swipe up the lower part of the screen throws the ball up the lane.
            game_.Swipe({540, 300}, {560, 1000}, 0.25);
            ++throws;
            return false;
        },
        seconds);
    return reached ? std::string() : "not reached after " + std::to_string(throws) + " throws";
}

namespace {

// Index 1 and "boot" give "01-boot.png", so the files sort in tour order.
std::string Slug(int index, const std::string& name) {
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d-", index);
    return prefix + name + ".png";
}

}  // namespace

std::vector<Visit> RunTour(e2e::GameWindow& game, const std::filesystem::path& out, const std::string& only) {
    std::filesystem::create_directories(out);
    std::vector<Visit> visits;
    // A first start on a fixed seed: the boot screen and the name entry come first.
    game.Open(false, 7);
    game.Boot();
    Tour tour(game);
    int index = 0;
    for (const Screen& screen : Screens()) {
        // Counted before the filter, so a screen keeps its file number in a partial run.
        ++index;
        Visit v;
        v.screen = screen.name;
        v.unreachable = screen.reach(tour);
        // Matches any part of the name: "tab-" selects all four menu tabs.
        if (!only.empty() && screen.name.find(only) == std::string::npos) {
            // Not asked for: only the way through it is taken.
            if (!v.unreachable.empty()) tour.BackToMenu();
            continue;
        }
        if (v.unreachable.empty()) {
            ScreenReport report = CheckScreen(game.front());
            v.file = Slug(index, screen.name);
            report.shot.SavePng(out / v.file);
            v.blank = report.blank;
            v.fallbackPanels = std::move(report.fallbackPanels);
            v.poorLabels = std::move(report.poorLabels);
            v.labels = report.labels;
        } else {
            // Gives the next entry a known starting place, though one that expects this screen
            // still open will fail too.
            tour.BackToMenu();
        }
        visits.push_back(std::move(v));
    }
    std::ofstream(out / "index.txt") << IndexText(visits);
    return visits;
}

std::string IndexText(const std::vector<Visit>& visits) {
    std::ostringstream o;
    int clean = 0;
    // Each clean visit adds one, as true converts to 1.
    for (const Visit& v : visits) clean += v.clean();
    o << "Screen tour: " << visits.size() << " screens, " << clean << " with nothing flagged\n\n";
    for (const Visit& v : visits) {
        o << v.screen << "  " << (v.file.empty() ? "-" : v.file) << "  "
          << (v.clean() ? "ok" : "FLAGGED") << "  (" << v.labels << " labels)\n";
        if (!v.unreachable.empty()) o << "  unreachable: " << v.unreachable << "\n";
        if (v.blank) o << "  blank picture\n";
        for (const Finding& f : v.fallbackPanels) o << "  fallback panel: " << f.object << ": " << f.what << "\n";
        for (const Finding& f : v.poorLabels) o << "  label: " << f.object << ": " << f.what << "\n";
    }
    return o.str();
}

}  // namespace vq::tour
