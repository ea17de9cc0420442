/*
 * Checks the helpers that search, change and move scene objects, along with rounding, following,
 * box overlap and animation picks. The fixture starts an engine for each test, and the tests build
 * small object trees in it. Searches are compared by result and by order, because the order in
 * which a tree is visited decides which object a single-result search returns. Movement is checked
 * by calling a step function or by advancing the engine frame by frame. Changes that wait for the
 * frame, such as destroying a component, only show after a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/utils/PlacementUtils.h"
#include "framework/utils/SceneObjectUtils.h"
#include "framework/utils/SmoothFollow.h"
#include "framework/utils/UiRectUtil.h"
#include "engine/anim/Animation.h"
#include <set>

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using vq::PlacementUtils;
using vq::SceneObjectUtils;
using vq::UiRectUtil;

namespace {

// Two component types without content, so a search by type can be shown to find the one and ignore
// the other.
class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

class SceneObjects : public ::testing::Test {
protected:
    SceneObjects() { engine::Debug::SetStderrEnabled(false); }
    ~SceneObjects() override { engine::Debug::SetStderrEnabled(true); }

    // Without a parent the object becomes a root of the scene.
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return parent ? GameObject::Create(name, parent->transform()) : GameObject::Create(name);
    }
    // Keeps the order of the list, so comparing names also compares the visiting order.
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* o : objects) out.push_back(o->name);
        return out;
    }

    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
};

}  // namespace

TEST_F(SceneObjects, NameSearchesVisitChildrenBeforeTheirParent) {
    // Root A "Box" with one child B "box".
    GameObject* a = Make("Box");
    GameObject* b = Make("box", a);
    // Case is ignored and the child is visited first, so b wins although a matches as well.
    EXPECT_EQ(SceneObjectUtils::RecursiveChildByName(a, "BOX", false), b);
    EXPECT_EQ(Names(SceneObjectUtils::RecursiveChildsByName(a, "BOX", false)), (std::vector<std::string>{"box", "Box"}));
    // The object names are lower-cased for this comparison but the search text is used as given. A
    // text with a capital therefore matches nothing, while "box" matches both objects.
    EXPECT_TRUE(SceneObjectUtils::RecursiveChildsContainsName(a, "Box", false).empty());
    EXPECT_EQ(SceneObjectUtils::RecursiveChildsContainsName(a, "box", false).size(), 2u);
    EXPECT_EQ(SceneObjectUtils::RecursiveChildByName(a->transform(), "box", false), b->transform());

    b->SetActive(false);
    // The last argument says whether inactive objects are included. With false the inactive child
    // is passed over and the parent becomes the first match.
    EXPECT_EQ(SceneObjectUtils::RecursiveChildByName(a, "BOX", false), a);
    EXPECT_EQ(SceneObjectUtils::RecursiveChildByName(a, "BOX", true), b);
    EXPECT_EQ(Names(SceneObjectUtils::RecursiveChildsByName(a, "box", false)), (std::vector<std::string>{"Box"}));
    // An inactive starting object is still looked at itself.
    a->SetActive(false);
    EXPECT_EQ(SceneObjectUtils::RecursiveChildByName(a, "box", false), a);
    EXPECT_EQ(SceneObjectUtils::RecursiveChildByName(a, "none", true), nullptr);
}

TEST_F(SceneObjects, NameSearchOrderInAWiderTree) {
    //   root
    //   ├── left ── Target (1)
    //   │           └── target (2)
    //   └── Target (3, inactive) ── deep target (4)
    GameObject* root = Make("root");
    GameObject* left = Make("left", root);
    GameObject* t1 = Make("Target", left);
    GameObject* t2 = Make("target", t1);
    GameObject* t3 = Make("TARGET", root);
    Make("deep target", t3);
    t3->SetActive(false);

    // The search goes down through left and Target to the deepest match, t2, before it looks at
    // the objects above it.
    EXPECT_EQ(SceneObjectUtils::RecursiveChildByName(root, "target", false), t2);
    EXPECT_EQ(SceneObjectUtils::RecursiveChildsByName(root, "target", false), (std::vector<GameObject*>{t2, t1}));
    // Including inactive objects adds t3 at the end, because the branch under left is finished
    // before the second child of root is entered.
    EXPECT_EQ(SceneObjectUtils::RecursiveChildsByName(root, "target", true), (std::vector<GameObject*>{t2, t1, t3}));
    EXPECT_EQ(Names(SceneObjectUtils::RecursiveChildsContainsName(root, "target", true)),
              (std::vector<std::string>{"target", "Target", "deep target", "TARGET"}));
    // This lookup takes no flag for inactive objects, and finds t3 although it is switched off.
    EXPECT_EQ(SceneObjectUtils::childByName(root, "TARGET"), t3);
    EXPECT_EQ(SceneObjectUtils::childByName(root, "target"), nullptr);  // exact, and direct children only
    EXPECT_EQ(SceneObjectUtils::childByName(left, "Target"), t1);
    // The names are joined with dots from the root down to the object itself.
    EXPECT_EQ(SceneObjectUtils::FullNameByPlacement(t2), "root.left.Target.target");
    EXPECT_EQ(SceneObjectUtils::FullNameByPlacement(root), "root");
}

TEST_F(SceneObjects, LayersAndAlignment) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    GameObject* c = Make("C", b);
    b->SetActive(false);
    // The layer reaches the whole subtree, the inactive b and the object below it included.
    // Setting it on b afterwards changes b and c but leaves the parent a at 5.
    SceneObjectUtils::setLayer(a, 5);
    EXPECT_EQ((std::vector<int>{a->layer, b->layer, c->layer}), (std::vector<int>{5, 5, 5}));
    SceneObjectUtils::setLayer(b->GetComponent<Transform>(), 8);
    EXPECT_EQ((std::vector<int>{a->layer, b->layer, c->layer}), (std::vector<int>{5, 8, 8}));

    a->transform()->SetLocalPosition({1, 2, 3});
    b->transform()->SetLocalPosition({4, 5, 6});
    c->transform()->SetLocalPosition({7, 8, 9});
    // Only the local z is cleared, at each level of the tree and on inactive objects too. The x
    // and y checks below show that the rest of the position survives.
    SceneObjectUtils::AlignZ(a);
    for (GameObject* o : {a, b, c}) EXPECT_EQ(o->transform()->localPosition().z, 0.0f) << o->name;
    EXPECT_EQ(c->transform()->localPosition().x, 7.0f);
    EXPECT_EQ(b->transform()->localPosition().y, 5.0f);
}

TEST_F(SceneObjects, SortingAndComponentSearches) {
    GameObject* parent = Make("parent");
    for (const char* n : {"b", "A", "a", "C", "B2"}) Make(n, parent);
    std::vector<std::string> sorted;
    for (Transform* t : SceneObjectUtils::SortChildByNames(parent)) sorted.push_back(t->gameObject()->name);
    // Case is ignored first and only breaks ties, with the small letter ahead: "a" before "A". A
    // plain byte comparison would put all the capitals first.
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "A", "b", "B2", "C"}));
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->name, "b");  // the children themselves keep their order

    GameObject* grand = Make("grand");
    GameObject* mid = Make("mid", grand);
    GameObject* leaf = Make("leaf", mid);
    auto* top = grand->AddComponent<Marker>();
    // The search climbs from the starting object to the root and returns the first match. Once mid
    // has a marker of its own, that one hides the marker on grand, and starting at mid finds it on
    // mid itself.
    EXPECT_EQ(SceneObjectUtils::FindInParents<Marker>(leaf), top);
    auto* near = mid->AddComponent<Marker>();
    EXPECT_EQ(SceneObjectUtils::FindInParents<Marker>(leaf), near);
    EXPECT_EQ(SceneObjectUtils::FindInParents<Marker>(mid), near);
    EXPECT_EQ(SceneObjectUtils::FindInParents<OtherMarker>(leaf), nullptr);
    // A null start gives a null result here, whereas the helpers in MissingObjectsFail throw.
    EXPECT_EQ(SceneObjectUtils::FindInParents<Marker>(nullptr), nullptr);
}

TEST_F(SceneObjects, DestroyComponentInChildsSkipsInactiveObjects) {
    GameObject* root = Make("root");
    GameObject* on = Make("on", root);
    GameObject* off = Make("off", root);
    root->AddComponent<Marker>();
    on->AddComponent<Marker>();
    on->AddComponent<OtherMarker>();
    off->AddComponent<Marker>();
    off->SetActive(false);
    // Removes the chosen component type from the active objects, the root included. The other
    // component on the same object stays, and so does the marker on the inactive one.
    SceneObjectUtils::DestroyComponentInChilds<Marker>(root);
    eng.Step(1.0f / 60);  // destroys take effect at the end of the frame
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(on->GetComponent<Marker>(), nullptr);
    EXPECT_NE(on->GetComponent<OtherMarker>(), nullptr);
    EXPECT_NE(off->GetComponent<Marker>(), nullptr);
}

TEST_F(SceneObjects, MissingObjectsFail) {
    EXPECT_THROW(SceneObjectUtils::AlignZ(nullptr), vq::NullReferenceError);
    EXPECT_THROW(SceneObjectUtils::childByName(nullptr, "x"), vq::NullReferenceError);
    EXPECT_THROW(SceneObjectUtils::RecursiveChildsByName(nullptr, "x", true), vq::NullReferenceError);
    EXPECT_THROW(SceneObjectUtils::FullNameByPlacement(nullptr), vq::NullReferenceError);
    EXPECT_THROW(PlacementUtils::SetPositionX(nullptr, 1), vq::NullReferenceError);
    EXPECT_THROW(PlacementUtils::MoveToWorldX(nullptr, 1, 1, 1), vq::NullReferenceError);
    EXPECT_THROW(UiRectUtil::LocalMirrorByX(nullptr), vq::NullReferenceError);
}

TEST_F(SceneObjects, SingleCoordinates) {
    GameObject* parent = Make("parent");
    parent->transform()->SetPosition({10, 20, 30});
    Transform* t = Make("child", parent)->transform();
    t->SetLocalPosition({1, 2, 3});

    PlacementUtils::SetPositionX(t, 0);
    // The parent offset makes the world position (11, 22, 33), so writing a world x of 0 must
    // leave 22 and 33 as they are.
    EXPECT_TRUE(t->position() == Vector3(0, 22, 33)) << t->position();
    PlacementUtils::SetPositionY(t, 0);
    PlacementUtils::SetPositionZ(t, 5);
    EXPECT_TRUE(t->position() == Vector3(0, 0, 5)) << t->position();
    // The 99 is a decoy: the XY setters ignore the z of the vector they are given and keep the
    // current depth.
    PlacementUtils::SetPositionXY(t, {7, 8, 99});
    EXPECT_TRUE(t->position() == Vector3(7, 8, 5)) << t->position();

    // From here on the values are relative to the parent, so its offset of (10, 20, 30) no longer
    // enters.
    PlacementUtils::SetLocalPositionX(t, 1);
    PlacementUtils::SetLocalPositionY(t, 2);
    PlacementUtils::SetLocalPositionZ(t, 3);
    EXPECT_TRUE(t->localPosition() == Vector3(1, 2, 3)) << t->localPosition();
    PlacementUtils::SetLocalPositionXY(t, {-1, -2, 99});
    EXPECT_TRUE(t->localPosition() == Vector3(-1, -2, 3)) << t->localPosition();

    // Mirroring changes the sign of the named coordinate: x goes from -1 to 1 here, y follows in
    // the next call, and the last one flips both.
    UiRectUtil::LocalMirrorByX(t);
    EXPECT_TRUE(t->localPosition() == Vector3(1, -2, 3));
    UiRectUtil::LocalMirrorByY(t);
    EXPECT_TRUE(t->localPosition() == Vector3(1, 2, 3));
    UiRectUtil::LocalMirroByXY(t);
    EXPECT_TRUE(t->localPosition() == Vector3(-1, -2, 3));
}

TEST_F(SceneObjects, SteppingAlongX) {
    // One call moves by at most speed * deltaTime and stops at the destination. In the row 0 to -1
    // with speed 3 and half a second, the step of 1.5 is cut to 1. The return value tells whether
    // the destination has been reached, also when no move was needed.
    struct Case {
        float start, destination, speed, deltaTime;
        float endX;
        bool arrived;
    } cases[] = {
        {0, 1, 2, 1, 1, true},         // passes the target: stops on it
        {0, 1, 0.25f, 1, 0.25f, false},
        {1, 1, 5, 1, 1, true},         // already there: no move
        {0, 1, 1, 1, 1, true},         // lands exactly
        {0, -1, 0.5f, 1, -0.5f, false},
        {0, -1, 3, 0.5f, -1, true},
        {0, 1, 0, 1, 0, false},        // no speed, no progress
    };
    for (const Case& c : cases) {
        Transform* t = Make("mover")->transform();
        // The other two coordinates get values of their own, so a step that touched them would be
        // noticed.
        t->SetPosition({c.start, 4, 5});
        EXPECT_EQ(PlacementUtils::MoveToWorldX(t, c.destination, c.speed, c.deltaTime), c.arrived)
            << c.start << " -> " << c.destination << " speed " << c.speed;
        EXPECT_FLOAT_EQ(t->position().x, c.endX);
        EXPECT_EQ(t->position().y, 4.0f);
        EXPECT_EQ(t->position().z, 5.0f);
    }
}

TEST_F(SceneObjects, SteppingInThePlane) {
    // The step follows the straight line and does not treat the axes separately. From (0, 0) to
    // (3, 4) the distance is 5, so speed 1 covers a fifth of it, (0.6, 0.8). The row that starts
    // on its destination has a direction of length zero and must still report arrival.
    struct Case {
        Vector2 start, destination;
        float speed;
        Vector2 end;
        bool arrived;
    } cases[] = {
        {{0, 0}, {3, 4}, 1, {0.6f, 0.8f}, false},
        {{0, 0}, {3, 4}, 10, {3, 4}, true},
        {{0, 0}, {3, 4}, 5, {3, 4}, true},
        {{2, 2}, {2, 2}, 5, {2, 2}, true},
        {{1, 1}, {1, -3}, 2, {1, -1}, false},
    };
    for (const Case& c : cases) {
        Transform* t = Make("mover")->transform();
        t->SetPosition({c.start.x, c.start.y, 7});
        EXPECT_EQ(PlacementUtils::MoveToWorldXY(t, c.destination.x, c.destination.y, c.speed, 1), c.arrived)
            << c.start << " -> " << c.destination;
        EXPECT_NEAR(t->position().x, c.end.x, 1e-5f);
        EXPECT_NEAR(t->position().y, c.end.y, 1e-5f);
        EXPECT_EQ(t->position().z, 7.0f);
    }
    // Repeated steps arrive and then stay.
    Transform* t = Make("walker")->transform();
    int steps = 0;
    while (!PlacementUtils::MoveToWorldXY(t, -3, 4, 1.3f, 1) && steps < 100) ++steps;
    // The distance is 5 and a step is 1.3, so three calls reach 3.9 and the fourth arrives. The
    // counter only rises for calls that did not arrive, hence 3. The limit of 100 ends the loop if
    // arrival is never reported.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(t->position() == Vector3(-3, 4, 0)) << t->position();
}

TEST(UiRectUtil, RoundsHalvesToEven) {
    Vector2 two = UiRectUtil::Round(Vector2(0.5f, 1.5f));
    EXPECT_EQ(two.x, 0.0f);
    EXPECT_EQ(two.y, 2.0f);
    // Rounding half away from zero would give -3, 3 and 4 here. To even, both halves next to 2 go
    // to 2 in size and 3.5 goes to 4.
    Vector3 three = UiRectUtil::Round(Vector3(-2.5f, 2.5f, 3.5f));
    EXPECT_EQ(three.x, -2.0f);
    EXPECT_EQ(three.y, 2.0f);
    EXPECT_EQ(three.z, 4.0f);
    Vector3 other = UiRectUtil::Round(Vector3(-1.5f, 0.49f, -0.51f));
    EXPECT_EQ(other.x, -2.0f);
    EXPECT_EQ(other.y, 0.0f);
    EXPECT_EQ(other.z, -1.0f);
}

TEST_F(SceneObjects, SmoothFollowTracksTheTargetOnXOnly) {
    GameObject* target = Make("target");
    target->transform()->SetPosition({0, 0, 0});
    GameObject* follower = Make("follower");
    follower->transform()->SetPosition({-2, 5, 9});
    auto* follow = follower->AddComponent<vq::SmoothFollow>();
    follow->target = target->transform();
    // The offset, follower minus target, is taken during this first frame, so the frame has to run
    // before the target moves.
    eng.Step(1.0f / 60);
    EXPECT_TRUE(follow->offset == Vector3(-2, 5, 9)) << follow->offset;

    target->transform()->SetPosition({10, 3, -4});
    float previous = follower->transform()->position().x;
    for (int i = 0; i < 30; ++i) {
        eng.Step(1.0f / 60);
        float x = follower->transform()->position().x;
        // The follower may slow down but must not turn back, so x is compared with the frame
        // before.
        EXPECT_GE(x, previous);
        previous = x;
    }
    EXPECT_GT(previous, -2.0f);
    // The goal is the target's x plus the offset, 10 - 2 = 8. Half a second in, the follower must
    // be under way but still short of it.
    EXPECT_LT(previous, 8.0f);
    eng.RunFor(5.0);
    EXPECT_NEAR(follower->transform()->position().x, 8.0f, 1e-3f);
    // The target also moved in y and z, yet the follower keeps the 5 and 9 it started with.
    EXPECT_EQ(follower->transform()->position().y, 5.0f);
    EXPECT_EQ(follower->transform()->position().z, 9.0f);
    EXPECT_EQ(follow->velocity.y, 0.0f);
}

TEST_F(SceneObjects, BoxOverlapInTheXyPlane) {
    // Builds a collider whose world centre is the position plus the scaled centre offset, and
    // whose world size is the size times the scale. The defaults give a unit box, so a row only
    // spells out what it tests.
    auto box = [&](Vector3 position, Vector3 size = {1, 1, 1}, Vector3 centre = {}, Vector3 scale = {1, 1, 1}) {
        GameObject* go = Make("box");
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale(scale);
        auto* collider = go->AddComponent<engine::BoxCollider>();
        collider->SetSize(size);
        collider->SetCenter(centre);
        return collider;
    };
    struct Case {
        const char* name;
        engine::BoxCollider *first, *second;
        bool overlap;
    } cases[] = {
        {"touching in x", box({0, 0, 0}), box({1, 0, 0}), true},
        {"apart in x", box({0, 0, 0}), box({1.001f, 0, 0}), false},
        {"apart only in z", box({0, 0, 0}), box({0, 0, 50}), true},
        {"apart in y", box({0, 0, 0}), box({0, -1.5f, 0}), false},
        {"the second to the left", box({0, 0, 0}), box({-1.2f, 0, 0}), false},
        {"centre offset closes the gap", box({0, 0, 0}), box({3, 0, 0}, {1, 1, 1}, {-2, 0, 0}), true},
        {"world scale widens the box", box({0, 0, 0}, {1, 1, 1}, {}, {4, 1, 1}), box({2.4f, 0, 0}), true},
        {"size in y", box({0, 0, 0}, {1, 3, 1}), box({0, 2, 0}), true},
    };
    // Two boxes overlap when the distance between their centres is at most the sum of their half
    // sizes, in x and in y. Unit boxes 1 apart touch and count, 1.001 apart do not. A box scaled
    // by 4 has a half width of 2, so 2 + 0.5 = 2.5 covers the distance of 2.4. Depth plays no
    // part.
    for (const Case& c : cases) {
        EXPECT_EQ(SceneObjectUtils::intersectBox(c.first, c.second), c.overlap) << c.name;
        // Swapping the two boxes must not change the answer, so this covers the second function
        // and the symmetry at once.
        EXPECT_EQ(SceneObjectUtils::intersects(c.second, c.first), c.overlap) << c.name << ", the other way";
    }
    EXPECT_THROW(SceneObjectUtils::intersectBox(nullptr, cases[0].first), vq::NullReferenceError);
}

TEST_F(SceneObjects, AnimationNamesAndTheRandomPick) {
    auto* go = engine::GameObject::Create("bird");
    auto* anim = go->AddComponent<engine::Animation>();
    for (const char* n : {"Idle", "FlyUp", "FlyDown", "Jump"})
        anim->AddClip(std::make_shared<engine::AnimationClip>(n, 1.0f), n);
    // The names come back in the order in which the clips were added.
    EXPECT_EQ(SceneObjectUtils::getAnimationsNames(go), (std::vector<std::string>{"Idle", "FlyUp", "FlyDown", "Jump"}));
    std::set<std::string> picks;
    // The lower-case "fly" matches both clips that contain "Fly". With an even pick, a hundred
    // draws make it practically certain that both turn up, so the set can be compared exactly.
    for (int i = 0; i < 100; ++i) picks.insert(SceneObjectUtils::getRandomAnimation(go, "fly"));
    EXPECT_EQ(picks, (std::set<std::string>{"FlyUp", "FlyDown"}));
    // "Walk" falls back to "Fly"; any other name without a match (even "walk") is an error.
    EXPECT_NE(SceneObjectUtils::getRandomAnimation(go, "Walk").find("Fly"), std::string::npos);
    EXPECT_THROW(SceneObjectUtils::getRandomAnimation(go, "walk"), std::out_of_range);
    // An object without an Animation component is reported as a missing reference, not as an empty
    // list.
    EXPECT_THROW(SceneObjectUtils::getAnimationsNames(engine::GameObject::Create("plain")), vq::NullReferenceError);
}
