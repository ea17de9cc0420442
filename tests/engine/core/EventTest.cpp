/*
 * Pins how Event keeps and calls its handlers: in the order they were added, with the same object
 * and method allowed twice, and removed either by that pair or by the Connection that Add
 * returned. A raise works on the handlers present when it began, so changes made inside a handler
 * count from the next one. A handler tied to a component is passed over once that component is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Event.h"

using namespace engine;

namespace {
struct Listener {
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    // Stores the negated value, so one list shows which method ran and in what order.
    void OnOther(int v) { got.push_back(-v); }
};

class OwnedListener : public Component {
public:
    int calls = 0;
    void OnPing() { ++calls; }
};
}  // namespace

TEST(Event, AddAndRemoveByIdentityWithDuplicates) {
    Event<int> e;
    Listener a, b;
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::OnOther);
    e.Add(&b, &Listener::OnValue);
    e.Invoke(1);
    EXPECT_EQ(a.got, (std::vector<int>{1, 1, -1}));
    e.Remove(&a, &Listener::OnValue);  // one of the two goes
    e.Remove(&b, &Listener::OnOther);  // never added: nothing happens
    a.got.clear();
    b.got.clear();
    e.Invoke(2);
    EXPECT_EQ(a.got, (std::vector<int>{2, -2}));
    EXPECT_EQ(b.got, (std::vector<int>{2}));

    int lambdaCalls = 0;
    Connection c = e.Add([&](int) { ++lambdaCalls; });
    e.Invoke(3);
    e.Remove(c);
    // The connection is already spent; removing it again must do nothing.
    e.Remove(c);
    e.Invoke(4);
    EXPECT_EQ(lambdaCalls, 1);
}

TEST(Event, RaiseRunsOverASnapshot) {
    Event<> e;
    std::vector<std::string> order;
    Connection second;
    e.Add([&] {
        order.push_back("first");
        e.Remove(second);                               // still runs in this raise
        e.Add([&] { order.push_back("added"); });       // runs from the next raise
    });
    second = e.Add([&] { order.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EngineTest, HandlerOfADestroyedComponentIsSkipped) {
    Event<> e;
    auto* l = GameObject::Create("l")->AddComponent<OwnedListener>();
    e.Add(l, &OwnedListener::OnPing);
    int lambdaCalls = 0;
    // Passing l ties the lambda to it, so both handlers fall silent together.
    e.Add([&] { ++lambdaCalls; }, l);
    e.Invoke();
    EXPECT_EQ(l->calls, 1);
    Object::Destroy(l->gameObject());
    eng.Step(0.016f);
    e.Invoke();  // must not touch freed memory
    EXPECT_EQ(lambdaCalls, 1);
    // Skipped entries are still counted.
    EXPECT_EQ(e.size(), 2u);
}
