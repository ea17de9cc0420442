/*
 * Builds a drop as a tree of mostly hidden parts, and the spawner that places drops over the
 * holes. The template and the spawner are tied together only by the key DropItemTemplate, under
 * which BuildDrop is registered and which the spawner carries. BuildDrop fills the item's picture
 * and effect lists by position, so their order and length matter to whoever indexes them. The
 * spawner takes its start points from the holes of the controller's view, so that view must be set
 * before AddDropSpawner runs.
 */
#include "scenes/match/DropsBuilder.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace vq::scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

/// World size of a drop's picture: about a hole across.
constexpr float kDropSize = 0.16f;
/// The picture files are 128 pixels across.
constexpr int kPicture = 128;
/// A drop rests this high over its hole once it has dropped in.
constexpr float kHover = 0.12f;
/// How far a drop falls in from its start point.
constexpr float kFall = 2.4f;

// Pictures are requested at the size that Renderer's scale is worked out from.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Sprite::LoadOrPanel("Drops/" + name, name, kPicture, kPicture);
}

engine::SpriteRenderer* Renderer(const std::string& name, engine::Transform* parent, float size, bool shown) {
    GameObject* go = GameObject::Create(name, parent);
    // A sprite is taken as 100 pixels to the unit, so a 128 pixel picture is 1.28 units wide. For
    // a size of 0.16 the scale is 0.16 / 1.28 = 0.125.
    const float k = size / (kPicture / 100.0f);
    go->transform()->SetLocalScale({k, k, k});
    go->SetActive(shown);
    return go->AddComponent<engine::SpriteRenderer>();
}

// A one-shot effect that waits to be started: it is inactive and does not play on awake. It emits
// for 0.3 seconds and its particles live 0.8, so it has faded about 1.1 seconds after the start.
engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 0.3f;
    ps->main().startLifetime = 0.8f;
    ps->main().startColor = color;
    ps->main().playOnAwake = false;
    go->SetActive(false);
    return ps;
}

GameObject* BuildDrop() {
    static const char* kinds[] = {"RedBomb", "BlackBomb", "PrizeX2", "PrizeExtraBall", "RedLightning", "BlueLightning"};
    // Entry i colours "Effect" i in the loop below, which runs to 10; the table and that bound
    // must change together.
    static const Color effectColours[] = {{0.9f, 0.2f, 0.1f}, {0.3f, 0.3f, 0.35f}, {1, 0.8f, 0.2f}, {1, 0.8f, 0.2f},
                                          {1, 0.3f, 0.2f},    {0.3f, 0.6f, 1},     {0.3f, 0.9f, 0.3f}, {0.7f, 0.3f, 0.95f},
                                          {1, 0.9f, 0.2f},    {1, 0.55f, 0.1f}};
    GameObject* go = GameObject::Create("Drop");
    auto* item = go->AddComponent<DropItem>();
    engine::Transform* t = go->transform();
    item->PrizeAndBombs = Renderer("PrizeAndBombs", t, kDropSize, false);
    item->LightningImage = Renderer("Lightning", t, kDropSize, false);
    GameObject* tubes = GameObject::Create("ChemicalTubes", t);
    // Only this parent is switched off. The glow and the tube under it are created shown, so
    // activating the parent brings up both at once.
    tubes->SetActive(false);
    item->ChemicalTubesParent = tubes;
    // The tube pictures are 96 x 160 and their glow 160 x 200; both scale like the other pictures.
    item->ChemicalTubesGlow = Renderer("Glow", tubes->transform(), kDropSize, true);
    GameObject* bg = GameObject::Create("Bg", tubes->transform());
    item->ChemicalTubesBg = bg;
    // At the shared scale of 0.125 a tube of 96 x 160 pixels comes out 0.12 x 0.2 units, and its
    // glow of 160 x 200 comes out 0.2 x 0.25.
    item->ChemicalTubesImage = Renderer("Tube", bg->transform(), kDropSize, true);
    item->ChemicalEffect = Burst("Bubbles", tubes->transform(), Color(1, 1, 1, 0.8f));
    // Overrides the one-shot setting from Burst, so the bubbles go on for as long as they play.
    item->ChemicalEffect->main().loop = true;
    for (const char* kind : kinds) item->DropImages.push_back(Picture(kind));
    // Indexed directly by the number on the picture: 11 slots make index 10 valid, and slots 0 to
    // 2 stay null because the pictures start at 3.
    item->PositiveImages.resize(11);
    item->NegativeImages.resize(11);
    for (int v = 3; v <= 10; ++v) {
        item->PositiveImages[static_cast<std::size_t>(v)] = Picture("Plus" + std::to_string(v));
        item->NegativeImages[static_cast<std::size_t>(v)] = Picture("Minus" + std::to_string(v));
    }
    for (int i = 0; i < 4; ++i) {
        item->ChemicalTubesImages.push_back(engine::Sprite::LoadOrPanel("Drops/Tube" + std::to_string(i), "Tube", 96, 160));
        item->ChemicalTubesGlows.push_back(engine::Sprite::LoadOrPanel("Drops/TubeGlow" + std::to_string(i), "Glow", 160, 200));
    }
    for (int i = 0; i < 10; ++i)
        item->Effects.emplace_back(Burst("Effect" + std::to_string(i), t, effectColours[i]));
    GameObject* label = GameObject::Create("Text", t);
    label->transform()->SetLocalPosition({0, 0.12f, 0});
    // Font size 48 at this scale gives text about 48 x 0.004 = 0.19 units high, a little more than
    // the drop's picture.
    label->transform()->SetLocalScale({0.004f, 0.004f, 0.004f});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(48);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(Color::white());
    item->Text = text;
    return go;
}

}  // namespace

void RegisterDropTemplate() { engine::Templates::Register(DropItemTemplate, [] { return BuildDrop(); }); }

DropSpawner* AddDropSpawner(GameController& controller, MatchHub* hub, MatchServices* services) {
    engine::Transform* root = controller.transform()->parent();
    GameObject* go = GameObject::Create("DropSpawner", root);
    auto* spawner = go->AddComponent<DropSpawner>();
    spawner->GameView = controller.GameView;
    spawner->DropItem = DropItemTemplate;
    spawner->hub = hub;
    spawner->services = services;
    const std::vector<Hole*> holes = controller.GameView ? controller.GameView->Holes() : std::vector<Hole*>{};
    for (int i = 0; i < DropSpawner::kDropHoles && i < static_cast<int>(holes.size()); ++i) {
        const Hole* hole = holes[static_cast<std::size_t>(i)];
        // The visible opening is preferred as the anchor, then the hole's own transform; a null
        // hole gives no anchor.
        const engine::Transform* surface = hole && hole->holeRenderer ? hole->holeRenderer->transform() : hole ? hole->transform() : nullptr;
        // The point is created and added even without an anchor, so that DropStartPoints[i] keeps
        // belonging to hole i. With an anchor it sits 0.12 + 2.4 = 2.52 units above it, which
        // leaves a drop at its hover height after the full fall.
        GameObject* point = GameObject::Create("DropStartPoint" + std::to_string(i), go->transform());
        if (surface) point->transform()->SetPosition(surface->position() + Vector3(0, kHover + kFall, 0));
        spawner->DropStartPoints.emplace_back(point);
    }
    controller.DropSpawner = spawner;
    return spawner;
}

}  // namespace vq::scenes
