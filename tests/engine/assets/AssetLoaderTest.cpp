/*
 * Checks the life of asynchronous asset handles: a request stays pending until the engine is
 * stepped, then succeeds or fails, and holds its asset until released. Tests share a fixture that
 * registers one Material factory and counts its runs, which shows whether an instance was shared
 * or built anew.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Debug.h"

using namespace engine;

namespace {
struct Material {
    std::string name;
};

class AssetLoaderTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the engine already exists when the factory
    // is registered. The factory captures the fixture to count its calls.
    AssetLoaderTest() {
        Debug::SetStderrEnabled(false);
        Assets::Register<Material>("MaterialBg0", [this] {
            ++made;
            return std::make_shared<Material>(Material{"bg0"});
        });
    }
    ~AssetLoaderTest() override { Debug::SetStderrEnabled(true); }
    Engine eng;
    int made = 0;
};

class Loader : public Component {
public:
    AssetHandle<Material> handle;
    bool resumed = false;
    // The handle is stored in a member before the coroutine suspends, so the test can read its
    // result after resumption.
    Routine Load() {
        handle = Assets::LoadAssetAsync<Material>("MaterialBg0");
        co_await handle.operation();
        resumed = true;
    }
};
}  // namespace

TEST_F(AssetLoaderTest, CompletesInALaterFrameAndSharesTheInstance) {
    auto a = Assets::LoadAssetAsync<Material>("MaterialBg0");
    EXPECT_FALSE(a.IsDone());
    EXPECT_EQ(a.Result(), nullptr);
    int completions = 0;
    a.OnCompleted([&] { ++completions; });
    eng.Step(0.016f);
    ASSERT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(a.Result()->name, "bg0");
    EXPECT_EQ(completions, 1);
    // The first handle still holds the material, so the second request gets the same instance
    // without another factory run.
    auto b = Assets::LoadAssetAsync<Material>("MaterialBg0");
    eng.Step(0.016f);
    EXPECT_EQ(b.Result(), a.Result());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Assets::System().LiveCount("MaterialBg0"), 2);
    Assets::Release(a);
    // Releasing empties the handle, so a repeat must not take away the count that `b` still holds.
    Assets::Release(a);  // twice: nothing more
    EXPECT_EQ(a.Result(), nullptr);
    EXPECT_NE(b.Result(), nullptr);
    Assets::Release(b);
    EXPECT_EQ(Assets::System().LiveCount("MaterialBg0"), 0);
}

TEST_F(AssetLoaderTest, UnknownKeysWrongTypesAndInjectedFailuresFail) {
    auto missing = Assets::LoadAssetAsync<Material>("MaterialBg9");
    auto wrongType = Assets::LoadAssetAsync<int>("MaterialBg0");
    Assets::System().failingKeys.push_back("MaterialBg0");
    auto injected = Assets::LoadAssetAsync<Material>("MaterialBg0");
    eng.Step(0.016f);
    for (auto s : {missing.Status(), wrongType.Status(), injected.Status()}) EXPECT_EQ(s, AsyncOperationStatus::Failed);
    // None of the three failed requests may reach the factory.
    EXPECT_EQ(made, 0);
}

TEST_F(AssetLoaderTest, LatencyAndRoutineWait) {
    // Set before the load begins. With 0.5 s of latency the routine is still waiting at 0.4 s and
    // has resumed by 0.6 s.
    Assets::System().latency = 0.5;
    auto* l = GameObject::Create("l")->AddComponent<Loader>();
    l->StartCoroutine(l->Load());
    eng.RunFor(0.4);
    EXPECT_FALSE(l->resumed);
    eng.RunFor(0.2);
    EXPECT_TRUE(l->resumed);
    EXPECT_NE(l->handle.Result(), nullptr);
}

TEST_F(AssetLoaderTest, InstancesAreBuiltLaterAndDestroyedOnRelease) {
    Templates::Register("Popup", [] { return GameObject::Create("popup"); });
    auto* parent = GameObject::Create("canvas");
    auto h = Assets::InstantiateAsync("Popup", parent->transform());
    EXPECT_EQ(GameObject::Find("popup"), nullptr);
    eng.Step(0.016f);
    ASSERT_NE(h.Result(), nullptr);
    EXPECT_EQ(h.Result()->transform()->parent(), parent->transform());
    // Unlike a raw pointer, the Ref can be tested after the object is destroyed; it then reads as
    // empty.
    Ref<GameObject> popup = h.Result();
    Assets::Release(h);
    // The instance is checked only after a step, which gives the destruction a frame to take
    // effect.
    eng.Step(0.016f);
    EXPECT_FALSE(popup);
    auto none = Assets::InstantiateAsync("NoSuchPopup");
    eng.Step(0.016f);
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
}

// Releasing a pending request cancels its callback as well as its count, so an owner that has gone
// away is not called back.
TEST_F(AssetLoaderTest, ReleasedBeforeCompletionNeverCompletes) {
    auto h = Assets::LoadAssetAsync<Material>("MaterialBg0");
    int completions = 0;
    h.OnCompleted([&] { ++completions; });
    Assets::Release(h);
    eng.Step(0.016f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Assets::System().LiveCount("MaterialBg0"), 0);
}
