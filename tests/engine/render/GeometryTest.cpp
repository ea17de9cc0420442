#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Camera.h"
#include "engine/render/UiGeometry.h"
#include "engine/render/ViewProjection.h"

using namespace engine;

TEST(UiGeometryTest, RoundedPanelsStayInsideAndCutTheirCorners) {
    Rect r{10, 20, 200, 100};
    auto outline = UiGeometry::RoundedRect(r, 20, 6);
    EXPECT_EQ(outline.size(), 28u);
    for (Vector2 p : outline) {
        EXPECT_GE(p.x, r.xMin() - 1e-3f);
        EXPECT_LE(p.x, r.xMax() + 1e-3f);
        EXPECT_GE(p.y, r.yMin() - 1e-3f);
        EXPECT_LE(p.y, r.yMax() + 1e-3f);
        // No point comes closer to a corner than the arc allows.
        for (Vector2 corner : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax())})
            EXPECT_GT(Vector2::Distance(p, corner), 20 * (std::sqrt(2.0f) - 1) - 0.01f);
    }
    // The radius is cut to half the shorter side; no radius gives the plain rectangle.
    auto pill = UiGeometry::RoundedRect({0, 0, 100, 10}, 50, 4);
    for (Vector2 p : pill) EXPECT_LE(std::fabs(p.y - 5), 5.001f);
    EXPECT_EQ(UiGeometry::RoundedRect(r, 0).size(), 4u);

    EXPECT_EQ(UiGeometry::PanelRadius({1080, 1920}, {1080, 1920}), 0);  // a whole-screen background
    EXPECT_EQ(UiGeometry::PanelRadius({400, 40}, {1080, 1920}), 10);
    EXPECT_EQ(UiGeometry::PanelRadius({400, 400}, {1080, 1920}), 24);
}

TEST(UiGeometryTest, AspectAndNineSlice) {
    Rect wide = UiGeometry::PreserveAspect({0, 0, 200, 100}, 1.0f);
    EXPECT_EQ(wide, Rect(50, 0, 100, 100));
    Rect tall = UiGeometry::PreserveAspect({0, 0, 100, 200}, 2.0f);
    EXPECT_EQ(tall, Rect(0, 75, 100, 50));

    Rect uv{0, 0, 1, 1};
    auto quads = UiGeometry::NineSlice({0, 0, 300, 100}, {20, 10, 20, 10}, uv, {0.2f, 0.1f, 0.2f, 0.1f});
    ASSERT_EQ(quads.size(), 9u);
    // The lower-left corner keeps the border's size and the texture's corner.
    EXPECT_EQ(quads[0][2].position, Vector2(20, 10));
    EXPECT_EQ(quads[0][2].uv, Vector2(0.2f, 0.1f));
    // The middle stretches.
    EXPECT_EQ(quads[4][0].position, Vector2(20, 10));
    EXPECT_EQ(quads[4][2].position, Vector2(280, 90));
    // Borders wider than the rectangle shrink evenly and the empty middle column is left out.
    auto squeezed = UiGeometry::NineSlice({0, 0, 20, 100}, {20, 10, 20, 10}, uv, {0.2f, 0.1f, 0.2f, 0.1f});
    EXPECT_EQ(squeezed.size(), 6u);
    EXPECT_EQ(squeezed[0][2].position, Vector2(10, 10));

    auto mapped = UiGeometry::MapFractions({{0, 0}, {0.5f, 1}}, {10, 10, 100, 50}, {0.5f, 0, 0.5f, 1});
    EXPECT_EQ(mapped[1].position, Vector2(60, 60));
    EXPECT_EQ(mapped[1].uv, Vector2(0.75f, 1));
}

TEST_F(EngineTest, ViewProjectionAgreesWithTheCamera) {
    eng.facts().screenWidth = 1080;
    eng.facts().screenHeight = 1920;
    auto* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<Camera>();
    go->transform()->SetPosition({0.5f, 3, -6});
    go->transform()->SetEulerAngles({25, 10, 0});
    cam->SetFieldOfView(50);
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        auto view = ViewProjection::Of(*cam, 1080, 1920);
        for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0.2f, 4), Vector3(-2, 1, 10), Vector3(0.3f, -1, 2)}) {
            Vector3 a = view.WorldToScreen(p), b = cam->WorldToScreenPoint(p);
            EXPECT_NEAR(a.x, b.x, 0.05f) << ortho;
            EXPECT_NEAR(a.y, b.y, 0.05f) << ortho;
            EXPECT_NEAR(a.z, b.z, 1e-4f) << ortho;
        }
    }
    cam->SetOrthographic(false);
    auto view = ViewProjection::Of(*cam, 1080, 1920);
    // One unit across at distance d covers PixelsPerUnit(d) pixels, halving when the distance doubles.
    go->transform()->SetRotation(Quaternion::identity());
    go->transform()->SetPosition({0, 0, 0});
    view = ViewProjection::Of(*cam, 1080, 1920);
    float d = 5;
    float measured = view.WorldToScreen({0, 0.5f, d}).y - view.WorldToScreen({0, -0.5f, d}).y;
    EXPECT_NEAR(view.PixelsPerUnit(d), measured, 0.01f);
    EXPECT_NEAR(view.PixelsPerUnit(2 * d), measured / 2, 0.01f);
}
