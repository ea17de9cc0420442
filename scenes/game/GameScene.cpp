#include "scenes/game/GameScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Mesh.h"
#include "engine/fx/MeshFilter.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "match/lane/Booster.h"
#include "match/lane/Detector.h"
#include "match/lane/Unblock.h"
#include "scenes/game/LaneView.h"

namespace vq::scenes {

using engine::GameObject;
using engine::Vector3;

namespace {

GameSceneObjects g_last;

std::shared_ptr<engine::Material> Mat(const std::string& name, engine::Color color) {
    auto m = std::make_shared<engine::Material>(name);
    m->SetColor(color);
    return m;
}

/// Theme colours of the lane: one per theme 0 to 6.
const engine::Color kThemeColors[7] = {{0.20f, 0.55f, 0.25f, 1}, {0.45f, 0.20f, 0.60f, 1}, {0.95f, 0.80f, 0.45f, 1},
                                       {0.85f, 0.92f, 1.00f, 1}, {0.80f, 0.25f, 0.20f, 1}, {0.70f, 0.45f, 0.25f, 1},
                                       {0.25f, 0.45f, 0.80f, 1}};

/// The table's first look, until the theme's materials arrive: background, road, back, walls.
const engine::Color kTableColors[4] = {{0.12f, 0.42f, 0.23f, 1}, {0.79f, 0.64f, 0.42f, 1}, {0.18f, 0.56f, 0.31f, 1},
                                       {0.48f, 0.31f, 0.16f, 1}};

engine::Quaternion RampRotation(const LaneLayout& l) { return engine::Quaternion::Euler(-l.rampAngle, 0, 0); }

/// How far along the ramp the lip beyond a row of holes reaches.
constexpr float kLipLength = 0.22f;

/// Adds the box collider of a lane piece to the mesh that shows it (the lane's objects sit in the scene root's
/// space).
void Show(engine::Mesh& look, GameObject* piece) {
    auto* box = piece->GetComponent<engine::BoxCollider>();
    look.AddBox(piece->transform()->position() + piece->transform()->rotation() * box->center(),
                piece->transform()->rotation(), box->size());
}

/// A renderer of the table: its mesh and a material of its own colour until the theme's arrive.
engine::MeshRenderer* TableRenderer(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                                    engine::Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    if (mesh) {
        const Vector3 lo = mesh->min(), hi = mesh->max();
        r->SetLocalBounds({(lo + hi) * 0.5f, (hi - lo) * 0.5f});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    }
    r->SetSharedMaterial(Mat(name + "Look", color));
    return r;
}

GameObject* Box(const std::string& name, engine::Transform* parent, Vector3 position, engine::Quaternion rotation,
                Vector3 size, bool trigger, const std::string& tag = "Untagged") {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(rotation);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

/// A box lying on the ramp: across [x0, x1], along the ramp [s0, s1], its top `drop` below the ramp plane.
GameObject* RampBox(const LaneLayout& l, const std::string& name, engine::Transform* parent, float x0, float x1, float s0,
                    float s1, float drop, engine::Mesh& look) {
    const float thickness = 0.1f;
    const float foot = l.RampFoot();
    const Vector3 centre = l.SurfacePoint((x0 + x1) / 2, foot + (s0 + s1) / 2, -drop - thickness / 2);
    GameObject* go = Box(name, parent, centre, RampRotation(l), {x1 - x0, thickness, s1 - s0}, false);
    go->GetComponent<engine::BoxCollider>()->SetMaterial({l.surfaceFriction, l.surfaceBounciness});
    Show(look, go);
    return go;
}

/// A slope on the ramp across [x0, x1] rising from `lowDrop` below the ramp plane at s1 to `highDrop` at s0:
/// a ball rolling back down the ramp climbs it instead of stopping against a step deeper than its radius.
void RampLip(const LaneLayout& l, const std::string& name, engine::Transform* parent, float x0, float x1, float s0,
             float s1, float highDrop, float lowDrop, engine::Mesh& look) {
    const float thickness = 0.1f;
    const float foot = l.RampFoot();
    const float rise = lowDrop - highDrop, run = s1 - s0;
    const float tilt = std::atan2(rise, run) * 180.0f / 3.14159265358979f;
    const engine::Quaternion rotation = engine::Quaternion::Euler(-l.rampAngle + tilt, 0, 0);
    const Vector3 topMiddle = l.SurfacePoint((x0 + x1) / 2, foot + (s0 + s1) / 2, -(highDrop + lowDrop) / 2);
    const Vector3 centre = topMiddle - rotation * Vector3(0, thickness / 2, 0);
    GameObject* go = Box(name, parent, centre, rotation, {x1 - x0, thickness, std::sqrt(rise * rise + run * run)}, false);
    go->GetComponent<engine::BoxCollider>()->SetMaterial({l.surfaceFriction, l.surfaceBounciness});
    Show(look, go);
}

/// The lane's surface: one box for the run-up, and the ramp in bands along it. A band holding hole openings is
/// made of the pieces between them; the bands between openings span the whole width. Each band lies a little
/// below the one before it, so a ball rolling up meets a step down and never an edge; beside the openings, the
/// deep step beyond a row of holes is eased by a lip a ball rolling back can climb.
/// Every piece is added to `look`. Returns how far below the ramp plane each hole's row lies, by hole id.
std::vector<float> BuildSurface(const LaneLayout& l, engine::Transform* parent, engine::Mesh& look) {
    const float thickness = 0.1f;
    const float runUp = l.rampStart - l.runUpFrom;
    GameObject* flat = Box("RunUp", parent, {0, -thickness / 2, l.runUpFrom + runUp / 2}, engine::Quaternion::identity(),
                           {2 * l.halfWidth, thickness, runUp}, false);
    flat->GetComponent<engine::BoxCollider>()->SetMaterial({l.surfaceFriction, l.surfaceBounciness});
    Show(look, flat);
    // The curve: flat pieces along its chords, each turned to its middle angle.
    const float theta = l.rampAngle * 3.14159265358979f / 180.0f;
    for (int i = 0; i < l.curveSegments; ++i) {
        const float a0 = theta * static_cast<float>(i) / static_cast<float>(l.curveSegments);
        const float a1 = theta * static_cast<float>(i + 1) / static_cast<float>(l.curveSegments);
        const Vector3 p0 = l.ProfilePoint(runUp + l.curveRadius * a0);
        const Vector3 p1 = l.ProfilePoint(runUp + l.curveRadius * a1);
        const float mid = (a0 + a1) / 2;
        const Vector3 n{0, std::cos(mid), -std::sin(mid)};
        const Vector3 centre{0, (p0.y + p1.y) / 2 - n.y * thickness / 2, (p0.z + p1.z) / 2 - n.z * thickness / 2};
        const float chord = std::sqrt((p1.y - p0.y) * (p1.y - p0.y) + (p1.z - p0.z) * (p1.z - p0.z));
        GameObject* piece = Box("Curve" + std::to_string(i), parent, centre,
                                engine::Quaternion::Euler(-mid * 180.0f / 3.14159265358979f, 0, 0),
                                {2 * l.halfWidth, thickness, chord}, false);
        piece->GetComponent<engine::BoxCollider>()->SetMaterial({l.surfaceFriction, l.surfaceBounciness});
        Show(look, piece);
    }

    // Intervals along the ramp that hold openings: the holes' rows and the gutter, merged where they overlap.
    struct Row {
        float s0, s1;
        std::vector<std::pair<float, float>> gaps;  // across
        std::vector<int> holes;
    };
    std::vector<Row> rows;
    for (const auto& h : l.holes)
        rows.push_back({h.s - h.length / 2, h.s + h.length / 2, {{h.x - h.width / 2, h.x + h.width / 2}}, {h.id}});
    rows.push_back({l.topGutter.from, l.topGutter.to, {{-l.halfWidth, l.halfWidth}}, {}});
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.s0 < b.s0; });
    std::vector<Row> merged;
    for (const Row& r : rows) {
        if (!merged.empty() && r.s0 < merged.back().s1 - 1e-4f) {
            Row& m = merged.back();
            m.s1 = std::max(m.s1, r.s1);
            m.gaps.insert(m.gaps.end(), r.gaps.begin(), r.gaps.end());
            m.holes.insert(m.holes.end(), r.holes.begin(), r.holes.end());
        } else {
            merged.push_back(r);
        }
    }
    std::vector<float> holeDrops(l.holes.size(), 0.0f);
    int band = 0;
    float s = 0;
    float depth = 0;
    auto drop = [&] { return depth; };
    for (const Row& r : merged) {
        if (r.s0 > s + 1e-4f) {
            RampBox(l, "RampBand" + std::to_string(band), parent, -l.halfWidth, l.halfWidth, s, r.s0, drop(), look);
            ++band;
            depth += l.bandStep;
        }
        for (int id : r.holes) holeDrops[static_cast<std::size_t>(id)] = depth;
        auto gaps = r.gaps;
        std::sort(gaps.begin(), gaps.end());
        float x = -l.halfWidth;
        int piece = 0;
        for (auto [g0, g1] : gaps) {
            if (g0 > x + 1e-4f)
                RampBox(l, "RampRow" + std::to_string(band) + "_" + std::to_string(piece++), parent, x, g0, r.s0, r.s1, drop(), look);
            x = std::max(x, g1);
        }
        if (x < l.halfWidth - 1e-4f)
            RampBox(l, "RampRow" + std::to_string(band) + "_" + std::to_string(piece), parent, x, l.halfWidth, r.s0, r.s1, drop(), look);
        const float rowDrop = depth;
        ++band;
        depth += r.holes.empty() ? l.bandStep : l.holeStep;
        if (!r.holes.empty()) {
            // Lips beside the openings of this row and of any row they reach into.
            const float lipEnd = std::min(r.s1 + kLipLength, l.rampLength);
            std::vector<std::pair<float, float>> keepClear;
            for (const Row& o : merged)
                if (o.s1 > r.s0 && o.s0 < lipEnd && !o.holes.empty()) keepClear.insert(keepClear.end(), o.gaps.begin(), o.gaps.end());
            std::sort(keepClear.begin(), keepClear.end());
            float lx = -l.halfWidth;
            int lip = 0;
            auto addLip = [&](float x0, float x1) {
                if (x1 > x0 + 1e-4f)
                    RampLip(l, "RampLip" + std::to_string(band) + "_" + std::to_string(lip++), parent, x0, x1, r.s1, lipEnd,
                            rowDrop, depth, look);
            };
            for (auto [g0, g1] : keepClear) {
                addLip(lx, g0);
                lx = std::max(lx, g1);
            }
            addLip(lx, l.halfWidth);
        }
        s = r.s1;
    }
    if (s < l.rampLength - 1e-4f) RampBox(l, "RampBand" + std::to_string(band), parent, -l.halfWidth, l.halfWidth, s, l.rampLength, drop(), look);
    return holeDrops;
}

/// Side walls along the run-up and the ramp (added to `look`), and the back wall closing the ramp's top
/// (returned).
GameObject* BuildWalls(const LaneLayout& l, engine::Transform* parent, engine::Mesh& look) {
    const float t = 0.1f;
    for (int side : {-1, 1}) {
        const float x = side * (l.halfWidth + t / 2);
        const std::string name = side < 0 ? "Left" : "Right";
        const float curveEnd = l.ProfilePoint(l.RampFoot()).z;
        GameObject* runUp = Box(name + "RunUpWall", parent, {x, l.wallHeight / 2, (l.runUpFrom + curveEnd) / 2},
                                engine::Quaternion::identity(), {t, l.wallHeight + 0.3f, curveEnd - l.runUpFrom}, false);
        runUp->GetComponent<engine::BoxCollider>()->SetMaterial({0.2f, 0.3f});
        Show(look, runUp);
        // Deep enough to keep a ball that drops into a hole beside it inside the lane.
        const float below = 0.8f;
        GameObject* ramp = Box(name + "RampWall", parent, l.SurfacePoint(x, l.RampFoot() + l.rampLength / 2, (l.wallHeight - below) / 2),
                               RampRotation(l), {t, l.wallHeight + below, l.rampLength + 0.2f}, false);
        ramp->GetComponent<engine::BoxCollider>()->SetMaterial({0.2f, 0.3f});
        Show(look, ramp);
    }
    GameObject* back = Box("BackWall", parent, l.SurfacePoint(0, l.ProfileLength() + t / 2, l.wallHeight),
                           RampRotation(l), {2 * l.halfWidth + 2 * t, 2 * l.wallHeight + 0.3f, t}, false);
    back->GetComponent<engine::BoxCollider>()->SetMaterial({0.2f, 0.2f});
    return back;
}

/// What lies around the table: a floor under it and a backdrop behind the ramp's top.
std::shared_ptr<engine::Mesh> BackgroundMesh(const LaneLayout& l) {
    auto mesh = std::make_shared<engine::Mesh>("Background");
    const Vector3 top = l.ProfilePoint(l.ProfileLength());
    const float depth = top.z - l.runUpFrom + 8;
    mesh->AddBox({0, -0.9f, l.runUpFrom - 2 + depth / 2}, engine::Quaternion::identity(), {14, 0.1f, depth});
    mesh->AddBox({0, top.y, top.z + 2.5f}, engine::Quaternion::identity(), {14, 12, 0.1f});
    return mesh;
}

/// A point label of a hole: the number in white, over the opening, turned to face the camera.
GameObject* PointLabel(const LaneLayout& l, const std::string& name, engine::Transform* parent, Vector3 at,
                       const std::string& text, bool active) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    go->transform()->SetRotation(engine::Quaternion::Euler(l.cameraPitch, 0, 0));
    go->transform()->SetLocalScale({0.0024f, 0.0024f, 0.0024f});
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(38);
    label->SetFontStyle(engine::Text::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::white());
    go->SetActive(active);
    return go;
}

