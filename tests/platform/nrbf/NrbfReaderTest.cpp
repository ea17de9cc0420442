/*
 * Feeds hand-built byte streams to the reader and checks either the object graph it returns or the
 * error it throws. BoxRecord, BoxStream, GraphStream and BadCases build streams, and Read passes
 * them on; the truncation and block memory tests use the same streams again. A valid stream opens
 * with a header that names the root id, library records come before the classes that use them, and
 * an end record closes it. References may point forward to records that come later, and the reader
 * resolves them by id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ByteBuilder.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"

using namespace platform::nrbf;

namespace {

// A "Box" of the library "Lib" with members {Count: Int32, On: Boolean, Label: String,
// Stamp: UInt32, When: DateTime}, as a full record with the given id.
ByteBuilder& BoxRecord(ByteBuilder& b, int32_t id, int32_t count, const std::string& label) {
    b.U8({5}).I32(id).Str("Box").I32(5).Str("Count").Str("On").Str("Label").Str("Stamp").Str("When");
    // Five type codes come first, then the extra byte for each primitive. Label is a string and
    // has none, so four bytes follow for five members. The closing 2 is the library id.
    b.U8({0, 0, 1, 0, 0}).U8({8, 1, 15, 13}).I32(2);
    // Values follow in member order with no names. The string is a record with its own id, 101 for
    // box 1, and the raw date holds 2 in its top two bits and 5 in the rest.
    b.I32(count).U8({1}).String(id + 100, label).I32(7).I64((uint64_t{2} << 62) | 5);
    return b;
}

ByteBuilder BoxStream(const std::string& label = "hi") {
    ByteBuilder b;
    b.Header().Library(2, "Lib, Version=1.0.0.0");
    BoxRecord(b, 1, -3, label);
    return b.End();
}

ReadResult Read(const ByteBuilder& b, const ReadOptions& options = {}) { return NrbfReader::Read(b.bytes, options); }

TEST(NrbfReaderTest, ReadsAClassWithPrimitiveAndStringMembers) {
    // The bytes are a temporary that is gone after this statement, so the graph checked below must
    // not depend on them.
    ReadResult r = Read(BoxStream());
    const auto& box = r.root.AsObject();
    EXPECT_EQ(box->Name(), "Box");
    EXPECT_EQ(box->Library(), "Lib, Version=1.0.0.0");
    EXPECT_FALSE(box->isValueType);
    ASSERT_EQ(box->MemberCount(), 5u);
    EXPECT_EQ(box->Find("Count")->AsInt32(), -3);
    EXPECT_TRUE(box->Find("On")->AsBool());
    EXPECT_EQ(box->Find("Label")->AsString(), "hi");
    EXPECT_EQ(box->Find("Stamp")->AsUInt32(), 7u);
    EXPECT_EQ(box->Find("When")->AsDateTimeRaw(), (uint64_t{2} << 62) | 5);
    EXPECT_EQ(box->MemberTypeAt(2), MemberType::OfString());
    EXPECT_EQ(box->Find("Missing"), nullptr);
    EXPECT_EQ(r.bytesRead, BoxStream().bytes.size());
    EXPECT_THROW(box->Find("Count")->AsBool(), NrbfError);
    EXPECT_THROW(box->Find("Label")->AsInt32(), NrbfError);
}

TEST(NrbfReaderTest, LengthPrefixesOfOneToFiveBytesAndUtf8) {
    // The labels are 3, 200, 20000 and 0 bytes long, so their prefixes take one, two, three and
    // one bytes. The 3 counts bytes, not letters: the accented letter takes two.
    for (const std::string& label : {std::string("P\xC3\xA9"), std::string(200, 'x'), std::string(20000, 'y'), std::string()}) {
        EXPECT_EQ(Read(BoxStream(label)).root.AsObject()->Find("Label")->AsString(), label);
    }
    ByteBuilder b = BoxStream("P\xC3\xA9");
    // Looking at the raw bytes checks the builder itself, since a length mistake made alike in
    // builder and reader would survive the round trip.
    const uint8_t expected[] = {6, 101, 0, 0, 0, 3, 'P', 0xC3, 0xA9};
    EXPECT_NE(std::search(b.bytes.begin(), b.bytes.end(), std::begin(expected), std::end(expected)), b.bytes.end());
}

TEST(NrbfReaderTest, TailBytesAfterTheMessageEndAreNotRead) {
    ByteBuilder b = BoxStream();
    size_t end = b.bytes.size();
    b.U8({0xFF, 0x00, 0x13, 0x37});
    ReadResult r = Read(b);
    EXPECT_EQ(r.bytesRead, end);
    EXPECT_EQ(r.root.AsObject()->Find("Count")->AsInt32(), -3);
}

// Root {Items: array ref, Other: array ref, Name: string, Again: ref to the same string,
// Inner: inline struct, Inner2: inline struct by ClassWithId} followed by the referenced arrays.
ByteBuilder GraphStream() {
    ByteBuilder b;
    b.Header().Library(2, "Lib");
    b.U8({5}).I32(1).Str("Root").I32(6).Str("Items").Str("Other").Str("Name").Str("Again").Str("Inner").Str("Inner2");
    // The arrays add an element type each, the strings add nothing, and the structs add a class
    // name and library id each. The last 2 is the library of Root.
    b.U8({7, 7, 1, 1, 4, 4}).U8({8, 8}).Str("Pair").I32(2).Str("Pair").I32(2).I32(2);
    // Both array members refer to id 3 before its record has appeared. The string is written once
    // in place and then referred to by id 4.
    b.Ref(3).Ref(3).String(4, "shared").Ref(4);
    b.U8({5}).I32(-1).Str("Pair").I32(2).Str("a").Str("b").U8({0, 1}).U8({8}).I32(2).I32(10).U8({10});
    // This record names no members: it takes the layout from id -1, which the struct above has
    // just defined, so the two cannot swap places.
    b.U8({1}).I32(-2).I32(-1).I32(20).String(5, "b2");
    b.U8({15}).I32(3).I32(3).U8({8}).I32(1).I32(2).I32(3);
    return b.End();
}

TEST(NrbfReaderTest, SharedTargetsStringReferencesAndInlineStructs) {
    ReadResult r = Read(GraphStream());
    const auto& root = r.root.AsObject();
    const auto& items = root->Find("Items")->AsArray();
    EXPECT_EQ(items.get(), root->Find("Other")->AsArray().get());  // one array, two references
    ASSERT_EQ(items->elements.size(), 3u);
    EXPECT_EQ(items->elements[2].AsInt32(), 3);
    EXPECT_EQ(items->elementType, MemberType::OfPrimitive(PrimitiveType::Int32));
    EXPECT_EQ(root->Find("Again")->AsString(), "shared");
    const auto& inner = root->Find("Inner")->AsObject();
    EXPECT_TRUE(inner->isValueType);
    EXPECT_EQ(inner->Name(), "Pair");
    EXPECT_EQ(inner->Find("a")->AsInt32(), 10);
    EXPECT_TRUE(inner->Find("b")->IsNull());
    const auto& inner2 = root->Find("Inner2")->AsObject();
    EXPECT_EQ(inner2->Find("a")->AsInt32(), 20);
    EXPECT_EQ(inner2->Find("b")->AsString(), "b2");
}

TEST(NrbfReaderTest, BinaryArraysWithNullRunsAndForwardReferences) {
    ByteBuilder b;
    b.Header().Library(2, "Lib");
    b.U8({5}).I32(1).Str("Holder").I32(1).Str("Things").U8({4}).Str("Thing[]").I32(2).I32(2).Ref(3);
    // Thing[8]: a reference, a null, a run of 3, a run of 2 (long form), an inline Thing.
    b.U8({7}).I32(3).U8({0}).I32(1).I32(8).U8({4}).Str("Thing").I32(2);
    // Counted out, 1 + 1 + 3 + 2 fills positions 0 to 6 and leaves the last for the inline Thing,
    // so a miscounted run would shift it.
    b.Ref(4).U8({10}).U8({13, 3}).U8({14}).I32(2);
    b.U8({5}).I32(-1).Str("Thing").I32(1).Str("n").U8({0}).U8({8}).I32(2).I32(9);
    // This comes after the array yet fills its first element, through id 4. Its layout is that of
    // the inline Thing, id -1.
    b.U8({1}).I32(4).I32(-1).I32(5);
    b.End();
    ReadResult r = Read(b);
    const auto& things = r.root.AsObject()->Find("Things")->AsArray();
    ASSERT_EQ(things->elements.size(), 8u);
    EXPECT_EQ(things->elements[0].AsObject()->Find("n")->AsInt32(), 5);
    EXPECT_FALSE(things->elements[0].AsObject()->isValueType);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(things->elements[i].IsNull()) << i;
    EXPECT_EQ(things->elements[7].AsObject()->Find("n")->AsInt32(), 9);
    EXPECT_EQ(things->elementType, MemberType::OfClass("Thing", "Lib"));
}

TEST(NrbfReaderTest, SystemClassesAndLibrariesInsideValues) {
    ByteBuilder b;
    b.Header();
    b.U8({4}).I32(1).Str("System.Collections.Generic.List`1[[X]]").I32(2).Str("_items").Str("_size");
    b.U8({3, 0}).Str("X[]").U8({8});
    // The library record sits where the value of _items is due. The reader has to take it in and
    // go on to the record behind it, which already uses library 2.
    b.Library(2, "Late").U8({5}).I32(-1).Str("X").I32(0).I32(2);  // a library announced inside the value
    b.I32(0).End();
    ReadResult r = Read(b);
    const auto& list = r.root.AsObject();
    EXPECT_TRUE(list->Library().empty());
    EXPECT_EQ(list->Find("_items")->AsObject()->Library(), "Late");
    EXPECT_EQ(list->Find("_size")->AsInt32(), 0);
}

TEST(NrbfReaderTest, EveryTruncationIsAnError) {
    for (const ByteBuilder& full : {BoxStream(), GraphStream()}) {
        // The longest cut lacks the last two bytes. Dropping just the final byte is the "missing
        // message end" case in BadCases.
        for (size_t n = 0; n + 1 < full.bytes.size(); ++n) {
            std::vector<uint8_t> cut(full.bytes.begin(), full.bytes.begin() + n);
            EXPECT_THROW(NrbfReader::Read(cut), NrbfError) << n;
        }
    }
}

// One stream that must be refused, with the options to read it under; the default options apply
// where a case gives none.
struct BadCase {
    const char* what;
    const char* expect;  ///< part of the error message
    ByteBuilder bytes;
    ReadOptions options;
};

std::vector<BadCase> BadCases() {
    std::vector<BadCase> cases;
    auto add = [&](const char* what, const char* expect, ByteBuilder b, ReadOptions o = {}) {
        cases.push_back({what, expect, std::move(b), std::move(o)});
    };
    // Wraps a body between header, library 2 and the end record. The lambda returns by value, so
    // the result is a copy and not a reference to the local builder.
    auto rootWith = [](auto body) {
        ByteBuilder b;
        b.Header().Library(2, "Lib");
        body(b);
        return b.End();
    };
    add("no header", "missing stream header", ByteBuilder().U8({11}));
    add("version 2", "unsupported format version", ByteBuilder().U8({0}).I32(1).I32(-1).I32(2).I32(0).End());
    add("root missing", "root object missing", ByteBuilder().Header(9).Library(2, "Lib").String(1, "x").End());
    add("dangling reference", "unknown object id", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(1).Str("a").U8({1}).I32(2).Ref(77);
        }));
    add("duplicate id", "duplicate object id", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(2).Str("a").Str("b").U8({1, 1}).I32(2).String(3, "x").String(3, "y");
        }));
    add("id 0", "object id 0", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(1).Str("a").U8({1}).I32(2).String(0, "x");
        }));
    add("unknown library", "unknown library id", ByteBuilder().Header().U8({5}).I32(1).Str("R").I32(0).I32(5).End());
    add("duplicate library", "duplicate library id", ByteBuilder().Header().Library(2, "A").Library(2, "B").End());
    // The filter gets the class name and refuses Box; the stream is otherwise valid, as the first
    // test shows.
    add("class not accepted", "class not accepted: Box", BoxStream(), ReadOptions{[](std::string_view n, std::string_view) { return n != "Box"; }});
    add("array beyond the stream", "array beyond the stream", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(1).Str("a").U8({7}).U8({8}).I32(2).Ref(3);
            b.U8({15}).I32(3).I32(1000).U8({8}).I32(1);
        }));
    // A null run makes 2000 elements from a handful of bytes, so the stream length cannot bound
    // this array; the limit of 1000 in the options has to.
    add("binary array beyond the element limit", "too many array elements", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(1).Str("a").U8({2}).I32(2).Ref(3);
            b.U8({7}).I32(3).U8({0}).I32(1).I32(2000).U8({2}).U8({14}).I32(2000);
        }), ReadOptions{{}, 16, 1000});
    add("null run past the end", "null run past the array end", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(1).Str("a").U8({2}).I32(2).Ref(3);
            b.U8({7}).I32(3).U8({0}).I32(1).I32(2).U8({2}).U8({13, 3});
        }));
    add("null run as a member", "outside an array", rootWith([](ByteBuilder& b) { b.U8({5}).I32(1).Str("R").I32(1).Str("a").U8({2}).I32(2).U8({13, 1}); }));
    add("six-byte length prefix", "length prefix too long", ByteBuilder().Header().U8({6}).I32(1).U8({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).End());
    // The fifth byte adds 8 << 28, which is 2^31, one more than the largest int32_t.
    add("length prefix over 2^31", "length prefix too long", ByteBuilder().Header().U8({6}).I32(1).U8({0x80, 0x80, 0x80, 0x80, 0x08}).End());
    add("invalid UTF-8", "not UTF-8", ByteBuilder().Header().U8({6}).I32(1).U8({2, 0xC3, 0x28}).End());
    // 0xC0 0xAF spells a slash in two bytes where one is enough; the three bytes in the next case
    // would decode to U+D800.
    add("overlong UTF-8", "not UTF-8", ByteBuilder().Header().U8({6}).I32(1).U8({2, 0xC0, 0xAF}).End());
    add("surrogate in UTF-8", "not UTF-8", ByteBuilder().Header().U8({6}).I32(1).U8({3, 0xED, 0xA0, 0x80}).End());
    add("member count beyond the stream", "member count beyond", ByteBuilder().Header().Library(2, "L").U8({5}).I32(1).Str("R").I32(0x7FFFFFFF).End());
    add("negative count", "negative count", ByteBuilder().Header().U8({15}).I32(1).I32(-1).U8({8}).End());
    // The root refers to 3, and 3, built on the layout of 1, refers back to 1.
    add("reference cycle", "reference cycle", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(1).Str("next").U8({4}).Str("R").I32(2).I32(2).Ref(3);
            b.U8({1}).I32(3).I32(1).Ref(1);
        }));
    add("reference to a nested value", "nested in another record", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(2).Str("in").Str("again").U8({4, 2}).Str("P").I32(2).I32(2);
            b.U8({5}).I32(-1).Str("P").I32(0).I32(2).Ref(-1);
        }));
    add("self reference", "reference cycle", rootWith([](ByteBuilder& b) { b.U8({5}).I32(1).Str("R").I32(1).Str("me").U8({2}).I32(2).Ref(1); }));
    // There is no end record: depth must be reported before the input runs out, and the expected
    // text tells the two errors apart.
    add("nested too deep", "nested too deep", [] {
        ByteBuilder b;
        b.Header().Library(2, "Lib");
        b.U8({5}).I32(1).Str("N").I32(1).Str("n").U8({4}).Str("N").I32(2).I32(2);
        for (int i = 0; i < 40; ++i) b.U8({1}).I32(-1 - i).I32(1);
        return b;
    }());
    add("ClassWithId of unknown metadata", "metadata id unknown", rootWith([](ByteBuilder& b) { b.U8({1}).I32(1).I32(42); }));
    add("untyped class record", "at top level: 3", ByteBuilder().Header().U8({3}).I32(1).Str("R").I32(0).I32(2).End());
    add("primitive-typed member record", "as a value: 8", rootWith([](ByteBuilder& b) {
            b.U8({5}).I32(1).Str("R").I32(1).Str("o").U8({2}).I32(2).U8({8, 8}).I32(5);
        }));
    add("array of objects record", "at top level: 16", ByteBuilder().Header().U8({16}).I32(1).I32(0).End());
    add("jagged array", "single-dimension", ByteBuilder().Header().U8({7}).I32(1).U8({1}).I32(1).I32(0).U8({2}).End());
    add("bad primitive code", "bad primitive type code", ByteBuilder().Header().U8({15}).I32(1).I32(0).U8({18}).End());
    add("bad binary type code", "bad binary type code", ByteBuilder().Header().Library(2, "L").U8({5}).I32(1).Str("R").I32(1).Str("a").U8({9}).I32(2).End());
    ByteBuilder noEnd = BoxStream();
    noEnd.bytes.pop_back();
    add("missing message end", "stream ends early", noEnd);
    return cases;
}

TEST(NrbfReaderTest, MalformedOrUnacceptableStreamsAreErrors) {
    for (const BadCase& c : BadCases()) {
        try {
            NrbfReader::Read(c.bytes.bytes, c.options);
            ADD_FAILURE() << c.what;
        } catch (const NrbfError& e) {
            // The text is compared because a bare NrbfError could come from some other check than
            // the one the case is about.
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(NrbfReaderTest, DepthAndElementLimitsAreTheOptions) {
    ByteBuilder b;
    b.Header().Library(2, "Lib");
    b.U8({5}).I32(1).Str("N").I32(1).Str("n").U8({4}).Str("N").I32(2).I32(2);
    // Three objects nested below the root pass with the default depth and fail with maxDepth 2.
    for (int i = 0; i < 3; ++i) b.U8({1}).I32(-1 - i).I32(1);
    b.U8({10}).End();
    EXPECT_NO_THROW(NrbfReader::Read(b.bytes));
    ReadOptions shallow;
    shallow.maxDepth = 2;
    EXPECT_THROW(NrbfReader::Read(b.bytes, shallow), NrbfError);
}

}  // namespace

namespace {

// Graphs read into block memory outlive the reader and give the memory back with their last object.
TEST(NrbfReaderTest, GraphsInBlockMemoryLiveAsLongAsTheirObjects) {
    for (bool arena : {true, false}) {
        ReadOptions options;
        options.useArena = arena;
        std::shared_ptr<ArrayObject> items;
        std::shared_ptr<const std::string> name;
        {
            ReadResult r = NrbfReader::Read(GraphStream().bytes, options);
            items = r.root.AsObject()->Find("Items")->AsArray();
            name = r.root.AsObject()->Find("Name")->StringHandle();
        }
        ASSERT_EQ(items->elements.size(), 3u);  // the root is gone, these are not
        EXPECT_EQ(items->elements[1].AsInt32(), 2);
        EXPECT_EQ(*name, "shared");
        // Growing may need new storage, which has to work after the root has gone too.
        items->elements.push_back(Value::Int32(4));
        EXPECT_EQ(items->elements.back().AsInt32(), 4);
    }
    ReadOptions options;
    options.useArena = true;
    for (const BadCase& c : BadCases()) {
        // Copying the options of the case keeps its filter and limits; with block memory on,
        // errors now strike while a graph may be partly built in it.
        ReadOptions o = c.options;
        o.useArena = true;
        EXPECT_THROW(NrbfReader::Read(c.bytes.bytes, o), NrbfError) << c.what;
    }
    const std::vector<uint8_t> full = GraphStream().bytes;
    for (size_t n = 0; n + 1 < full.size(); ++n) {
        std::vector<uint8_t> cut(full.begin(), full.begin() + n);
        EXPECT_THROW(NrbfReader::Read(cut, options), NrbfError) << n;
    }
}

}  // namespace
