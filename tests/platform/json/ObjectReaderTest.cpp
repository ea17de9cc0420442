/*
 * Checks reading JSON text into typed C++ values in two steps: a parser bounded by size and depth,
 * then a reader that fills caller-owned variables by field name. Absent fields leave the variable
 * alone, and unsuitable input ends in JsonError. The date test also sets the process-wide local
 * time zone and puts it back at the end.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/json/ObjectReader.h"
#include "platform/time/FixedTimeZone.h"

using namespace platform;
using platform::json::JsonError;
using platform::json::ObjectReader;

namespace {

TEST(JsonParseTest, SizeAndDepthAreBounded) {
    EXPECT_NO_THROW(json::Parse("[[[1]]]", 100, 3));
    EXPECT_THROW(json::Parse("[[[[1]]]]", 100, 3), JsonError);
    // 101 spaces and the digit make 102 characters, over the size of 100 though nothing is nested.
    EXPECT_THROW(json::Parse(std::string(101, ' ') + "1", 100, 3), JsonError);
    EXPECT_THROW(json::Parse("{\"a\":}"), JsonError);
    EXPECT_THROW(json::Parse("\"\xFF\""), JsonError);
}

TEST(ObjectReaderTest, FieldsKeepTheirValueWhenAbsentAndRefuseWrongTypes) {
    // 2147483648 is one more than int32_t can hold, and 1.0 is a float to the parser, so Int32
    // must refuse both instead of narrowing or rounding.
    auto j = json::Parse(R"({"$type":"X.Y, Z","i":-7,"u":4294967295,"b":true,"s":"t","n":null,"big":2147483648,"f":1.0})");
    ObjectReader r(j, "R");
    int32_t i = 5, missing = 9;
    uint32_t u = 0;
    bool b = false;
    std::optional<std::string> s, n = "was";
    r.Int32("i", i);
    r.Int32("missing", missing);
    r.UInt32("u", u);
    r.Bool("b", b);
    r.String("s", s);
    r.String("n", n);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(missing, 9);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "t");
    EXPECT_FALSE(n);
    EXPECT_THROW(r.Int32("big", i), JsonError);
    EXPECT_THROW(r.Int32("f", i), JsonError);
    EXPECT_THROW(r.Int32("s", i), JsonError);
    EXPECT_THROW(r.Int32("n", i), JsonError);
    EXPECT_THROW(r.UInt32("i", u), JsonError);
    EXPECT_THROW(r.Bool("i", b), JsonError);
    EXPECT_THROW(r.String("i", s), JsonError);
    EXPECT_THROW(r.String("s", s, 0), JsonError);
    EXPECT_THROW(ObjectReader(json::Parse("[]"), "R"), JsonError);
}

TEST(ObjectReaderTest, DateTimesKeepTheirKind) {
    TimeZone::SetLocal(std::make_shared<FixedTimeZone>(3 * TimeSpan::TicksPerHour));
    // The first two values have the same clock fields and differ just in kind, so a round trip
    // that lost the kind would show up in the Kind check.
    const DateTime values[] = {DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc), DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Local),
                               DateTime::MinValue()};
    for (const DateTime& v : values) {
        nlohmann::ordered_json o;
        o["t"] = json::FromDateTime(v);
        auto j = json::Parse(o.dump());
        DateTime back;
        ObjectReader(j, "R").DateTime("t", back);
        EXPECT_EQ(back.Ticks(), v.Ticks());
        EXPECT_EQ(back.Kind(), v.Kind());
    }
    auto bad = json::Parse(R"({"t":"yesterday","n":5})");
    DateTime d;
    EXPECT_THROW(ObjectReader(bad, "R").DateTime("t", d), JsonError);
    EXPECT_THROW(ObjectReader(bad, "R").DateTime("n", d), JsonError);
    TimeZone::ResetLocal();
}

}  // namespace
