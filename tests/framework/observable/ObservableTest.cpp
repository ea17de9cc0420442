/*
 * Tests how an Observable tells its observers about changes: the order of calls, duplicate
 * entries, removal in the middle of a notification, and an observer destroyed by the engine. Model
 * raises the change, Watchers write their ids into a shared list so the order can be compared, and
 * ViewComponent is an observer whose lifetime belongs to the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/observable/Observable.h"

using namespace vq;

namespace {
// Setting the value it already holds returns early, so observers hear only of real changes.
struct Model : Observable {
    int value = 0;
    void SetValue(int v) {
        if (v == value) return;
        value = v;
        SetChanged();
    }
};

// The order list is borrowed and must outlive the watcher. onNotify runs inside the notification,
// which lets a test alter the observer list during the walk.
struct Watcher : Observer {
    std::string id;
    std::vector<std::string>* order;
    std::function<void()> onNotify;
    Watcher(std::string i, std::vector<std::string>* o) : id(std::move(i)), order(o) {}
    void OnObjectChanged(Observable*) override {
        order->push_back(id);
        if (onNotify) onNotify();
    }
};

class ViewComponent : public engine::Component, public Observer {
public:
    int calls = 0;
    void OnObjectChanged(Observable*) override { ++calls; }
};
}  // namespace

TEST(Observable, NotifiesLastRegisteredFirstAndOnlyOnRealChanges) {
    Model m;
    m.SetChanged();
    EXPECT_TRUE(m.IsChanged);  // no observers: only the flag
    m.Commit();
    std::vector<std::string> order;
    Watcher a("A", &order), b("B", &order);
    m.AddObserver(&a);
    m.AddObserver(&b);
    m.SetValue(1);
    // The repeated value adds no calls, so the list holds two ids instead of four.
    m.SetValue(1);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    m.SetChangedAndCommit();
    // Unlike plain SetChanged, which leaves the flag up, the combined call ends with it down.
    EXPECT_FALSE(m.IsChanged);
}

TEST(Observable, DuplicatesAndRemovals) {
    Model m;
    std::vector<std::string> order;
    Watcher a("A", &order);
    m.RemoveObserver(&a);  // no list yet: nothing happens
    m.AddObserver(&a);
    // Registering twice means two calls per change, and one removal takes away just one of the two
    // entries.
    m.AddObserver(&a);
    m.SetChanged();
    EXPECT_EQ(order.size(), 2u);
    m.RemoveObserver(&a);
    order.clear();
    m.SetChanged();
    EXPECT_EQ(order.size(), 1u);
    m.Clear();
    order.clear();
    m.SetChanged();
    EXPECT_TRUE(order.empty());
}

TEST(Observable, RemovalsDuringNotification) {
    Model m;
    std::vector<std::string> order;
    Watcher a("A", &order), b("B", &order), c("C", &order);
    m.AddObserver(&a);
    m.AddObserver(&b);
    m.AddObserver(&c);
    // C is called first because it was registered last. Removing its own entry must not make the
    // walk skip B or A.
    c.onNotify = [&] { m.RemoveObserver(&c); };  // removes itself: lower ones still run
    m.SetChanged();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));

    order.clear();
    // C took itself out above, so it is registered again and is once more the first to be called.
    m.AddObserver(&c);
    c.onNotify = [&] { m.RemoveObserver(&a); };  // removes one not yet notified
    m.SetChanged();
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B"}));
}

TEST(Observable, DestroyedViewIsNeverCalled) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine eng;
    Model m;
    auto* v = engine::GameObject::Create("view")->AddComponent<ViewComponent>();
    m.AddObserver(v);
    m.SetChanged();
    EXPECT_EQ(v->calls, 1);
    engine::Object::Destroy(v->gameObject());
    eng.Step(0.016f);
    m.SetChanged();  // ASan would catch a call on the freed view
    // The dead view's entry stays in the list; notification passes over it without removing it.
    EXPECT_EQ(m.ObserverCount(), 1u);
    engine::Debug::SetStderrEnabled(true);
}
