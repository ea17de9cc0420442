/*
 * Builds the scene that the drop tests run in and gives them ways to read back what the spawner
 * has placed. The fixture's constructor registers the drop template and the "DropMatch" scene.
 * Loading that scene runs Build() first and AddSpawner() after it, so the spawner can be wired to
 * the controller, view, hub and services of that match. Tests then work through the shared spawner
 * pointer, which each load replaces, and compare drops as sorted text, hole numbers or handles.
 */
#pragma once
// The controller's headless match with the real drop spawner: a drop template whose parts can be looked at
// (pictures named after their kind, pick-up effects, the text), start points over holes 0 to 4.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/fx/SpriteRenderer.h"
#include "match/controller/ControllerFixture.h"
#include "match/drops/DropSpawner.h"

namespace dropstest {

// The key links two places: the template is registered under it and the spawner's DropItem names
// it, so both must use the same one.
inline constexpr const char* kTemplate = "TestDrop";
/// Height of the start points over the lane.
inline constexpr float kStartHeight = 2.6f;

// Optional parts start inactive, so a test that finds one active knows the drop's own code
// switched it on. The children of Tubes are left active themselves and stay hidden through their
// parent.
inline engine::GameObject* MakeDrop() {
    using engine::GameObject;
    auto* go = GameObject::Create("Drop");
    auto* item = go->AddComponent<vq::DropItem>();
    auto sprite = [](const std::string& name) { return engine::Sprite::Create(name, 8, 8); };
    auto renderer = [&](const char* name, engine::Transform* parent) {
        GameObject* child = GameObject::Create(name, parent);
        child->SetActive(false);
        return child->AddComponent<engine::SpriteRenderer>();
    };
    item->PrizeAndBombs = renderer("PrizeAndBombs", go->transform());
    item->LightningImage = renderer("Lightning", go->transform());
    GameObject* tubes = GameObject::Create("Tubes", go->transform());
    tubes->SetActive(false);
    item->ChemicalTubesParent = tubes;
    item->ChemicalTubesBg = GameObject::Create("TubeBg", tubes->transform());
    item->ChemicalTubesGlow = GameObject::Create("Glow", tubes->transform())->AddComponent<engine::SpriteRenderer>();
    item->ChemicalTubesImage = GameObject::Create("Tube", tubes->transform())->AddComponent<engine::SpriteRenderer>();
    item->ChemicalEffect = GameObject::Create("Bubbles", tubes->transform())->AddComponent<engine::ParticleSystem>();
    for (int t = 0; t < 6; ++t) item->DropImages.push_back(sprite("drop" + std::to_string(t)));
    // Starts at 0 so that the index equals the multiplier: "+x3" sits at index 3 and "-x5" at
    // index 5.
    for (int v = 0; v <= 10; ++v) {
        item->PositiveImages.push_back(sprite("+x" + std::to_string(v)));
        item->NegativeImages.push_back(sprite("-x" + std::to_string(v)));
    }
    for (int t = 0; t < 4; ++t) {
        item->ChemicalTubesImages.push_back(sprite("tube" + std::to_string(t)));
        item->ChemicalTubesGlows.push_back(sprite("glow" + std::to_string(t)));
    }
    // One effect for each kind from 0 (RedBomb) to 9 (OrangeTube), so tests can index Effects by
    // the drop type. Multiplier, 10, has no entry.
    for (int t = 0; t < 10; ++t) {
        GameObject* fx = GameObject::Create("Effect" + std::to_string(t), go->transform());
        auto* ps = fx->AddComponent<engine::ParticleSystem>();
        // Without this, activating the object could start the effect by itself, and the tests'
        // counts of plays() would no longer stand for pick-ups.
        ps->main().playOnAwake = false;
        fx->SetActive(false);
        item->Effects.emplace_back(ps);
    }
    GameObject* label = GameObject::Create("Text", go->transform());
    label->SetActive(false);
    item->Text = label->AddComponent<engine::Text>();
    return go;
}

inline std::string Name(vq::DropType t) {
    // Indexed by the enum's value, so the order must follow DropType (2 is PrizeX2, 10 is
    // Multiplier). There is no range check: a new kind needs its name here too.
    static const char* names[] = {"RedBomb",      "BlackBomb",     "PrizeX2",   "PrizeExtraBall",
                                  "RedLightning", "BlueLightning", "GreenTube", "PurpleTube",
                                  "YellowTube",   "OrangeTube",    "Multiplier"};
    return names[static_cast<int>(t)];
}

class DropsTest : public matchtest::ControllerTest {
protected:
    DropsTest() {
        engine::Templates::Register(kTemplate, [] { return MakeDrop(); });
        engine::SceneManager::RegisterScene("DropMatch", [this] {
            Build();
            AddSpawner();
        });
    }

