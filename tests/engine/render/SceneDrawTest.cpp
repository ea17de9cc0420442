#include <cmath>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Light.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshFilter.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

/// A scene with a main camera at the origin looking along +z over a dark grey background.
class SceneTest : public RenderTest {
protected:
    SceneTest() {
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->SetFieldOfView(60);
        camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f));
    }
    MeshRenderer* Solid(const char* name, Vector3 at, Color color) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>();
        m->SetColor(color);
        r->SetSharedMaterial(m);
        return r;
    }
    Vector2 ScreenOf(Vector3 world) const {
        Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// The reddest pixel's red share of a screen region.
    static int Red(Color32 c) { return c.r - std::max(c.g, c.b); }

    Camera* camera;
};

}  // namespace

TEST_F(SceneTest, ShapesFollowTheirCollidersAndTheNearerWins) {
    const Color32 background{51, 51, 51};
    EXPECT_TRUE(Near(Shoot().AtScreen({540, 960}), background));

    // A box of its bounds (no collider), in its material's colour, lit.
    auto* box = Solid("Box", {-1.5f, 0, 6}, Color::red());
    box->SetLocalBounds({{0, 0, 0}, {0.5f, 0.5f, 0.5f}});
    auto shot = Shoot();
    EXPECT_GT(Red(shot.AtScreen(ScreenOf({-1.5f, 0, 6}))), 80);
    EXPECT_TRUE(Near(shot.AtScreen(ScreenOf({0, 0, 6})), background));
    // A box collider's size wins over the bounds.
    box->gameObject()->AddComponent<BoxCollider>()->SetSize({2, 0.2f, 0.2f});
    shot = Shoot();
    EXPECT_GT(Red(shot.AtScreen(ScreenOf({-0.7f, 0, 6}))), 80);
    EXPECT_TRUE(Near(shot.AtScreen(ScreenOf({-1.5f, 0.4f, 6})), background));

    // A sphere collider draws a round ball: its bounding square's corner stays background.
    auto* ball = Solid("Ball", {1.5f, 0, 6}, Color(0.9f, 0.9f, 0.9f));
    ball->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.8f);
    shot = Shoot();
    EXPECT_GT(shot.AtScreen(ScreenOf({1.5f, 0, 6})).g, 150);
    EXPECT_TRUE(Near(shot.AtScreen(ScreenOf({1.5f + 0.75f, 0.75f, 6})), background));
    // Lit from above by the default light: its top is brighter than its bottom.
    EXPECT_GT(shot.AtScreen(ScreenOf({1.5f, 0.6f, 6})).g, shot.AtScreen(ScreenOf({1.5f, -0.6f, 6})).g + 30);

    // A mesh collider's triangles are drawn as they are: a blue triangle in the middle.
    auto* tri = Solid("Tri", {0, 0, 8}, Color::blue());
    tri->gameObject()->AddComponent<MeshCollider>()->SetTriangles({{-1, -2, 0}, {1, -2, 0}, {0, -1, 0}}, {0, 1, 2});
    shot = Shoot();
    Color32 mid = shot.AtScreen(ScreenOf({0, -1.7f, 8}));
    EXPECT_GT(mid.b, mid.r + 60);
    EXPECT_TRUE(Near(shot.AtScreen(ScreenOf({0.9f, -1.1f, 8})), background));

    // A nearer wall hides them all, whatever the creation order; behind the camera it hides nothing.
    auto* wall = Solid("Wall", {0, 0, 3}, Color::green());
    wall->SetLocalBounds({{0, 0, 0}, {5, 5, 0.1f}});
    shot = Shoot();
    EXPECT_GT(shot.AtScreen(ScreenOf({-1.5f, 0, 6})).g, 100);
    EXPECT_LT(Red(shot.AtScreen(ScreenOf({-1.5f, 0, 6}))), 10);
    wall->transform()->SetPosition({0, 0, -3});
    EXPECT_GT(Red(Shoot().AtScreen(ScreenOf({-1.5f, 0, 6}))), 80);
    // Seen from above at a slant a box shows its top and its front, lit differently; from inside a closed box
    // nothing of it is seen (its faces turn away), while a flat one is seen from both sides.
    {
        auto* crate = Solid("Crate", {0, 0, 20}, Color(0.8f, 0.8f, 0.8f));
        crate->SetLocalBounds({{0, 0, 0}, {1, 1, 1}});
        camera->transform()->SetPosition({0, 6, 12});
        camera->transform()->SetEulerAngles({35, 0, 0});
        shot = Shoot();
        Color32 top = shot.AtScreen(ScreenOf({0, 1, 20})), front = shot.AtScreen(ScreenOf({0, 0, 19}));
        EXPECT_GT(top.r, 60);
        EXPECT_GT(front.r, 60);
        EXPECT_NE(top.r, front.r);
        camera->transform()->SetPosition({0, 0, 20});
        EXPECT_TRUE(Near(Shoot().AtScreen({540, 960}), background));
        crate->SetLocalBounds({{0, 0, 0}, {1, 1, 0}});
        camera->transform()->SetPosition({0, 0, 22});
        camera->transform()->SetEulerAngles({0, 180, 0});
        EXPECT_GT(Shoot().AtScreen({540, 960}).r, 60);
        Object::Destroy(crate->gameObject());
        camera->transform()->SetPosition({0, 0, 0});
        camera->transform()->SetEulerAngles({0, 0, 0});
        eng.Step(0);
    }
    // One that cuts through the camera's plane is clipped, not lost: its part ahead still shows.
    wall->transform()->SetPosition({0, -1, 0});
    wall->SetLocalBounds({{0, 0, 0}, {5, 0.1f, 4}});
    EXPECT_GT(Shoot().AtScreen(ScreenOf({0, -0.95f, 3})).g, 60);
}

