/*
 * Records the moments components go through, from Awake to OnDestroy, as "object:moment" strings
 * and compares their exact order. Components write to the static Journal::out, which the fixture
 * points at its own vector, and the tests drive frames with eng.Step. The small component classes
 * each handle a different set of moments, so a missing or extra line shows which class was
 * reached. Scene loads, templates, shutdown and a throwing handler are checked against the same
 * journal.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { Journal::out = &journal; }
    // Runs before the vector and the base fixture are torn down, so a component freed later cannot
    // write to a dead journal through the static pointer.
    ~LifecycleTest() override { Journal::out = nullptr; }
    std::vector<std::string> journal;
};

/// Replaces Start and Update of the journal; its own handling is the only one that runs.
class Replacing : public Journal {
public:
    void Start() override { Note("OwnStart"); }
    void Update() override {}
};

/// Finds another object from its awake; used to show the scene is fully built before awakes.
class Finder : public Component {
public:
    static inline GameObject* found = nullptr;
    void Awake() override { found = GameObject::Find("later"); }
};

/// Notes the frame moments its subclasses handle; handles none itself.
class Noting : public Component {
protected:
    void Note(const char* m) {
        // With no journal set, nothing is noted; components may run or be freed after the fixture
        // has cleared the pointer.
        if (Journal::out) Journal::out->push_back(name() + ":" + m);
    }
};
class LateOnly : public Noting {
public:
    void LateUpdate() override { Note("LateUpdate"); }
};
class FixedOnly : public Noting {
public:
    void FixedUpdate() override { Note("FixedUpdate"); }
};
/// Its update is its own business, declared out of reach.
class Secretive : public Noting {
private:
    // C++ checks access against the static type of the call, so a virtual call through the base
    // class still lands in this private override.
    void Update() override { Note("Update"); }
};
/// Handles nothing itself; the update comes from its parent class.
class Inheriting : public LateOnly {};
class InheritingAndUpdating : public FixedOnly {
public:
    void Update() override { Note("Update"); }
};
/// Loads a scene from its first update.
class Loader : public Noting {
public:
    void Update() override {
        Note("Update");
        // Loads in the middle of the update pass, not at the end of the frame. The write to loaded
        // below touches this object after the load, so a Loader must be kept with
        // DontDestroyOnLoad.
        if (!loaded) Engine::Current().LoadSceneNow("Elsewhere");
        loaded = true;
    }
    bool loaded = false;
};
class Updating : public Noting {
public:
    void Update() override { Note("Update"); }
};

}  // namespace

TEST_F(LifecycleTest, EachFrameMomentReachesTheClassesThatHandleIt) {
    GameObject::Create("quiet")->AddComponent<Noting>();
    GameObject::Create("late")->AddComponent<LateOnly>();
    GameObject::Create("fixed")->AddComponent<FixedOnly>();
    GameObject::Create("secret")->AddComponent<Secretive>();
    GameObject::Create("heir")->AddComponent<Inheriting>();
    GameObject::Create("both")->AddComponent<InheritingAndUpdating>();
    eng.Step(0.016f);  // the starts (fixed steps wait for them)
    journal.clear();
    eng.Step(0.016f);  // one fixed step, then the frame
    // Lines are grouped by moment first and by creation order within each moment. "quiet" handles
    // nothing and leaves no line, "heir" is reached through the LateUpdate it inherits, and "both"
    // appears twice: FixedUpdate from its parent class, Update from its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed:FixedUpdate", "both:FixedUpdate", "secret:Update",
                                                 "both:Update", "late:LateUpdate", "heir:LateUpdate"}));
}

TEST_F(LifecycleTest, ASceneLoadInsideAnUpdateLetsThePassGoOnByPlaceInTheShortenedList) {
    // The scene builds nothing, so only the objects marked to be kept remain after the load.
    SceneManager::RegisterScene("Elsewhere", [] {});
    GameObject::Create("gone")->AddComponent<Noting>();
    for (const char* name : {"loader", "next", "last"}) {
        auto* go = GameObject::Create(name);
        // Compared as std::string, since == on two const char* would compare addresses.
        if (name == std::string("loader"))
            go->AddComponent<Loader>();
        else
            go->AddComponent<Updating>();
        Object::DontDestroyOnLoad(go);
    }
    eng.Step(0.016f);
    // The load takes "gone" out from before the loader: the walk by place steps over the one after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"loader:Update", "last:Update"}));
    journal.clear();
    eng.Step(0.016f);
    // Without another load nobody is skipped.
    EXPECT_EQ(journal, (std::vector<std::string>{"loader:Update", "next:Update", "last:Update"}));
}

TEST_F(LifecycleTest, MomentsRunInOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Journal>();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));  // inside the add call
    eng.Step(0.016f);
    eng.Step(0.016f);
    // OnDisable is noted at once, while Destroy waits for the end of the frame. The third step
    // therefore adds no Update for the inactive object, and no second OnDisable, just OnDestroy.
    go->SetActive(false);
    Object::Destroy(go);
    eng.Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                                                 "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesWhenFirstActivated) {
    auto* go = GameObject::Create("a");
    // Switched off before the component is added, so the add call itself wakes nothing.
    go->SetActive(false);
    auto* j = go->AddComponent<Journal>();
    eng.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    journal.clear();
    // Toggling the component alone repeats OnDisable and OnEnable but not Awake.
    j->SetEnabled(false);
    j->SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:OnDisable", "a:OnEnable"}));
    // A component that never woke gets no destroy moment.
    auto* sleeper = GameObject::Create("s");
    sleeper->SetActive(false);
    sleeper->AddComponent<Journal>();
    journal.clear();
    Object::Destroy(sleeper);
    eng.Step(0.016f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "s:OnDestroy"), 0);
}

TEST_F(LifecycleTest, DerivedHandlingReplacesBase) {
    GameObject::Create("r")->AddComponent<Replacing>();
    eng.Step(0.016f);
    // "OwnStart" stands where Journal would note Start, and Update is missing because the override
    // is empty. The other moments still come from Journal.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OwnStart", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, SceneAwakesRunAfterTheWholeSceneIsBuilt) {
    // The pointer is static and would otherwise carry over a result from an earlier test.
    Finder::found = nullptr;
    SceneManager::RegisterScene("S", [] {
        // "first" is built before "later", so an Awake run inside the add call would find nothing.
        // The search succeeds just because awakes are held back until the builder has returned.
        GameObject::Create("first")->AddComponent<Finder>();
        GameObject::Create("later")->AddComponent<Journal>();
    });
    auto* keep = GameObject::Create("keep");
    keep->AddComponent<Journal>();
    Object::DontDestroyOnLoad(keep);
    auto* gone = GameObject::Create("gone");
    gone->AddComponent<Journal>();
    journal.clear();

    SceneManager::LoadScene("S");
    EXPECT_EQ(GameObject::Find("later"), nullptr);  // takes effect at the end of the frame
    eng.Step(0.016f);
    EXPECT_NE(Finder::found, nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "S");
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "gone:OnDestroy"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "later:Awake"), journal.end());
}

TEST_F(LifecycleTest, TemplatesRunTheirAwakesOnInstantiate) {
    Templates::Register("Thing", [] {
        auto* root = GameObject::Create("thing");
        // The child gets its Journal before the root does, and the awakes expected below come in
        // that same order.
        GameObject::Create("part", root->transform())->AddComponent<Journal>();
        root->AddComponent<Journal>();
        return root;
    });
    auto* parent = GameObject::Create("holder");
    GameObject* t = Templates::Instantiate("Thing", Vector3(1, 2, 3), parent->transform());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"part:Awake", "part:OnEnable", "thing:Awake", "thing:OnEnable"}));
    EXPECT_TRUE(t->transform()->position() == Vector3(1, 2, 3));
    EXPECT_EQ(t->transform()->parent(), parent->transform());
    // An unknown name gives null and logs the name; nothing is thrown.
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Missing"));
}

TEST_F(LifecycleTest, QuitReachesEveryComponentBeforeAnythingIsDestroyed) {
    GameObject::Create("a")->AddComponent<Journal>();
    GameObject::Create("b")->AddComponent<Journal>();
    eng.Step(0.016f);
    journal.clear();
    eng.Shutdown();
    // ASSERT ends the test here, since indexing a shorter journal would be undefined behaviour.
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ(journal[0], "a:Quit");
    EXPECT_EQ(journal[1], "b:Quit");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:OnDestroy"), 1);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(LifecycleTest, ExceptionInAMomentIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the journal object, so the throw comes first in the pass and "a:Update"
    // proves that the pass went on after it.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("a")->AddComponent<Journal>();
    eng.Step(0.016f);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "a:Update"), journal.end());
}
