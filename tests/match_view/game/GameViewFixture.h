#pragma once
// The match screen over seven holes and a match model built from the hub, with a recording stand-in for the
// real-time link.

#include <memory>
#include <string>
#include <vector>

#include "match/models/GameModel.h"
#include "match_view/ViewFixture.h"
#include "match_view/game/GameViewBuilder.h"
#include "match_view/holes/HoleView.h"

namespace viewtest {

/// Sounds go to the audio controller; messages are kept.
class MessageServices : public vq::MatchServices {
public:
    void SendMessage(const vq::Message& m) override { messages.push_back(m.ToJson()); }
    std::vector<nlohmann::json> messages;
};

class GameViewTest : public ViewTest {
protected:
    GameViewTest() {
        hub.player1.GamesPlayed = 20;
        root = engine::GameObject::Create("GameScene");
        for (int i = 0; i < 7; ++i) {
            auto* h = engine::GameObject::Create("Hole" + std::to_string(i), root->transform())->AddComponent<vq::Hole>();
            h->id = i;
            h->points = 10 * (i + 1);
            h->holeRenderer = h->gameObject()->AddComponent<engine::MeshRenderer>();
            for (const char* name : {"Blue", "Red", "N0", "N1", "N2", "N3", "N4", "N5", "N6"})
                h->holeMaterials.push_back(std::make_shared<engine::Material>(name));
            h->ResetColor();
            holes.push_back(h);
        }
        view = vq::BuildGameView(root, {holes, {}}, {&hub, &services, nullptr, nullptr});
        Frames(1);
    }
    /// The view goes before the model it watches.
    ~GameViewTest() override { eng.Shutdown(); }

    /// Builds the match model of a game type and binds the view to it.
    vq::GameModel& Start(vq::GameType type) {
        hub.gameType = type;
        // Earlier models stay alive as long as the view and displays that watched them.
        models.push_back(std::make_unique<vq::GameModel>(type, hub));
        model = models.back().get();
        view->ApplyModel(model);
        return *model;
    }

    /// Red ids, blue ids and neutral ids among the holes.
    struct Colours {
        std::vector<int> red, blue, neutral;
    };
    Colours HoleColours() const {
        Colours c;
        for (vq::Hole* h : holes) (h->IsColorActive ? (h->IsRed ? c.red : c.blue) : c.neutral).push_back(h->id);
        return c;
    }
    std::string Material(int hole) const { return holes[static_cast<std::size_t>(hole)]->holeRenderer->currentMaterial()->name(); }

    MessageServices services;
    engine::GameObject* root = nullptr;
    std::vector<vq::Hole*> holes;
    vq::GameView* view = nullptr;
    std::vector<std::unique_ptr<vq::GameModel>> models;
    vq::GameModel* model = nullptr;
};

}  // namespace viewtest