TEST_F(SceneTest, AMeshFilterGivesTheShapeAndItsBackFacesAreLeftOut) {
    const Color32 background{51, 51, 51};
    // Two boxes in one mesh on an object whose collider is a small box elsewhere: the mesh is drawn.
    auto* lane = Solid("Lane", {0, 0, 0}, Color::red());
    lane->gameObject()->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    auto mesh = std::make_shared<Mesh>("Lane");
    mesh->AddBox({-1.5f, 0, 6}, Quaternion::Euler(0, 30, 0), {1, 1, 1});
    mesh->AddBox({1.5f, 0, 6}, Quaternion::identity(), {1, 1, 1});
    lane->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto shot = Shoot();
    EXPECT_GT(Red(shot.AtScreen(ScreenOf({-1.5f, 0, 5.4f}))), 80);
    EXPECT_GT(Red(shot.AtScreen(ScreenOf({1.5f, 0, 5.5f}))), 80);
    EXPECT_TRUE(Near(shot.AtScreen(ScreenOf({0, 0, 6})), background)) << "the collider is not drawn";
    // The mesh moves with its object.
    lane->transform()->SetPosition({0, 1.2f, 0});
    EXPECT_GT(Red(Shoot().AtScreen(ScreenOf({1.5f, 1.2f, 5.5f}))), 80);

    // A single triangle shows its front only.
    auto* sheet = Solid("Sheet", {0, -2, 8}, Color::blue());
    auto tri = std::make_shared<Mesh>();
    ASSERT_TRUE(tri->SetTriangles({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}}, {0, 1, 2}));
    sheet->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(tri);
    const Vector3 middle{0, -2.2f, 8};
    const bool frontSeen = Vector3::Dot(Vector3::Cross(Vector3(1, 2, 0), Vector3(2, 0, 0)), Vector3(0, 0, -1)) > 0;
    Color32 seen = Shoot().AtScreen(ScreenOf(middle));
    ASSERT_TRUE(tri->SetTriangles({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 1, 2}));
    Color32 turned = Shoot().AtScreen(ScreenOf(middle));
    EXPECT_GT((frontSeen ? seen : turned).b, 100);
    EXPECT_TRUE(Near(frontSeen ? turned : seen, background));

    // Bad triangles are refused and the mesh keeps what it had.
    log.Clear();
    EXPECT_FALSE(tri->SetTriangles({{0, 0, 0}}, {0, 1, 2}));
    EXPECT_FALSE(tri->SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1}));
    EXPECT_FALSE(tri->SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, std::nanf(""), 0}}, {0, 1, 2}));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
    EXPECT_EQ(tri->triangleCount(), 1);
    EXPECT_EQ(mesh->min(), Vector3(-1.5f - 0.6830127f, -0.5f, 6 - 0.6830127f));
    EXPECT_EQ(mesh->max(), Vector3(2, 0.5f, 6.6830127f));
}

