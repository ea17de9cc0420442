/*
 * Checks a class object as an ordered list of named, typed values that can be looked up by name or
 * position. The first test follows positions through growth, removal and replacement. The second
 * builds two objects on one shared layout, which holds the names and types, and checks that
 * changing one object gives it a layout of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/nrbf/ClassObject.h"

using namespace platform::nrbf;

namespace {

MemberType Int() { return MemberType::OfPrimitive(PrimitiveType::Int32); }

TEST(ClassObjectTest, MembersGrowPastTheInlineValuesAndShrinkBack) {
    ClassObject o("C", "L");
    for (int i = 0; i < 20; ++i) o.Add("m" + std::to_string(i), Int(), Value::Int32(i));
    ASSERT_EQ(o.MemberCount(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(o.MemberName(i), "m" + std::to_string(i));
        EXPECT_EQ(o.ValueAt(i).AsInt32(), i);
        EXPECT_EQ(o.Find("m" + std::to_string(i))->AsInt32(), i);
    }
    EXPECT_TRUE(o.Remove("m0"));
    EXPECT_FALSE(o.Remove("m0"));
    EXPECT_EQ(o.MemberName(0), "m1");
    // Removing m0 moved the other 19 members down by one, so position 18 now holds 19.
    EXPECT_EQ(o.ValueAt(18).AsInt32(), 19);
    // Set on a known name replaces type and value in place, so m5 stays at position 4; on an
    // unknown name it appends.
    o.Set("m5", MemberType::OfString(), Value::String("five"));
    EXPECT_EQ(o.Find("m5")->AsString(), "five");
    EXPECT_EQ(*o.IndexOf("m5"), 4u);
    o.Set("new", Int(), Value::Int32(7));
    EXPECT_EQ(o.MemberName(o.MemberCount() - 1), "new");
    EXPECT_EQ(*o.IndexOf("m9", 15), 8u);  // the search wraps round from the hint
    o.Clear();
    EXPECT_EQ(o.MemberCount(), 0u);
    EXPECT_EQ(o.Find("m1"), nullptr);
    EXPECT_EQ(o.Name(), "C");
    o.Add("again", Int(), Value::Int32(1));
    EXPECT_EQ(o.Find("again")->AsInt32(), 1);

    ClassObject small("S", "");
    for (int i = 0; i < 3; ++i) small.Add("s" + std::to_string(i), Int(), Value::Int32(i));
    small.Remove("s1");
    EXPECT_EQ(small.MemberCount(), 2u);
    EXPECT_EQ(small.ValueAt(1).AsInt32(), 2);
}

TEST(ClassObjectTest, ObjectsOfOneLayoutShareItUntilOneChanges) {
    auto layout = std::make_shared<ClassLayout>();
    layout->className = "Pair";
    layout->library = "Lib";
    layout->names = {"a", "b"};
    layout->types = {Int(), Int()};
    ClassObject x(true, layout), y(true, layout);
    EXPECT_EQ(x.Layout(), y.Layout());
    EXPECT_TRUE(x.ValueAt(0).IsNull());
    x.ValueAt(0) = Value::Int32(1);
    EXPECT_TRUE(y.ValueAt(0).IsNull());  // values are per object
    // Renaming y changes its layout, so y gets its own copy with the member names kept, while x
    // goes on using the shared one.
    y.SetName("Other");
    EXPECT_NE(x.Layout(), y.Layout());
    EXPECT_EQ(x.Name(), "Pair");
    EXPECT_EQ(y.Name(), "Other");
    EXPECT_EQ(y.MemberName(1), "b");
    x.Add("c", Int(), Value::Int32(3));
    EXPECT_EQ(layout->names.size(), 2u);  // the shared layout itself never changes
}

}  // namespace
