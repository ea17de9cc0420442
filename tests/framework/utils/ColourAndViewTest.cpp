/*
 * Checks fading a tree of scene objects and testing whether a renderer's bounds fit the camera
 * view. Each test gets its own engine and log capture from the fixture, then builds the objects it
 * needs. The fade starts at the given object, descends through active children and changes one
 * colour on each; the view check runs a table of boxes against a single orthographic camera.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/query/NullReferenceError.h"
#include "framework/utils/SceneObjectUtils.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using vq::SceneObjectUtils;

namespace {

class ColourAndView : public ::testing::Test {
protected:
    ColourAndView() { engine::Debug::SetStderrEnabled(false); }
    ~ColourAndView() override { engine::Debug::SetStderrEnabled(true); }

    // Declared before the engine, so it is constructed first and destroyed last, and exists for
    // the engine's whole lifetime.
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
};

}  // namespace

TEST_F(ColourAndView, SetAlphaChangesOnlyTheAlphaOfEachActiveObjectsOwnColour) {
    GameObject* root = GameObject::Create("root");
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    // Each coloured object gets its own red, green and blue, so a fade that overwrote them or
    // mixed up objects would fail the comparisons below.
    sprite->SetColor({0.1f, 0.2f, 0.3f, 1});
    GameObject* panel = GameObject::Create("panel", root->transform());
    auto* image = panel->AddComponent<engine::Image>();
    image->SetColor({0.4f, 0.5f, 0.6f, 0.9f});
    GameObject* mesh = GameObject::Create("mesh", root->transform());
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("shared");
    shared->SetColor({0.7f, 0.8f, 0.9f, 1});
    renderer->SetSharedMaterial(shared);
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    auto* hiddenSprite = hidden->AddComponent<engine::SpriteRenderer>();
    // This object is active itself but sits under an inactive parent. Its alpha staying at 1 shows
    // that the walk stops at the parent instead of skipping just that one object.
    GameObject* belowHidden = GameObject::Create("below", hidden->transform());
    auto* belowSprite = belowHidden->AddComponent<engine::SpriteRenderer>();
    hidden->SetActive(false);
    // Has no component with a colour, so the walk must cope with finding nothing to change.
    GameObject::Create("plain", root->transform());

    SceneObjectUtils::setAlpha(root, 0.25f);
    EXPECT_EQ(sprite->color(), Color(0.1f, 0.2f, 0.3f, 0.25f));
    EXPECT_EQ(image->color(), Color(0.4f, 0.5f, 0.6f, 0.25f));
    EXPECT_EQ(renderer->material()->color(), Color(0.7f, 0.8f, 0.9f, 0.25f));
    EXPECT_EQ(shared->color().a, 1.0f);  // the renderer's own copy changes, not the shared material
    EXPECT_EQ(hiddenSprite->color().a, 1.0f);
    EXPECT_EQ(belowSprite->color().a, 1.0f);

    // An inactive object changes nothing, not even its active children.
    root->SetActive(false);
    // A different alpha from the first call, so the 0.25 still found below proves that nothing was
    // written.
    SceneObjectUtils::setAlpha(root, 0.75f);
    EXPECT_EQ(sprite->color().a, 0.25f);
    EXPECT_EQ(image->color().a, 0.25f);
    EXPECT_THROW(SceneObjectUtils::setAlpha(nullptr, 1), vq::NullReferenceError);
}

// Only one colour per object is changed: with a sprite and an image on the same object, the sprite
// is faded and the image keeps its alpha of 1.
TEST_F(ColourAndView, SpriteColourComesBeforeOtherColours) {
    GameObject* both = GameObject::Create("both");
    auto* sprite = both->AddComponent<engine::SpriteRenderer>();
    auto* image = both->AddComponent<engine::Image>();
    SceneObjectUtils::setAlpha(both, 0.5f);
    EXPECT_EQ(sprite->color().a, 0.5f);
    EXPECT_EQ(image->color().a, 1.0f);
}

TEST_F(ColourAndView, ObjectsInTheCameraView) {
    GameObject* cameraObject = GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);  // half-height 5, looking along +z
    auto boxAt = [&](Vector3 position, Vector3 extents) {
        auto* r = GameObject::Create("box")->AddComponent<engine::MeshRenderer>();
        r->transform()->SetPosition(position);
        // The bounds are a centre and half sizes, so a box spans its position plus and minus the
        // extents.
        r->SetLocalBounds({{0, 0, 0}, extents});
        return r;
    };
    // With the view reaching from -5 to 5, a box at height 4 with extent 1 ends exactly at 5 and
    // still counts as inside, while 4.5 + 1 = 5.5 is outside. The whole height must fit, so a box
    // with extent 6 fails although its middle is visible. Depth does not decide here: the box
    // behind the camera counts as in view.
    struct Case {
        const char* name;
        engine::Renderer* renderer;
        bool inView;
    } cases[] = {
        {"small, in the middle", boxAt({0, 0, 10}, {1, 1, 1}), true},
        {"reaching the top edge", boxAt({0, 4, 10}, {1, 1, 1}), true},
        {"over the top edge", boxAt({0, 4.5f, 10}, {1, 1, 1}), false},
        {"under the bottom edge", boxAt({0, -4.5f, 10}, {1, 1, 1}), false},
        {"larger than the view", boxAt({0, 0, 10}, {1, 6, 1}), false},
        {"behind the camera", boxAt({0, 0, -10}, {1, 1, 1}), true},
    };
    // The row's name is printed on failure, as the loop would otherwise not tell which box was
    // wrong.
    for (const Case& c : cases) EXPECT_EQ(SceneObjectUtils::IsObjectInCameraView(camera, c.renderer), c.inView) << c.name;
    EXPECT_THROW(SceneObjectUtils::IsObjectInCameraView(camera, nullptr), vq::NullReferenceError);
}
