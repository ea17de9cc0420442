/*
 * Checks NrbfWriter from two sides: against bytes assembled by hand with ByteBuilder, and by
 * passing its output to NrbfReader and looking at the objects that come back. Pair and Ints build
 * small graphs in which a ClassObject holds typed members and an ArrayObject holds elements. The
 * byte comparisons pin record order, ids and null records, while the round trip covers what
 * survives reading, such as two members sharing one array. The last test covers values that
 * contradict their declared member type.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ByteBuilder.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

using namespace platform::nrbf;

namespace {

// The flag comes back as isValueType after a round trip. An inline Pair is written in place inside
// its owner, while one built with false can be referenced from several places and stay one object.
std::shared_ptr<ClassObject> Pair(int a, bool inlineValue = true) {
    auto p = std::make_shared<ClassObject>("Pair", "Lib", inlineValue);
    p->Add("a", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(a));
    return p;
}

std::shared_ptr<ArrayObject> Ints(std::initializer_list<int> values) {
    auto a = std::make_shared<ArrayObject>(MemberType::OfPrimitive(PrimitiveType::Int32));
    for (int v : values) a->elements.push_back(Value::Int32(v));
    return a;
}

TEST(NrbfWriterTest, LaysOutRecordsAsTheFormatterDoes) {
    auto root = std::make_shared<ClassObject>("Box", "Lib");
    root->Add("Count", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(7));
    root->Add("Label", MemberType::OfString(), Value::String("a"));
    root->Add("Items", MemberType::OfPrimitiveArray(PrimitiveType::Int32), Value::Array(Ints({1, 2})));
    root->Add("Inner", MemberType::OfClass("Pair", "Lib"), Value::Object(Pair(1)));
    root->Add("Inner2", MemberType::OfClass("Pair", "Lib"), Value::Object(Pair(2)));

    ByteBuilder expected;
    expected.Header().Library(2, "Lib");
    // The root takes id 1 and the library id 2, so the string and the array that follow get 3 and
    // 4. All five member names come before any type information.
    expected.U8({5}).I32(1).Str("Box").I32(5).Str("Count").Str("Label").Str("Items").Str("Inner").Str("Inner2");
    // The five type bytes come first, then extra information for those types that need it: 8
    // (Int32) for Count, 8 for Items, then name and library id for both Pairs. Label is a string
    // and adds nothing. The last 2 is the library of Box itself.
    expected.U8({0, 1, 7, 4, 4}).U8({8, 8}).Str("Pair").I32(2).Str("Pair").I32(2).I32(2);
    // Member values follow in declaration order. The string is written in place, but the array is
    // just a reference to id 4, whose record comes after the root is complete.
    expected.I32(7).String(3, "a").Ref(4);
    // An inline value gets a negative id, counting down from -1, so it uses up none of the
    // positive ids.
    expected.U8({5}).I32(-1).Str("Pair").I32(1).Str("a").U8({0, 8}).I32(2).I32(1);
    // The second Pair has the same layout, so a short record with id -2 points back to the
    // metadata of -1 and carries nothing more than its value, 2.
    expected.U8({1}).I32(-2).I32(-1).I32(2);
    expected.U8({15}).I32(4).I32(2).U8({8}).I32(1).I32(2);
    expected.End();
    EXPECT_EQ(NrbfWriter::Write(root), expected.bytes);
}

TEST(NrbfWriterTest, RoundTripKeepsSharingNullsAndKinds) {
    auto shared = Ints({});
    auto things = std::make_shared<ArrayObject>(MemberType::OfClass("Pair", "Lib"));
    auto referenced = Pair(5, false);
    // One object sits at index 0 and index 3, with a null and an inline value between them, so
    // reading must restore both the identity and the positions.
    things->elements = {Value::Object(referenced), Value(), Value::Object(Pair(6)), Value::Object(referenced)};
    auto list = std::make_shared<ClassObject>("System.Collections.Generic.List`1[[X]]", "");
    list->Add("_items", MemberType::OfSystemClass("X[]"), Value::Array(shared));
    list->Add("_size", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(0));
    auto root = std::make_shared<ClassObject>("Root", "Lib");
    root->Add("A", MemberType::OfPrimitiveArray(PrimitiveType::Int32), Value::Array(shared));
    root->Add("B", MemberType::OfSystemClass(list->Name()), Value::Object(list));
    root->Add("Things", MemberType::OfClass("Pair[]", "Lib"), Value::Array(things));
    // Sets both of the top two bits above a tick count of 99. The raw 64 bits must survive,
    // because masking off the top would lose the kind.
    root->Add("When", MemberType::OfPrimitive(PrimitiveType::DateTime), Value::DateTimeRaw((uint64_t{3} << 62) | 99));
    // Does not fit a signed 32-bit integer, so it would come back as -1 if it were handled as
    // Int32.
    root->Add("Version", MemberType::OfPrimitive(PrimitiveType::UInt32), Value::UInt32(0xFFFFFFFF));
    root->Add("Name", MemberType::OfString(), Value());
    root->Add("Ch", MemberType::OfPrimitive(PrimitiveType::Char), Value::Of({PrimitiveType::Char, 0x20AC, {}}));
    // A decimal travels as text in decimalText; its bits field stays 0.
    root->Add("Dec", MemberType::OfPrimitive(PrimitiveType::Decimal), Value::Of({PrimitiveType::Decimal, 0, std::make_shared<const std::string>("1.5")}));
    root->Add("Big", MemberType::OfPrimitive(PrimitiveType::Int64), Value::Int64(-1));

    std::vector<uint8_t> bytes = NrbfWriter::Write(root);
    EXPECT_EQ(NrbfWriter::Write(root), bytes);  // deterministic
    ReadResult r = NrbfReader::Read(bytes);
    // The reader must consume the whole output, so neither stray bytes after the end record nor an
    // early stop go unnoticed.
    EXPECT_EQ(r.bytesRead, bytes.size());
    const auto& back = r.root.AsObject();
    // Compares addresses, not contents: two equal but separate empty arrays would fail here.
    EXPECT_EQ(back->Find("A")->AsArray().get(), back->Find("B")->AsObject()->Find("_items")->AsArray().get());
    EXPECT_TRUE(back->Find("B")->AsObject()->Library().empty());
    const auto& t = back->Find("Things")->AsArray()->elements;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].AsObject().get(), t[3].AsObject().get());
    EXPECT_FALSE(t[0].AsObject()->isValueType);
    EXPECT_TRUE(t[1].IsNull());
    EXPECT_TRUE(t[2].AsObject()->isValueType);
    EXPECT_EQ(t[2].AsObject()->Find("a")->AsInt32(), 6);
    EXPECT_EQ(back->Find("When")->AsDateTimeRaw(), (uint64_t{3} << 62) | 99);
    EXPECT_EQ(back->Find("Version")->AsUInt32(), 0xFFFFFFFFu);
    EXPECT_TRUE(back->Find("Name")->IsNull());
    EXPECT_EQ(back->Find("Ch")->AsPrimitive().bits, 0x20ACu);
    EXPECT_EQ(*back->Find("Dec")->AsPrimitive().decimalText, "1.5");
    EXPECT_EQ(back->Find("Big")->AsInt64(), -1);
}

// A single null is one byte, 10. Runs up to 255 use 13 with a one-byte count, and longer runs use
// 14 with a four-byte little-endian count, so 256 becomes 0, 1, 0, 0.
TEST(NrbfWriterTest, NullRunsUseTheShortestRecord) {
    struct Case {
        size_t nulls;
        std::vector<uint8_t> tail;  // what follows the element type info
    };
    const Case cases[] = {
        {1, {10}},
        {2, {13, 2}},
        {255, {13, 255}},
        {256, {14, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto arr = std::make_shared<ArrayObject>(MemberType::OfString());
        // Elements added by resize are default-constructed Values, which count as null.
        arr->elements.resize(c.nulls);
        auto root = std::make_shared<ClassObject>("R", "Lib");
        root->Add("a", MemberType{BinaryType::StringArray, PrimitiveType::Null, {}, {}}, Value::Array(arr));
        std::vector<uint8_t> bytes = NrbfWriter::Write(root);
        // The array is the last record before the one-byte end record, so the slice stops one byte
        // short of the end and reaches back by the expected length.
        std::vector<uint8_t> tail(bytes.end() - 1 - c.tail.size(), bytes.end() - 1);
        EXPECT_EQ(tail, c.tail) << c.nulls;
        EXPECT_EQ(NrbfReader::Read(bytes).root.AsObject()->Find("a")->AsArray()->elements.size(), c.nulls);
    }
}

TEST(NrbfWriterTest, ValuesThatDoNotFitTheirTypeAreRefused) {
    auto root = std::make_shared<ClassObject>("R", "Lib");
    root->Add("n", MemberType::OfPrimitive(PrimitiveType::Int32), Value::String("x"));
    EXPECT_THROW(NrbfWriter::Write(root), std::invalid_argument);
    root->Clear();
    // The number 1 would fit an Int32, but the value is tagged UInt32. The writer compares types
    // and does not convert.
    root->Add("n", MemberType::OfPrimitive(PrimitiveType::Int32), Value::UInt32(1));
    EXPECT_THROW(NrbfWriter::Write(root), std::invalid_argument);
    root->Clear();
    root->Add("s", MemberType::OfString(), Value::Int32(1));
    EXPECT_THROW(NrbfWriter::Write(root), std::invalid_argument);
    EXPECT_THROW(NrbfWriter::Write(nullptr), std::invalid_argument);
}

}  // namespace