vq::Hole* BuildHole(const LaneLayout& l, const LaneLayout::Hole& h, float rowDrop, engine::Transform* parent,
                    const std::vector<std::shared_ptr<engine::Material>>& materials) {
    // The catching zone lies just under the opening, below the lower surface beyond it, so a ball that flies over
    // the opening never touches it; it is a little larger than the opening, so a ball that falls in while rolling
    // still lands in it.
    const float depth = 0.1f;
    const float below = rowDrop + l.holeStep + 0.02f + depth / 2;
    const float margin = 0.08f;
    const Vector3 centre = l.SurfacePoint(h.x, l.RampFoot() + h.s, -below);
    GameObject* go = Box("Hole" + std::to_string(h.id), parent, centre, RampRotation(l),
                         {h.width + 2 * margin, depth, h.length + margin}, true);
    auto* hole = go->AddComponent<vq::Hole>();
    // The coloured surface fills the opening just under the ramp; a caught ball sinks through it.
    GameObject* surface = GameObject::Create("Surface", go->transform());
    surface->transform()->SetPosition(l.SurfacePoint(h.x, l.RampFoot() + h.s, -rowDrop - 0.012f));
    surface->transform()->SetRotation(RampRotation(l));
    hole->holeRenderer = surface->AddComponent<engine::MeshRenderer>();
    hole->holeRenderer->SetLocalBounds({{0, 0, 0}, {h.width / 2, 0.005f, h.length / 2}});
    hole->id = h.id;
    hole->points = h.points;
    hole->SoundId = h.sound;
    hole->holeMaterials = materials;
    hole->ResetColor();
    // A floor under the zone keeps a caught ball from falling off the world before its run ends.
    Box("HoleFloor" + std::to_string(h.id), go->transform(), l.SurfacePoint(h.x, l.RampFoot() + h.s, -below - depth / 2 - 0.04f),
        RampRotation(l), {h.width + 2 * margin, 0.05f, h.length + margin}, false);
    // The point labels: the hole's own points, and the ones a green tube (100) and the gorilla's slam (10) give.
    const Vector3 label = l.SurfacePoint(h.x, l.RampFoot() + h.s - 0.3f * h.length, 0.02f);
    PointLabel(l, "NormalScoreView", go->transform(), label, std::to_string(h.points), true);
    PointLabel(l, "SpecialScoreView", go->transform(), label, "100", false);
    PointLabel(l, "TenScoreView", go->transform(), label, "10", false);
    return hole;
}

