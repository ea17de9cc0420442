/*
 * Builds the magics' overlay on the match screen's canvas and fills one GameViewMagic with
 * references to the pictures it will switch on and off. AddMatchMagics is the entry when the
 * controller is at hand: it builds the view part if the controller's view is a GameView, then
 * hands it to the magic rules and gives those their throw points. The overlay's effects, the
 * caster's panel and the hole boxes start inactive, so nothing of them shows until a magic is
 * played. Each hole gets its block, carrot and shark last, stored on its HoleView together with
 * the positions they move between.
 */
#include "match_view/magic/GameViewMagicBuilder.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/Mesh.h"
#include "engine/fx/MeshFilter.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "match_view/holes/HoleView.h"
#include "match_view/player/ScreenParts.h"

namespace vq {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kFireBallTemplate = "MagicFireBall";

/// A hidden picture of the overlay.
GameObject* Hidden(engine::Image* image) {
    // The overlay's pictures cover much of the screen; as raycast targets they would take presses
    // meant for the controls below them.
    image->SetRaycastTarget(false);
    image->gameObject()->SetActive(false);
    return image->gameObject();
}

/// A box shown in a colour of its own on a hole: `local` is its centre in the hole's space.
GameObject* HoleBox(const std::string& name, engine::Transform* hole, Vector3 local, Vector3 size, Color color, bool solid) {
    GameObject* go = GameObject::Create(name, hole);
    go->transform()->SetLocalPosition(local);
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Each box has its own mesh and material, so a change to one box's look does not spread to
    // another hole.
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->AddBox({0, 0, 0}, engine::Quaternion::identity(), size);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    // Bounds are given as centre and half extents, hence half the size that the mesh and the
    // collider take whole.
    r->SetLocalBounds({{0, 0, 0}, size * 0.5f});
    auto material = std::make_shared<engine::Material>(name + "Look");
    material->SetColor(color);
    r->SetSharedMaterial(material);
    // A solid block keeps balls out of the hole it covers.
    if (solid) go->AddComponent<engine::BoxCollider>()->SetSize(size);
    // Being inactive also takes the collider out of play, so a solid box obstructs balls only
    // while it is shown.
    go->SetActive(false);
    return go;
}

/// The block, carrot and shark of a hole, placed on its surface.
void BuildHoleVisuals(Hole* hole) {
    HoleView* view = HoleView::Of(hole);
    // A hole without a view or a renderer gets no boxes, and its view's fields stay as they were.
    if (!view || !hole->holeRenderer) return;
    engine::Transform* t = hole->transform();
    // The renderer's world position is brought into the hole's space, because the boxes are
    // children of the hole and are placed locally.
    const Vector3 surface = t->InverseTransformPoint(hole->holeRenderer->transform()->position());
    Vector3 opening{0.2f, 0, 0.2f};
    // The opening is taken a little smaller than the trigger zone; a zone 0.46 wide gives 0.30,
    // and the block below adds 0.06 again to overlap the rim. Without a collider 0.2 by 0.2 is
    // used.
    if (auto* zone = hole->GetComponent<engine::BoxCollider>()) opening = {zone->size().x - 0.16f, 0, zone->size().z - 0.08f};
    const int id = hole->id;
    // The centre is raised by half the thickness of 0.05, so the block rests on the surface.
    view->block = HoleBox("Block", t, surface + Vector3(0, 0.025f, 0), {opening.x + 0.06f, 0.05f, opening.z + 0.06f},
                          Color(0.45f, 0.3f, 0.18f, 1), true);
    const Vector3 down(0, -0.25f, 0);
    // The id indexes the fixed position arrays, so a hole whose id lies outside them gets a block
    // but no carrot.
    if (id >= 0 && id < static_cast<int>(view->carrotEndPos.size())) {
        // The carrot is 0.26 high. Raised, its centre is 0.12 above the surface and it reaches up
        // to 0.25; lowered by 0.25, its top is level with the surface.
        const Vector3 end = surface + Vector3(0, 0.12f, 0);
        view->Carrot = HoleBox("Carrot", t, end + down, {0.07f, 0.26f, 0.07f}, Color(1, 0.5f, 0.05f, 1), true);
        view->carrotStartPos[static_cast<std::size_t>(id)] = end + down;
        view->carrotEndPos[static_cast<std::size_t>(id)] = end;
    }
    // The shark follows the carrot's scheme with a height of 0.16: raised it spans 0 to 0.16 above
    // the surface, lowered its top is 0.09 below it. It is not solid, so balls pass through it.
    if (id >= 0 && id < static_cast<int>(view->sharkEndPos.size())) {
        const Vector3 end = surface + Vector3(0, 0.08f, 0);
        view->Shark = HoleBox("Shark", t, end + down, {0.03f, 0.16f, 0.16f}, Color(0.45f, 0.5f, 0.58f, 1), false);
        view->sharkStartPos[static_cast<std::size_t>(id)] = end + down;
        view->sharkEndPos[static_cast<std::size_t>(id)] = end;
    }
}

}  // namespace

