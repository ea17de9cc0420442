/*
 * Checks how a camera maps world points to the viewport and screen and back, and which cameras the
 * static lookups return. The fixture sets a portrait screen of 1000 by 2000 and a tagged camera at
 * (0, 5, -10) looking along +z, and the expected numbers follow from that. The later tests switch
 * cameras and objects on and off, retag or destroy them, and ask the lookups again.
 */
#include <gtest/gtest.h>

#include "../core/EngineFixture.h"
#include "engine/fx/Camera.h"

using namespace engine;

namespace {
class CameraTest : public EngineTest {
protected:
    // The screen size is set before the camera is made and gives the aspect of 0.5 used in the
    // expected values. Points at z = 0 lie 10 in front of the camera.
    CameraTest() {
        eng.facts().screenWidth = 1000;
        eng.facts().screenHeight = 2000;
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<Camera>();
        go->transform()->SetPosition({0, 5, -10});
    }
    Camera* cam;
};
}  // namespace

TEST_F(CameraTest, ProjectsWorldPointsToTheViewportAndBack) {
    EXPECT_EQ(Camera::main(), cam);
    // tan(30) is about 0.577, so at distance 10 the view reaches about 5.77 up and down and, with
    // the aspect, about 2.89 to each side.
    float halfH = std::tan(30.0f * Mathf::Deg2Rad);  // 60 degrees vertical
    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    const Case cases[] = {
        {{0, 5, 0}, {0.5f, 0.5f, 10}},
        {{0, 5 + 10 * halfH, 0}, {0.5f, 1.0f, 10}},                // top edge at distance 10
        {{10 * halfH * 0.5f, 5 - 10 * halfH, 0}, {1.0f, 0.0f, 10}},  // aspect 0.5
        {{0, 5, -20}, {0.5f, 0.5f, -10}},                          // behind the camera
    };
    for (const auto& c : cases) {
        Vector3 v = cam->WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-4f);
        // A point behind the camera has a negative depth and is left out of the way back.
        if (c.viewport.z > 0) {
            Vector3 back = cam->ViewportToWorldPoint(v);
            EXPECT_NEAR((back - c.world).magnitude(), 0, 1e-3f);
        }
    }
    Vector3 s = cam->WorldToScreenPoint({0, 5, 0});
    EXPECT_NEAR(s.x, 500, 1e-3f);
    EXPECT_NEAR(s.y, 1000, 1e-3f);
}

TEST_F(CameraTest, OrthographicAndRotatedCameras) {
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(4);
    // The camera stands at y = 5, so y = 9 is 4 above it, just the orthographic size, and lands on
    // the top edge whatever the depth.
    Vector3 v = cam->WorldToViewportPoint({2, 9, 3});
    EXPECT_NEAR(v.x, 1.0f, 1e-4f);  // half width = 4 * 0.5
    EXPECT_NEAR(v.y, 1.0f, 1e-4f);
    auto ray = cam->ScreenPointToRay({500, 1000});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);

    cam->SetOrthographic(false);
    cam->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
    // The point is 10 along +x from the camera at (0, 5, -10), so after the turn it lies straight
    // ahead.
    Vector3 ahead = cam->WorldToViewportPoint({10, 5, -10});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    auto r = cam->ScreenPointToRay({500, 1000});
    EXPECT_NEAR(r.direction.x, 1.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstActiveTaggedCamera) {
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);  // not tagged
    other->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), other);
}

TEST_F(CameraTest, AllCamerasAreTheActiveEnabledOnesInTheOrderOfTheirObjects) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B")->AddComponent<Camera>();
    auto* late = a->AddComponent<Camera>();  // made after b, on an older object
    // The order is that of the objects: A was created before B, so its camera comes first although
    // it was added later.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{cam, late, b}));
    late->SetEnabled(false);
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b}));
    late->SetEnabled(true);
    Object::Destroy(b);
    // Destroying takes effect with the step, so one runs before the list is read again.
    eng.Step(0.01f);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{late}));
    Object::Destroy(a);
    eng.Step(0.01f);
    EXPECT_TRUE(Camera::allCameras().empty());
    // The tagged camera still exists, but its object is inactive, so it does not count as main.
    EXPECT_EQ(Camera::main(), nullptr);
}
