/*
 * Checks the runtime record that ComponentType holds for a component class: its identity, names,
 * instance test and adding by value. An abstract Shape and a concrete Square derived from it show
 * both outcomes of AddTo.
 */
#include "engine/core/ComponentType.h"

#include "EngineFixture.h"

using namespace engine;

namespace demo {
class Shape : public Component {
public:
    virtual int Corners() const = 0;
};
class Square : public Shape {
public:
    int Corners() const override { return 4; }
};
template <class T>
class Holder : public Component {};
}  // namespace demo

TEST_F(EngineTest, ComponentTypeAddsByValueTestsInstancesAndNamesTheType) {
    const ComponentType& square = ComponentType::Of<demo::Square>();
    const ComponentType& shape = ComponentType::Of<demo::Shape>();
    EXPECT_EQ(&square, &ComponentType::Of<demo::Square>());  // one record per type
    EXPECT_EQ(square.fullName(), "demo::Square");
    EXPECT_EQ(square.shortName(), "Square");
    // Only the outer namespace is dropped. Cutting at the last "::" would wrongly give "Square>".
    EXPECT_EQ(ComponentType::Of<demo::Holder<demo::Square>>().shortName(), "Holder<demo::Square>");

    GameObject* go = GameObject::Create("host");
    Component* added = square.AddTo(*go);
    EXPECT_EQ(go->GetComponent<demo::Square>(), added);
    EXPECT_TRUE(square.IsInstance(*added));
    EXPECT_TRUE(shape.IsInstance(*added));
    EXPECT_FALSE(square.IsInstance(*go->transform()));

    EXPECT_TRUE(shape.isAbstract());
    EXPECT_THROW(shape.AddTo(*go), std::logic_error);
    // The single match is the Square added earlier, so the refused AddTo left nothing on the
    // object.
    EXPECT_EQ(go->GetComponents<demo::Shape>().size(), 1u);
}