TEST_F(SceneTest, BallsFadeWithDepthAndLightsColourTheScene) {
    auto* nearBall = Solid("Near", {-0.8f, 0, 4}, Color(0.9f, 0.2f, 0.2f));
    nearBall->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* farBall = Solid("Far", {0.8f * 4, 0, 16}, Color(0.9f, 0.2f, 0.2f));
    farBall->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto shot = Shoot();
    // Same colour and the same place on screen relative to their size: the far one is darker (faded
    // towards the background) and smaller.
    Color32 n = shot.AtScreen(ScreenOf({-0.8f, 0, 4})), f = shot.AtScreen(ScreenOf({3.2f, 0, 16}));
    EXPECT_GT(n.r, f.r + 30);
    EXPECT_GT(Red(shot.AtScreen(ScreenOf({-0.8f + 0.25f, 0, 4}))), 40);
    EXPECT_LT(Red(shot.AtScreen(ScreenOf({3.2f + 0.28f, 0, 16}))), Red(f));

    // A directional light pointing straight ahead (away from the camera) lights the ball's middle; its
    // colour tints the scene.
    auto* lightObject = GameObject::Create("Sun");
    auto* light = lightObject->AddComponent<Light>();
    light->SetType(Light::Type::Directional);
    light->SetColor(Color(0.2f, 1, 0.2f));
    shot = Shoot();
    Color32 tinted = shot.AtScreen(ScreenOf({-0.8f, 0, 4}));
    EXPECT_LT(tinted.r, n.r);
}

TEST_F(SceneTest, TrailsAndParticlesAreDrawnWithoutTouchingTheGameRandom) {
    auto* mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->SetWidth(0.3f);
    trail->SetTime(10);
    for (int i = 0; i <= 10; ++i) {
        mover->transform()->SetPosition({-2 + 0.4f * i, -1, 6});
        eng.Step(1.0f / 60);
    }
    auto shot = Shoot();
    Color32 onTrail = shot.AtScreen(ScreenOf({0, -1, 6}));
    EXPECT_GT(onTrail.r, 120);  // white, blended over the background
    EXPECT_LT(shot.AtScreen(ScreenOf({0, -0.5f, 6})).r, 60);

    // A playing system puts dots around itself; a stopped and cleared one has none.
    auto* fx = GameObject::Create("Sparks");
    fx->transform()->SetPosition({0, 1, 5});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main().startColor = Color::green();
    ps->main().startLifetime = 1;
    Random::InitState(7);
    float expected = Random::value();
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) {
        eng.Step(1.0f / 60);
        frame->Draw();
    }
    EXPECT_GT(frame->scene().particles().dotCount(), 5u);
    EXPECT_GT(frame->scene().stats().dots, 5);
    EXPECT_EQ(Random::value(), expected);  // the dots draw from their own source
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    eng.Step(1.0f / 60);
    frame->Draw();
    EXPECT_EQ(frame->scene().particles().dotCount(), 0u);

    // A plain stop lets the dots fade out over their lifetime.
    ps->Play();
    for (int i = 0; i < 10; ++i) {
        eng.Step(1.0f / 60);
        frame->Draw();
    }
    ps->Stop();
    eng.Step(1.0f / 60);
    frame->Draw();
    EXPECT_GT(frame->scene().particles().dotCount(), 0u);
    for (int i = 0; i < 90; ++i) {
        eng.Step(1.0f / 60);
        frame->Draw();
    }
    EXPECT_EQ(frame->scene().particles().dotCount(), 0u);
}