Detector* Zone(const std::string& name, const char* tag, engine::Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    return go->AddComponent<Detector>();
}

GameObject* MakeBall(const std::string& name, const LaneLayout& l, engine::Color color) {
    GameObject* go = GameObject::Create(name);
    go->tag = "Ball";
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(l.ball.radius);
    sphere->SetMaterial({l.ball.friction, l.ball.bounciness});
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(l.ball.mass);
    rb->SetDrag(l.ball.drag);
    rb->SetAngularDrag(l.ball.angularDrag);
    // Discrete: the computer opponent's aim table is measured with it, and the lane's thick walls keep a ball
    // inside at the speeds it is thrown.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
    rb->SetIsKinematic(true);
    auto* ball = go->AddComponent<vq::Ball>();
    ball->BallRigBod = rb;
    for (int t = 0; t < 7; ++t) ball->Materials.push_back(Mat(name + "Theme" + std::to_string(t), color));
    auto* look = go->AddComponent<engine::MeshRenderer>();
    look->SetLocalBounds({{0, 0, 0}, {l.ball.radius, l.ball.radius, l.ball.radius}});
    look->SetSharedMaterial(ball->Materials.front());
    ball->Renderer = look;
    // The trail while the ball rolls.
    GameObject* effects = GameObject::Create("Effects", go->transform());
    auto* trail = effects->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.35f);
    trail->SetWidth(1.4f * l.ball.radius);
    trail->SetSharedMaterial(Mat(name + "Trail", {color.r, color.g, color.b, 0.6f}));
    effects->SetActive(false);
    ball->Effects = effects;
    return go;
}

}  // namespace

