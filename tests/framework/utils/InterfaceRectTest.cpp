/*
 * Checks rectangle placement inside a parent, conversion of positions to canvas coordinates, and
 * the test for a point in the camera view. The fixture starts an engine and builds a 200 x 100
 * panel with one child. The rectangle tests set up the child, call one utility and read the
 * anchors, offsets and size back. The canvas and camera tests create their own objects in the same
 * engine. Missing objects are expected to raise NullReferenceError.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/query/NullReferenceError.h"
#include "framework/utils/CanvasPositioningExtensions.h"
#include "framework/utils/SceneObjectUtils.h"
#include "framework/utils/UiRectUtil.h"

using engine::Camera;
using engine::Canvas;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using vq::CanvasPositioningExtensions;
using vq::SceneObjectUtils;
using vq::UiRectUtil;

namespace {

class InterfaceRects : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine already exists when the
    // rectangles are created. The panel sits away from the world origin, so a mix-up of world and
    // local coordinates changes the results.
    InterfaceRects() {
        engine::Debug::SetStderrEnabled(false);
        parent = RectTransform::Create("panel");
        parent->SetSizeDelta({200, 100});
        parent->transform()->SetPosition({1000, 500, 0});
        child = RectTransform::Create("child", parent);
    }
    ~InterfaceRects() override { engine::Debug::SetStderrEnabled(true); }

    static void ExpectSameCorners(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        // A fatal assertion only leaves this helper, which must return void for it. It keeps the
        // loop from indexing past the shorter list, while the calling test carries on.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].x, b[i].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(a[i].y, b[i].y, 1e-3f) << "corner " << i;
        }
    }

    Camera* MainCamera() {
        GameObject* go = GameObject::Create("camera");
        // The tag is what lets WorldToCanvasPosition find this camera when the caller passes none.
        go->tag = "MainCamera";
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        return camera;
    }

    // Declared before the engine, so the log capture is built first and destroyed last, and covers
    // the engine's whole life.
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

}  // namespace

TEST_F(InterfaceRects, AnchorAroundObjectKeepsPlaceAndSize) {
    child->SetSizeDelta({50, 20});
    child->SetPivot({0, 1});
    child->SetAnchoredPosition({10, 5});
    auto before = child->GetWorldCorners();
    UiRectUtil::AnchorAroundObject(child);
    ExpectSameCorners(child->GetWorldCorners(), before);
    // Offsets min (10, -15) and max (60, 5) over the 200 x 100 parent.
    EXPECT_TRUE(child->anchorMin() == Vector2(0.55f, 0.35f)) << child->anchorMin();
    // The offsets are divided by the parent size and added to the old centre anchor: x gives 0.5 +
    // 10/200 = 0.55 and 0.5 + 60/200 = 0.8, y gives 0.5 - 15/100 = 0.35 and 0.5 + 5/100 = 0.55.
    // With the anchors on the corners, both offsets become zero.
    EXPECT_TRUE(child->anchorMax() == Vector2(0.8f, 0.55f)) << child->anchorMax();
    EXPECT_TRUE(child->offsetMin() == Vector2(0, 0));
    EXPECT_TRUE(child->offsetMax() == Vector2(0, 0));
    EXPECT_TRUE(child->pivot() == Vector2(0.5f, 0.5f));
}

TEST_F(InterfaceRects, CentreAnchorsAndParentSize) {
    child->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is relative to the parent, so the real size is 200 -
    // 20 by 100 - 10. Once the anchors meet in the centre, the delta has to hold that full 180 x
    // 90.
    child->SetSizeDelta({-20, -10});
    child->SetAnchoredPosition({3, 4});
    Vector3 world = child->transform()->position();
    UiRectUtil::SetCenterAnchors(child);
    EXPECT_TRUE(child->anchorMin() == Vector2(0.5f, 0.5f));
    EXPECT_TRUE(child->anchorMax() == Vector2(0.5f, 0.5f));
    EXPECT_TRUE(child->pivot() == Vector2(0.5f, 0.5f));
    EXPECT_TRUE(child->sizeDelta() == Vector2(180, 90)) << child->sizeDelta();
    EXPECT_TRUE(child->transform()->position() == world) << child->transform()->position();

    // Moves the child off on all three axes, so the check below shows that fitting also resets the
    // local position, depth included.
    child->transform()->SetLocalPosition({7, 8, 9});
    UiRectUtil::FitToParentSize(child);
    EXPECT_TRUE(child->sizeDelta() == Vector2(200, 100));
    EXPECT_TRUE(child->transform()->localPosition() == Vector3(0, 0, 0));

    EXPECT_THROW(UiRectUtil::FitToParentSize(parent), vq::NullReferenceError);  // no parent rectangle
    EXPECT_THROW(UiRectUtil::SetCenterAnchors(nullptr), vq::NullReferenceError);
}

TEST_F(InterfaceRects, RoundPlacementValuesOfASizedRectangle) {
    child->SetSizeDelta({50.5f, 21.5f});
    child->SetAnchoredPosition3D({10.5f, 3.4f, 0.6f});
    child->transform()->SetLocalScale({1.5f, 2.5f, 1});
    child->transform()->SetLocalEulerAngles({0, 0, 45.4f});
    // Halves go to the even neighbour: 10.5 becomes 10, 50.5 becomes 50 and 21.5 becomes 22.
    // Scales 1.5 and 2.5 therefore both end at 2.
    UiRectUtil::RoundPlacementValues(child);
    Vector3 anchored = child->anchoredPosition3D();
    EXPECT_EQ(anchored.x, 10.0f);
    EXPECT_EQ(anchored.y, 3.0f);
    EXPECT_EQ(anchored.z, 1.0f);
    EXPECT_EQ(child->sizeDelta().x, 50.0f);
    EXPECT_EQ(child->sizeDelta().y, 22.0f);
    Vector3 scale = child->transform()->localScale();
    EXPECT_EQ(scale.x, 2.0f);
    EXPECT_EQ(scale.y, 2.0f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(InterfaceRects, RoundPlacementValuesOfAStretchedRectangle) {
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeDelta({0, 0});
    child->SetAnchoredPosition({0.4f, -0.6f});
    UiRectUtil::RoundPlacementValues(child);
    // With zero size both offsets equal the position (0.4, -0.6), and each rounds to (0, -1). As
    // they round alike, their difference, the size delta, stays zero.
    EXPECT_TRUE(child->offsetMin() == Vector2(0, -1)) << child->offsetMin();
    EXPECT_TRUE(child->offsetMax() == Vector2(0, -1)) << child->offsetMax();
    EXPECT_TRUE(child->sizeDelta() == Vector2(0, 0));
}

TEST_F(InterfaceRects, CanvasPositions) {
    auto* canvas = GameObject::Create("canvas")->AddComponent<Canvas>();
    canvas->SetReferenceResolution({800, 600});
    struct Case {
        Vector3 viewport, expected;
    } cases[] = {
        {{0.5f, 0.5f, 7}, {0, 0, 0}},
        {{1, 1, 0}, {400, 300, 0}},
        {{0, 0, 0}, {-400, -300, 0}},
        {{0.25f, 2, 0}, {-200, 900, 0}},
    };
    // The canvas origin is its centre, so the result is (viewport - 0.5) times the reference
    // resolution: (0.25, 2) gives -0.25 * 800 = -200 and 1.5 * 600 = 900. Points outside 0 to 1
    // are not clamped, and the incoming depth is dropped.
    for (const Case& c : cases) {
        Vector3 p = CanvasPositioningExtensions::ViewportToCanvasPosition(canvas, c.viewport);
        EXPECT_TRUE(p == c.expected) << c.viewport << " gave " << p;
    }
    eng.facts().screenWidth = 400;
    eng.facts().screenHeight = 300;
    // The pixel is first divided by the screen size: 100/400 = 0.25 and 300/300 = 1, which map to
    // -200 and 300 on the canvas.
    Vector3 fromScreen = CanvasPositioningExtensions::ScreenToCanvasPosition(canvas, {100, 300, 5});
    EXPECT_TRUE(fromScreen == Vector3(-200, 300, 0)) << fromScreen;

    // Has to run before MainCamera(), because the call is expected to fail while the scene has no
    // camera.
    EXPECT_THROW(CanvasPositioningExtensions::WorldToCanvasPosition(canvas, {0, 0, 10}), vq::NullReferenceError);
    Camera* camera = MainCamera();
    Vector3 centre = CanvasPositioningExtensions::WorldToCanvasPosition(canvas, {0, 0, 10});
    EXPECT_TRUE(centre == Vector3(0, 0, 0)) << centre;
    // The top edge of an orthographic view of half-height 5.
    Vector3 top = CanvasPositioningExtensions::WorldToCanvasPosition(canvas, {0, 5, 10}, camera);
    EXPECT_TRUE(top == Vector3(0, 300, 0)) << top;
    EXPECT_THROW(CanvasPositioningExtensions::ViewportToCanvasPosition(nullptr, {}), vq::NullReferenceError);
}

TEST_F(InterfaceRects, PositionsInTheCameraView) {
    Camera* camera = MainCamera();
    // The vertical half-extent is 5, and the horizontal one follows the aspect ratio, so the rows
    // hold for whatever screen size the engine starts with.
    float halfWidth = 5.0f * camera->aspect();
    struct Case {
        Vector3 world;
        bool inView;
    } cases[] = {
        {{0, 0, 10}, true},
        {{0, 5, 10}, true},    // on the edge
        {{0, 5.01f, 10}, false},
        {{halfWidth + 0.01f, 0, 10}, false},
        {{-halfWidth, -5, 10}, true},
        {{0, 0, -10}, true},   // behind the camera: depth is not looked at
    };
    for (const Case& c : cases) EXPECT_EQ(SceneObjectUtils::CheckPositionInCameraView(camera, c.world), c.inView) << c.world;
    EXPECT_THROW(SceneObjectUtils::CheckPositionInCameraView(nullptr, {}), vq::NullReferenceError);
}