TEST_F(SceneTest, AnEffectOnAScreenCanvasIsConfettiOnceAndNeverSceneDots) {
    auto* burst = Box("Confetti", root, {10, 10})->gameObject()->AddComponent<ParticleSystem>();
    burst->main().loop = false;
    auto* ambient = Box("Sparkle", root, {10, 10}, {0, -400})->gameObject()->AddComponent<ParticleSystem>();
    for (int i = 0; i < 10; ++i) {
        eng.Step(1.0f / 60);
        frame->Draw();
    }
    ASSERT_TRUE(burst->isPlaying() && ambient->isPlaying());
    EXPECT_EQ(frame->scene().particles().dotCount(), 0u);
    EXPECT_GT(frame->ui().confetti().PiecesOf(*burst).size(), 0u);
    EXPECT_TRUE(frame->ui().confetti().PiecesOf(*ambient).empty()) << "a looping effect is not drawn";
}

TEST_F(SceneTest, WorldCanvasesFollowTheCameraAndScreenCanvasesStayOnTop) {
    // A world-space panel two units wide, six units ahead.
    auto* worldObject = GameObject::Create("Board");
    auto* board = worldObject->AddComponent<Canvas>();
    board->SetRenderMode(Canvas::RenderMode::WorldSpace);
    board->rectTransform()->SetSizeDelta({2, 1});
    worldObject->transform()->SetPosition({0, 1, 6});
    auto* panelRect = RectTransform::Create("Panel", board->rectTransform());
    panelRect->SetAnchors({0, 0}, {1, 1});
    panelRect->SetSizeDelta({0, 0});
    panelRect->gameObject()->AddComponent<Image>()->SetColor(Color::blue());
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen(ScreenOf({0, 1, 6})), {0, 0, 255}, 10));
    EXPECT_TRUE(Near(shot.AtScreen(ScreenOf({1.3f, 1, 6})), {51, 51, 51}));
    // Behind the camera it is not drawn.
    worldObject->transform()->SetPosition({0, 1, -6});
    EXPECT_TRUE(Near(Shoot().AtScreen({540, 960}), {51, 51, 51}));

    // A label placed in the scene outside any canvas shows where the camera sees it.
    if (frame->fonts().available()) {
        auto* labelObject = GameObject::Create("Points");
        labelObject->transform()->SetPosition({0, -1, 6});
        labelObject->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        auto* label = labelObject->AddComponent<Text>();
        label->SetText("50");
        label->SetFontSize(80);
        label->SetColor(Color::white());
        label->SetAlignment(TextAnchor::MiddleCenter);
        shot = Shoot();
        Vector2 c = ScreenOf({0, -1, 6});
        EXPECT_GT(shot.CountNear({c.x - 60, c.y - 60, 120, 120}, {255, 255, 255}, 60), 10);
        EXPECT_EQ(shot.CountNear({c.x - 60, c.y + 200, 120, 120}, {255, 255, 255}, 60), 0);
        EXPECT_EQ(labelObject->GetComponent<RectTransform>(), nullptr);  // drawing adds nothing to it
        Object::Destroy(labelObject);
        eng.Step(0);
    }

    // The screen-space canvas lies over the 3D view.
    auto* box = Solid("Box", {0, 0, 5}, Color::red());
    box->SetLocalBounds({{0, 0, 0}, {1, 1, 1}});
    Box("Hud", root, {200, 200})->gameObject()->AddComponent<Image>()->SetColor(Color::green());
    EXPECT_TRUE(Near(Shoot().AtScreen({540, 960}), {0, 255, 0}));

    // Without any camera the 3D view is black and the interface still draws.
    camera->gameObject()->SetActive(false);
    shot = Shoot();
    EXPECT_TRUE(Near(shot.AtScreen({540, 960}), {0, 255, 0}));
    EXPECT_TRUE(Near(shot.AtScreen({100, 100}), {0, 0, 0}));
}
