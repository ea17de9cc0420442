/*
 * Exercises the object tree: active state inherited from parents, world and local placement,
 * sibling order, component lookup, and destruction at the end of the frame. Most checks change a
 * parent and then read the result on a child, since that is where stale state would show. The
 * destruction tests use components that write strings from their destructor or OnDestroy, so both
 * the order and the number of the calls can be compared. Static output pointers are set and
 * cleared inside the tests that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
class Marker : public Component {};

/// Notes, as it is freed, its parent and the children still under that parent.
class ReachesParent : public Component {
public:
    static inline std::vector<std::string>* out = nullptr;
    // Reads the name, the transform and the parent while being freed, so all of them must still be
    // alive at this point. "b under p: a" means that b has already left the list of p while a is
    // still in it. There is no null check on out, so it has to stay set until the last of these
    // components is gone.
    ~ReachesParent() override {
        std::string s = name() + " under ";
        Transform* p = transform()->parent();
        s += p ? p->gameObject()->name + ":" : "none:";
        if (p)
            for (Transform* c : p->children()) s += " " + c->gameObject()->name;
        out->push_back(s);
    }
};

/// Destroys another object when it is destroyed.
class TakesAlong : public Journal {
public:
    Ref<GameObject> other;
    // Notes its own moment first, then asks for another destroy while destruction is already under
    // way.
    void OnDestroy() override {
        Journal::OnDestroy();
        Object::Destroy(other.get());
    }
};
}  // namespace

TEST_F(EngineTest, ActiveInHierarchyFollowsParents) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    EXPECT_TRUE(b->activeInHierarchy());
    a->SetActive(false);
    // Switching the parent off leaves the child's own flag on; the state in the hierarchy is what
    // changes, and Find passes over objects that are inactive there.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("b"), b);
}

TEST_F(EngineTest, ReparentingKeepsWorldPlacementWhenAsked) {
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    p->transform()->SetLocalEulerAngles({0, 90, 0});
    auto* c = GameObject::Create("c");
    c->transform()->SetPosition({10, 0, 4});
    // With true the world placement is kept and the local one worked out. The world offset is (0,
    // 0, 4); undoing the parent's 90 degree turn gives (-4, 0, 0), and dividing by its scale of 2
    // gives (-2, 0, 0).
    c->transform()->SetParent(p->transform(), true);
    EXPECT_TRUE(c->transform()->position() == Vector3(10, 0, 4)) << c->transform()->position();
    // The child's local scale has to become 0.5 to cancel the parent's 2.
    EXPECT_TRUE(c->transform()->lossyScale() == Vector3(1, 1, 1));
    // Local position: 4 forward in world is 4 along -x... in the parent's rotated, scaled frame.
    EXPECT_TRUE(c->transform()->localPosition() == Vector3(-2, 0, 0)) << c->transform()->localPosition();

    auto* d = GameObject::Create("d");
    d->transform()->SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world placement follows: (1, 0, 0) is scaled to (2,
    // 0, 0), turned to (0, 0, -2) and moved by (10, 0, 0), which gives (10, 0, -2).
    d->transform()->SetParent(p->transform(), false);
    EXPECT_TRUE(d->transform()->position() == Vector3(10, 0, -2)) << d->transform()->position();
}

TEST_F(EngineTest, SiblingOrderAndCycles) {
    auto* p = GameObject::Create("p");
    auto* a = GameObject::Create("a", p->transform());
    auto* b = GameObject::Create("b", p->transform());
    auto* c = GameObject::Create("c", p->transform());
    // The order goes from a, b, c to c, a, b, so a is now at index 1. Sending a to the end then
    // gives c, b, a.
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    EXPECT_EQ(p->transform()->Find("b"), b->transform());
    // A parent below itself is refused.
    p->transform()->SetParent(b->transform());
    // The refused move leaves p at the root and logs the reason, since b under p and p under b
    // would form a loop.
    EXPECT_EQ(p->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(EngineTest, ComponentsFoundByTypeInChildren) {
    auto* root = GameObject::Create("root");
    auto* hidden = GameObject::Create("hidden", root->transform());
    auto* m = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // The search passes over inactive objects unless true is given; FindFirstActive has no such
    // option in use here and finds the marker once its object is active again.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
    EXPECT_EQ(eng.FindFirstActive<Marker>(), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(eng.FindFirstActive<Marker>(), m);
    EXPECT_EQ(m->GetComponent<Transform>(), hidden->transform());
}

TEST_F(EngineTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadNone) {
    auto* go = GameObject::Create("x");
    auto* child = GameObject::Create("child", go->transform());
    // A handle to a component on the child, to show that destroying the parent clears handles
    // further down as well.
    Ref<Marker> m = child->AddComponent<Marker>();
    Ref<GameObject> ref = go;
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(go->destroyPending());
    eng.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(m == nullptr);
    EXPECT_EQ(eng.AllObjects().size(), 0u);

    auto* y = GameObject::Create("y");
    Ref<Marker> onlyComponent = y->AddComponent<Marker>();
    // Destroying a component takes only that component; its object y stays usable.
    Object::Destroy(onlyComponent.get());
    eng.Step(0.016f);
    EXPECT_FALSE(onlyComponent);
    EXPECT_EQ(y->GetComponent<Marker>(), nullptr);
}

TEST_F(EngineTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> go = GameObject::Create("x");
    Object::Destroy(go.get(), 1.0f);
    // Checked at 0.9 s and at 1.1 s, on either side of the 1 s delay.
    eng.RunFor(0.9);
    EXPECT_TRUE(go);
    eng.RunFor(0.2);
    EXPECT_FALSE(go);
}

TEST_F(EngineTest, DestroyedObjectsAreFreedChildrenFirstAndFindTheirParentAlive) {
    std::vector<std::string> freed;
    ReachesParent::out = &freed;
    auto* keep = GameObject::Create("keep");
    auto* p = GameObject::Create("p", keep->transform());
    auto* a = GameObject::Create("a", p->transform());
    auto* a1 = GameObject::Create("a1", a->transform());
    auto* b = GameObject::Create("b", p->transform());
    for (GameObject* g : {p, a, a1, b}) g->AddComponent<ReachesParent>();
    // The last child goes first: b, then a1, then its parent a, and p at the end. p reads "none"
    // although it was created under keep, so the top of a destroyed branch is already cut loose
    // from its parent when it is freed.
    Object::Destroy(p);
    eng.Step(0.016f);
    // Each goes after its children and leaves its parent's list as it goes.
    EXPECT_EQ(freed, (std::vector<std::string>{"b under p: a", "a1 under a:", "a under p:", "p under none:"}));
    EXPECT_EQ(keep->transform()->childCount(), 0);
    EXPECT_EQ(eng.AllObjects(), std::vector<GameObject*>{keep});
    // The vector is local, so the static pointer must not outlive this test.
    ReachesParent::out = nullptr;
}

TEST_F(EngineTest, EveryDestroyedObjectHearsOnDestroyOnce) {
    std::vector<std::string> journal;
    Journal::out = &journal;
    // One object destroys another from its OnDestroy; a child is destroyed with its parent and by itself.
    auto* first = GameObject::Create("first");
    auto* second = GameObject::Create("second");
    // "second" is destroyed by nothing but this link.
    first->AddComponent<TakesAlong>()->other = second;
    second->AddComponent<Journal>();
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    parent->AddComponent<Journal>();
    Ref<Journal> childPart = child->AddComponent<Journal>();
    Object::Destroy(first);
    Object::Destroy(parent);
    Object::Destroy(child);
    // The same component is now due for destruction in three ways: by itself, with its object and
    // with the parent object. It must still hear OnDestroy once.
    Object::Destroy(childPart.get());
    // A single step has to finish everything, so the destroy requested from the OnDestroy of
    // "first" is carried out in the same end of frame.
    eng.Step(0.016f);
    for (const char* n : {"first", "second", "parent", "child"})
        EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string(n) + ":OnDestroy"), 1) << n;
    EXPECT_TRUE(eng.AllObjects().empty());
    Journal::out = nullptr;
}

TEST_F(EngineTest, ActiveInHierarchyFollowsMovesAcrossActiveAndInactiveBranches) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* on = GameObject::Create("on");
    auto* mid = GameObject::Create("mid", on->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    // One row of the table: a change and the activeInHierarchy expected of mid and leaf after it.
    // Rows build on each other, so their order matters. In "leaf to the root", for instance, leaf
    // turns active because its own flag was set two rows earlier, while mid stays hidden under the
    // switched-off "on".
    struct Step {
        const char* what;
        std::function<void()> change;
        bool mid, leaf;
    };
    const Step steps[] = {
        {"start", [] {}, true, true},
        {"mid under off", [&] { mid->transform()->SetParent(off->transform()); }, false, false},
        {"leaf switched off while hidden", [&] { leaf->SetActive(false); }, false, false},
        {"mid back under on", [&] { mid->transform()->SetParent(on->transform()); }, true, false},
        {"leaf on", [&] { leaf->SetActive(true); }, true, true},
        {"on off", [&] { on->SetActive(false); }, false, false},
        {"leaf to the root", [&] { leaf->transform()->SetParent(nullptr); }, false, true},
        {"created under an inactive parent", [&] { leaf = GameObject::Create("late", mid->transform()); }, false, false},
        {"on on", [&] { on->SetActive(true); }, true, true},
    };
    for (const auto& s : steps) {
        s.change();
        EXPECT_EQ(mid->activeInHierarchy(), s.mid) << s.what;
        // Reads leaf after the change, since the row that creates "late" points the variable at a
        // new object.
        EXPECT_EQ(leaf->activeInHierarchy(), s.leaf) << s.what;
    }
}

TEST_F(EngineTest, PlacementStampsTellWhetherAPlacementUpTheChainChanged) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    auto* other = GameObject::Create("other");
    // The first three entries touch root alone, so child must notice them through its parent. The
    // last but one moves child under other, and only then does turning other concern it; those two
    // cannot be swapped.
    const std::function<void()> changes[] = {
        [&] { root->transform()->SetLocalPosition({1, 0, 0}); },
        [&] { root->transform()->SetLocalScale({2, 2, 2}); },
        [&] { root->transform()->Rotate({0, 10, 0}); },
        [&] { child->transform()->SetPosition({0, 3, 0}); },
        [&] { child->transform()->SetEulerAngles({0, 0, 5}); },
        [&] { child->transform()->SetParent(other->transform()); },
        [&] { other->transform()->SetLocalEulerAngles({5, 0, 0}); },
    };
    for (const auto& change : changes) {
        // A fresh stamp each round, so changes from earlier rounds do not count.
        std::uint64_t seen = Transform::PlacementStamp();
        EXPECT_FALSE(child->transform()->PlacementChangedSince(seen));
        change();
        EXPECT_TRUE(child->transform()->PlacementChangedSince(seen));
    }
    // The old parent moving no longer concerns the child.
    std::uint64_t seen = Transform::PlacementStamp();
    root->transform()->SetLocalPosition({9, 9, 9});
    EXPECT_FALSE(child->transform()->PlacementChangedSince(seen));
}