GameViewMagic* BuildGameViewMagic(GameView& view, MatchServices* services) {
    using screen::Label;
    using screen::Panel;
    using screen::Picture;
    RectTransform* canvas = RectTransform::Of(view.gameObject());
    auto* overlay = screen::Box("MagicOverlay", canvas, {1080, 1920}, {0, 0});
    // Under the header, the displays and the notices: the lane's effects do not hide the score.
    overlay->transform()->SetAsFirstSibling();
    auto* magic = overlay->gameObject()->AddComponent<GameViewMagic>();
    magic->Bind(view);
    magic->services = services;

    // The colour has alpha 0, so activating the panel alone darkens nothing until its alpha is
    // raised.
    magic->Eclipse = Hidden(Panel("Eclipse", overlay, {1080, 1920}, {0, 0}, Color(0.02f, 0.02f, 0.08f, 0)));
    // The order must match MagicView::Effect, which indexes this array.
    magic->Effects = {Hidden(Picture("Rain", overlay, {1080, 1300}, {0, -100}, "Magic/Rain")),
                      Hidden(Picture("Storm", overlay, {1080, 1300}, {0, -100}, "Magic/Storm")),
                      Hidden(Picture("Snow", overlay, {1080, 1300}, {0, -100}, "Magic/Snow")),
                      Hidden(Picture("PrimalSlam", overlay, {820, 820}, {0, 120}, "Magic/PrimalSlam"))};
    magic->CobraBlock = Hidden(Picture("CobraBlock", overlay, {560, 300}, {0, 120}, "BattleRoyale/CobraBlock"));
    magic->TigerScratch = Hidden(Picture("TigerScratch", overlay, {760, 560}, {0, 120}, "Magic/TigerScratch"));
    // The paw's place here and the end point below span the swipe, from the upper left to the
    // lower right; the end point is an empty box that only marks a position.
    magic->TigerPaw = Hidden(Picture("TigerPaw", overlay, {320, 320}, {-520, 260}, "Magic/TigerPaw"));
    magic->TigerSwipeEndPoint = screen::Box("TigerSwipeEnd", overlay, {10, 10}, {480, -120})->gameObject();
    // The two positions repeat the start and end defaults of the projectile in GameViewMagic;
    // change them together.
    magic->SlowandSteadyProjectileEffect = Hidden(Picture("Projectile", overlay, {170, 170}, {17, -1290}, "Magic/Projectile"));
    magic->SlowandSteadyExplosionEffect = Hidden(Picture("Explosion", overlay, {520, 520}, {17, -9}, "Magic/Explosion"));

    auto* fire = screen::Box("FireBalls", overlay, {1080, 1920}, {0, 0});
    magic->FireBallsParent = fire->gameObject();
    // Points 0 to 4 are the starts and 5 to 9 the ends. Points i and i + 5 share the same x (-320,
    // -160, 0, 160, 320), so each ball has an end straight below its start.
    for (int i = 0; i < 10; ++i) {
        const bool start = i < 5;
        const float x = -320.0f + 160.0f * static_cast<float>(i % 5);
        magic->FireBallPoints.emplace_back(
            screen::Box("FireBallPoint" + std::to_string(i), fire, {10, 10}, {x, start ? 1050.0f : -250.0f})->gameObject());
    }
    magic->FireBall = kFireBallTemplate;
    // Registers a recipe instead of an object: a ball is made without a parent when one is
    // instantiated by this key.
    engine::Templates::Register(kFireBallTemplate, [] {
        auto* image = Picture("FireBall", nullptr, {150, 150}, {0, 0}, "Magic/FireBall");
        image->SetRaycastTarget(false);
        return image->gameObject();
    });

    // Created after the effects, so as a later sibling it is drawn over them. The panel is
    // transparent and just groups the card and the name.
    engine::Image* panel = Panel("CasterPanel", overlay, {480, 640}, {0, -120}, Color(0, 0, 0, 0));
    panel->SetRaycastTarget(false);
    magic->CasterPanel = panel->gameObject();
    magic->CasterCard = Picture("Card", panel->rectTransform(), {380, 500}, {0, 50}, "Match/BlueCard0");
    magic->CasterCard->SetRaycastTarget(false);
    magic->CasterName = Label("Name", panel->rectTransform(), {480, 80}, {0, -260}, 48);
    magic->CasterName->SetRaycastTarget(false);
    panel->gameObject()->SetActive(false);
    // Both lists are indexed by magic id, so the cards must be added in order, 0 to 13 for each
    // kind.
    for (int id = 0; id < 14; ++id) {
        magic->SpecialCards.push_back(screen::PictureSprite("Match/BlueCard" + std::to_string(id), {380, 500}));
        magic->AttackCards.push_back(screen::PictureSprite("Match/RedCard" + std::to_string(id), {380, 500}));
    }

    for (Hole* h : view.Holes()) BuildHoleVisuals(h);
    return magic;
}

}  // namespace vq

namespace vq {

MagicRules* AddMatchMagics(GameController& controller, MatchServices* services) {
    auto* view = dynamic_cast<GameView*>(controller.GameView);
    // When the controller has no view, or one that is not a GameView, the cast gives null and the
    // rules run without a magic view.
    MagicRules* rules = AddMagicRules(controller, view ? BuildGameViewMagic(*view, services) : nullptr);
    // The thrown magics start about the ball's rest point: the carrot's two rows a little ahead of it, across
    // the lane's width (the points are given for a lane 2.25 wide; this one keeps them within its walls).
    const Vector3 s = controller.StartPos;
    // Only the height and depth come from StartPos; x is measured from the lane's centre line at
    // 0. Scaling by 0.8 brings the outermost points from 0.9 to 0.72.
    auto at = [s](float x, float ahead) { return Vector3(x * 0.8f, s.y, s.z + ahead); };
    rules->CarrotBoostPoints = {at(-0.6f, 0.27f), at(0.6f, 0.27f), at(-0.3f, 0), at(-0.9f, 0), at(0.3f, 0), at(0.9f, 0)};
    rules->ArcticBlastPoints = {at(-0.6f, 0.27f), at(0.6f, 0.27f)};
    return rules;
}

}  // namespace vq