    // Needs the controller that Build() makes, since the last line hands it the spawner.
    void AddSpawner() {
        auto* go = engine::GameObject::Create("DropSpawner");
        spawner = go->AddComponent<vq::DropSpawner>();
        spawner->GameView = &view;
        spawner->DropItem = kTemplate;
        spawner->hub = &hub;
        spawner->services = &services;
        for (int i = 0; i < 5; ++i) {
            auto* p = engine::GameObject::Create("DropStart" + std::to_string(i), go->transform());
            // Spreads the points evenly across the lane: hole 0 at x = -0.6, hole 2 at 0, hole 4
            // at 0.6.
            p->transform()->SetPosition({-0.6f + 0.3f * static_cast<float>(i), kStartHeight, 1.5f});
            spawner->DropStartPoints.emplace_back(p);
        }
        c->DropSpawner = spawner;
    }

    /// A match of the type past its intro, with the player's cups.
    void StartDropMatch(vq::GameType type, int cups = 20) {
        // Set before the load so that the new match starts with these values.
        hub.player1.Cups = cups;
        hub.gameType = type;
        eng.LoadSceneNow("DropMatch");
        eng.Step(kFrame);
        RunSeconds(1.2);
    }

    /// The drops in play as "kind@hole" (badges as "xN@hole"), sorted.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (vq::MatchDrop* d : spawner->DropItems) out.push_back(Name(d->DropType) + "@" + std::to_string(d->HoleId));
        for (vq::MatchDrop* d : spawner->Multipliers)
            out.push_back(std::string(d->IsNegative ? "-x" : "x") + std::to_string(d->Multiplier) + "@" +
                          std::to_string(d->HoleId));
        // Makes the result independent of placing order. The sort is by character, so "-x3@1"
        // comes before "PrizeX2@4", and that before "x3@1".
        std::sort(out.begin(), out.end());
        return out;
    }
    // Searches DropItems alone, so badges, kept in Multipliers, are not found. Holes come out
    // ascending, with repeats kept.
    std::vector<int> HolesOf(vq::DropType type) const {
        std::vector<int> out;
        for (vq::MatchDrop* d : spawner->DropItems)
            if (d->DropType == type) out.push_back(d->HoleId);
        std::sort(out.begin(), out.end());
        return out;
    }
    /// Handles of every drop in play.
    std::vector<engine::Ref<vq::DropItem>> Items() const {
        // Take the handles before the action under test: a drop that is taken or cleared leaves
        // the lists, while its handle can still tell whether the object exists.
        std::vector<engine::Ref<vq::DropItem>> out;
        for (auto* list : {&spawner->DropItems, &spawner->Multipliers})
            for (vq::MatchDrop* d : *list) out.emplace_back(dynamic_cast<vq::DropItem*>(d));
        return out;
    }
    /// How many of the handles still have their object.
    static int Alive(const std::vector<engine::Ref<vq::DropItem>>& items) {
        int n = 0;
        // A handle turns false once its object is destroyed.
        for (const auto& r : items) n += r ? 1 : 0;
        return n;
    }

    // Null until "DropMatch" has been loaded.
    vq::DropSpawner* spawner = nullptr;
};

}  // namespace dropstest