void RegisterBallTemplates(const LaneLayout& layout) {
    auto l = std::make_shared<LaneLayout>(layout);
    engine::Templates::Register(RegularBallTemplate, [l] { return MakeBall(RegularBallTemplate, *l, {1, 1, 1, 1}); });
    for (int i = 0; i < PremiumBallCount; ++i) {
        const std::string key = "PremiumBall" + std::to_string(FirstPremiumBallId + i);
        engine::Templates::Register(key, [l, key] { return MakeBall(key, *l, {1, 0.84f, 0, 1}); });
    }
    engine::Templates::Register(ViperBallTemplate, [l] { return MakeBall(ViperBallTemplate, *l, {0.2f, 0.8f, 0.2f, 1}); });
    engine::Templates::Register(MirageBallTemplate, [l] { return MakeBall(MirageBallTemplate, *l, {0.6f, 0.9f, 1, 1}); });
}

GameSceneObjects BuildGameScene(const GameSceneSetup& setup, const LaneLayout& l) {
    GameSceneObjects out;
    GameObject* root = GameObject::Create("GameScene");
    engine::Transform* lane = GameObject::Create("Lane", root->transform())->transform();
    auto road = std::make_shared<engine::Mesh>("Road");
    auto walls = std::make_shared<engine::Mesh>("Walls");
    const std::vector<float> rowDrops = BuildSurface(l, lane, *road);
    out.holeDrops = rowDrops;
    GameObject* back = BuildWalls(l, lane, *walls);
    auto* backLook = back->AddComponent<engine::MeshRenderer>();
    backLook->SetSharedMaterial(Mat("BackLook", kTableColors[2]));
    out.tableRenderers = {TableRenderer("Background", lane, BackgroundMesh(l), kTableColors[0]),
                          TableRenderer("Road", lane, road, kTableColors[1]), backLook,
                          TableRenderer("Walls", lane, walls, kTableColors[3])};

    std::vector<std::shared_ptr<engine::Material>> holeMaterials = {Mat("HoleBlue", {0.1f, 0.35f, 0.95f, 1}),
                                                                    Mat("HoleRed", {0.95f, 0.15f, 0.15f, 1})};
    for (int t = 0; t < 7; ++t) holeMaterials.push_back(Mat("HoleNeutral" + std::to_string(t), kThemeColors[t]));
    engine::Transform* holes = GameObject::Create("Holes", root->transform())->transform();
    for (const auto& h : l.holes) out.holes.push_back(BuildHole(l, h, rowDrops[static_cast<std::size_t>(h.id)], holes, holeMaterials));

    // The miss zone: the gutter across the ramp's top and a floor under the whole lane.
    out.missZone = Zone("MissZone", Detector::MissTag, root->transform());
    {
        const Vector3 a = l.SurfacePoint(0, l.RampFoot() + l.topGutter.from);
        const Vector3 b = l.SurfacePoint(0, l.RampFoot() + l.topGutter.to);
        auto* gutter = out.missZone->gameObject()->AddComponent<engine::BoxCollider>();
        gutter->SetIsTrigger(true);
        const float height = 0.5f;
        gutter->SetSize({2 * l.halfWidth, height, b.z - a.z + 0.4f});
        gutter->SetCenter({0, a.y - 3 * l.ball.radius - height / 2, (a.z + b.z) / 2 + 0.2f});
        auto* floor = out.missZone->gameObject()->AddComponent<engine::BoxCollider>();
        floor->SetIsTrigger(true);
        // It reaches well back from the run-up: a ball rolling down the whole ramp leaves the run-up's end fast.
        const float length = l.ProfileLength() + 10;
        floor->SetSize({2 * l.halfWidth + 6, 0.5f, length});
        floor->SetCenter({0, -1.5f, l.runUpFrom - 6 + length / 2});
    }
    out.cleaner = Zone("Cleaner", Detector::CleanerTag, root->transform());
    {
        auto* box = out.cleaner->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2 * l.halfWidth, 0.4f, l.cleaner.to - l.cleaner.from});
        box->SetCenter({0, 0.2f, (l.cleaner.from + l.cleaner.to) / 2});
    }
    {
        const float mid = l.RampFoot() + (l.fiveWay.from + l.fiveWay.to) / 2;
        GameObject* go = Box("FiveWayDetector", root->transform(), l.SurfacePoint(0, mid, 0.15f), RampRotation(l),
                             {2 * l.halfWidth, 0.3f, l.fiveWay.to - l.fiveWay.from}, true, Detector::FiveWayTag);
        out.fiveWay = go->AddComponent<Detector>();
    }
    for (std::size_t i = 0; i < l.boosters.size(); ++i) {
        const auto& b = l.boosters[i];
        GameObject* go = Box("Booster" + std::to_string(i), root->transform(), l.SurfacePoint(0, l.RampFoot() + b.s, 0.15f),
                             RampRotation(l), {2 * l.halfWidth, 0.3f, b.length}, true);
        auto* booster = go->AddComponent<Booster>();
        booster->ForwardForce = b.forward;
        booster->HorizontalForce = b.horizontal;
        booster->VerticalForce = b.vertical;
    }
    for (std::size_t i = 0; i < l.unblocks.size(); ++i) {
        const auto& u = l.unblocks[i];
        GameObject* go = Box("Unblock" + std::to_string(i), root->transform(), u.position, RampRotation(l), u.size, false);
        go->AddComponent<vq::Unblock>()->x = u.x;
    }

    GameObject* cam = GameObject::Create("Main Camera", root->transform());
    cam->tag = "MainCamera";
    cam->transform()->SetPosition(l.camera);
    cam->transform()->SetRotation(engine::Quaternion::Euler(l.cameraPitch, 0, 0));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetFieldOfView(l.cameraFieldOfView);
    camera->SetBackgroundColor(kTableColors[0]);

    if (setup.makeView)
        out.view = setup.makeView(root, {out.holes, out.tableRenderers});
    else {
        auto* view = GameObject::Create("GameView", root->transform())->AddComponent<LaneView>();
        view->holes = out.holes;
        out.view = view;
    }

    GameObject* controllerObject = GameObject::Create("GameController", root->transform());
    auto* c = controllerObject->AddComponent<GameController>();
    c->Ball = RegularBallTemplate;
    c->PremiumBalls.clear();
    for (int i = 0; i < PremiumBallCount; ++i) c->PremiumBalls.push_back("PremiumBall" + std::to_string(FirstPremiumBallId + i));
    c->PremiumBalls.push_back(ViperBallTemplate);
    c->PremiumBalls.push_back(MirageBallTemplate);
    c->StartPos = l.startPos;
    c->MissBall = out.missZone;
    c->Cleaner = out.cleaner;
    c->FiveWayDetector = out.fiveWay;
    c->GameView = out.view;
    c->Camera = cam;
    c->ForwardForce = l.forwardForce;
    c->HorizontalForce = l.horizontalForce;
    c->VerticalForce = l.verticalForce;
    c->hub = setup.hub;
    c->services = setup.services;
    // Where the magics' falling balls start: over each hole (point i over hole i), then over the ramp between.
    for (int i = 0; i < 10; ++i) {
        GameObject* p = GameObject::Create("FallingBallsPoint" + std::to_string(i), root->transform());
        const auto hole = std::find_if(l.holes.begin(), l.holes.end(), [i](const LaneLayout::Hole& h) { return h.id == i; });
        const float x = hole != l.holes.end() ? hole->x : (i == 7 ? -0.4f : i == 8 ? 0.4f : 0.0f);
        const float s = hole != l.holes.end() ? hole->s : (i == 9 ? 0.5f : 0.6f) * l.rampLength;
        p->transform()->SetPosition(l.SurfacePoint(x, l.RampFoot() + s, 0.5f));
        c->FallingBallsMagicStartPoints.emplace_back(p);
    }
    out.controller = c;
    if (setup.configure) setup.configure(*c);
    g_last = out;
    return out;
}

void RegisterGameScene(GameSceneSetup setup) {
    auto shared = std::make_shared<GameSceneSetup>(std::move(setup));
    auto layout = std::make_shared<LaneLayout>(shared->layout ? *shared->layout : LaneLayout::Load());
    RegisterBallTemplates(*layout);
    engine::SceneManager::RegisterScene(GameSceneName, [shared, layout] { BuildGameScene(*shared, *layout); });
}

const GameSceneObjects& LastGameScene() { return g_last; }

}  // namespace vq::scenes
