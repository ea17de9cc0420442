/*
 * Exercises the singleton and behaviour base classes inside a running engine. Small test types
 * each switch on one option or override one hook, and count hook calls in static fields, which
 * stay readable after the components are gone. The tests then create these types in scenes or
 * directly, step the engine, and check lookup, initialisation, parenting, survival across scene
 * loads, release and scheduled updates. The fixture resets the hook counters, since static values
 * carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/base/MonoSingleton.h"

using namespace engine;
using namespace vq;

namespace {

/// A kept service: joins the root, counts its hooks.
class KeptService : public MonoSingleton<KeptService> {
public:
    // Opts in to being moved under the shared root object, which the tests find by the name
    // "Orvane Games".
    static constexpr bool AddToSingletonsRoot = true;
    static inline int inits = 0, awakes = 0, releases = 0;
    void OnInit() override { ++inits; }
    void OnAwake() override { ++awakes; }
    void OnReleaseResources() override { ++releases; }
};

/// A scene-only singleton that replaces the destroy moment, as a menu screen does.
class SceneView : public MonoSingleton<SceneView> {
public:
    // The empty override takes the place of the base version, so nothing in the base's OnDestroy
    // runs for this type. Looking up a later view has to work without that help.
    void OnDestroy() override {}
};

class Creatable : public MonoSingleton<Creatable> {
public:
    // With this flag, Instance() makes a host object when none exists; without it, a missing
    // singleton gives null.
    static constexpr bool CanCreateSingleton = true;
};

class Absent : public MonoSingleton<Absent> {};

/// Asks for the service from its own awake, before the service's own awake has run.
class EarlyAsker : public Component {
public:
    // Static, so the test can read what the asker found during its Awake without holding the asker
    // itself.
    static inline KeptService* seen = nullptr;
    void Awake() override { seen = KeptService::Instance(); }
};

// Not a singleton: the counterpart to KeptService for comparing what shutdown does to each kind.
class Plain : public OrvaneBehaviour {
public:
    static inline int releases = 0;
    void OnReleaseResources() override { ++releases; }
};

// Counts scheduled and per-frame updates separately, so a test can tell an idle schedule from
// frames that did not run.
class Scheduled : public MonoScheduledBehaviour {
public:
    int scheduled = 0, updates = 0;
    void OnScheduledUpdate() override { ++scheduled; }
    void OnUpdate() override { ++updates; }
};

class SingletonTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the counters start at zero whatever the
    // engine's construction did.
    SingletonTest() {
        Debug::SetStderrEnabled(false);
        KeptService::inits = KeptService::awakes = KeptService::releases = 0;
        Plain::releases = 0;
    }
    ~SingletonTest() override { Debug::SetStderrEnabled(true); }
    Engine eng{EngineOptions{}};
};

}  // namespace

TEST_F(SingletonTest, EarlyRequestInitialisesOnceAndLaterAwakeOnlyRunsOnAwake) {
    SceneManager::RegisterScene("Boot", [] {
        GameObject::Create("asker")->AddComponent<EarlyAsker>();
        GameObject::Create("service")->AddComponent<KeptService>();
    });
    eng.LoadSceneNow("Boot");
    // KeptService is not created on demand, so a non-null result means both components already
    // existed when the asker's Awake ran.
    ASSERT_NE(EarlyAsker::seen, nullptr);
    // The early lookup initialises the service. When its own Awake comes later, it must skip
    // OnInit but still run OnAwake, hence one of each.
    EXPECT_EQ(KeptService::inits, 1);
    EXPECT_EQ(KeptService::awakes, 1);
    // It joined the persistent root.
    EXPECT_EQ(EarlyAsker::seen->transform()->parent()->gameObject()->name, "Orvane Games");
}

TEST_F(SingletonTest, KeptServicesSurviveSceneLoadsAndSceneSingletonsAreFoundAnew) {
    SceneManager::RegisterScene("Boot", [] { GameObject::Create("service")->AddComponent<KeptService>(); });
    SceneManager::RegisterScene("Menu", [] { GameObject::Create("view")->AddComponent<SceneView>(); });
    eng.LoadSceneNow("Boot");
    KeptService* service = KeptService::Instance();
    SceneManager::LoadScene("Menu");
    // LoadScene, unlike LoadSceneNow, is followed by a frame here before the new scene's objects
    // are looked up.
    eng.Step(0.016f);
    SceneView* first = SceneView::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(KeptService::Instance(), service);

    // The Ref turns false once its target is destroyed, whereas the raw pointer would be left
    // dangling.
    Ref<SceneView> old = first;
    SceneManager::LoadScene("Menu");
    eng.Step(0.016f);
    EXPECT_FALSE(old);
    SceneView* second = SceneView::Instance();
    ASSERT_NE(second, nullptr);  // the new menu's view, not the destroyed one
    // The service has passed through two scene loads without being released.
    EXPECT_EQ(KeptService::releases, 0);
}

TEST_F(SingletonTest, AbsentTypesReturnNoneAndCreateNothing) {
    // Counting objects around the lookups would expose a host or root object created as a side
    // effect.
    auto before = eng.AllObjects().size();
    EXPECT_EQ(Absent::Instance(), nullptr);
    EXPECT_EQ(KeptService::Instance(), nullptr);
    EXPECT_EQ(eng.AllObjects().size(), before);
    // A type that allows it is created under its full type name, with the root made first.
    Creatable* c = Creatable::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->gameObject()->name.find("Creatable"), std::string::npos);
    EXPECT_NE(GameObject::Find("Orvane Games"), nullptr);
}

TEST_F(SingletonTest, AnExistingRootIsAdopted) {
    auto* existing = GameObject::Create("Orvane Games");
    GameObject::Create("service")->AddComponent<KeptService>();
    EXPECT_EQ(KeptService::Instance()->transform()->parent(), existing->transform());
    int roots = 0;
    // Each comparison adds 0 or 1, so a second root made under the same name would give 2.
    for (auto* o : eng.AllObjects()) roots += o->name == "Orvane Games";
    EXPECT_EQ(roots, 1);
}

TEST_F(SingletonTest, ReleaseRunsOnceAndShutdownRulesDiffer) {
    auto* p = GameObject::Create("plain")->AddComponent<Plain>();
    Object::Destroy(p->gameObject());
    // Destruction waits for the next step, so the second request reaches an object that still
    // exists. It must not lead to a second release.
    Object::Destroy(p->gameObject());
    eng.Step(0.016f);
    EXPECT_EQ(Plain::releases, 1);

    GameObject::Create("plain2")->AddComponent<Plain>();
    GameObject::Create("service")->AddComponent<KeptService>();
    eng.Shutdown();
    // The 1 comes from the first object; shutting down with "plain2" alive adds nothing.
    EXPECT_EQ(Plain::releases, 1);       // quitting marks a plain behaviour released
    EXPECT_EQ(KeptService::releases, 1);  // a singleton still releases once
}

TEST_F(SingletonTest, ScheduleFollowsGameTime) {
    auto* s = GameObject::Create("s")->AddComponent<Scheduled>();
    eng.Step(0.01f);
    // A delay of zero with repeat on fires on the next frame and on each one after it, giving 1
    // and then 2.
    s->ScheduleUpdate(0.0f, true);
    eng.Step(0.01f);
    EXPECT_EQ(s->scheduled, 1);
    eng.Step(0.01f);
    EXPECT_EQ(s->scheduled, 2);  // every later frame

    // This replaces the repeating schedule; had the old one stayed active, the count after two
    // seconds would be far above 1. A single-shot schedule also clears itself after firing.
    s->ScheduleUpdate(0.5f, false);
    s->scheduled = 0;
    eng.RunFor(2.0);
    EXPECT_EQ(s->scheduled, 1);
    EXPECT_FALSE(s->IsScheduled());
    // The per-frame hook keeps running whether or not a schedule is active.
    EXPECT_GT(s->updates, 100);

    // Armed before time is stopped: three seconds at normal speed would have fired this schedule
    // repeatedly.
    s->ScheduleUpdate(1.0f, true);
    Time::SetTimeScale(0);
    s->scheduled = 0;
    eng.RunFor(3.0);
    EXPECT_EQ(s->scheduled, 0);  // stopped game time stops the schedule
}
