/*
 * Checks annotations attached to enum members and types, and the conversion of numbers and text to
 * enum values. The annotations live in a static registry that the fixture fills before each test;
 * EnumUtils looks them up by value and TypeUtil by type, following declared bases. In these tests
 * a failed lookup or unreadable text gives a null, an empty optional, an empty list or the zero
 * value, not an exception.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/AnnotationRegistry.h"
#include "framework/utils/DescriptionAttribute.h"
#include "framework/utils/EnumUtils.h"
#include "framework/utils/TypeUtil.h"
#include "framework/utils/TypedFieldAttribute.h"

using vq::AnnotationRegistry;
using vq::DescriptionAttribute;
using vq::EnumUtils;
using vq::TypedFieldAttribute;
using vq::TypeUtil;

namespace {

// The non-zero values are single bits, so they combine as flags: Apple and Pear together are 3,
// which is no member itself.
enum class Fruit { None = 0, Apple = 1, Pear = 2, Plum = 4 };
// A signed byte with a negative member, used to check ordering and the limits of the underlying
// type.
enum class Signed : std::int8_t { Low = -2, Zero = 0, High = 3 };
// Stays out of the registry, so its names are unknown while its numbers still convert.
enum class Unregistered { A, B };

struct AppleData {};
struct PearData {};

class TagAttribute : public vq::Attribute {
public:
    explicit TagAttribute(std::string tag) : Tag(std::move(tag)) {}
    std::string Tag;
};

struct Base {};
struct Derived : Base {};
struct Plain {};

class EnumAndTypeUtils : public ::testing::Test {
protected:
    void SetUp() override {
        // Plum is listed before Apple and Pear, so an ascending result cannot come from
        // registration order. Apple carries two tags to show which one a lookup returns.
        AnnotationRegistry::RegisterEnum<Fruit>({
            {"None", Fruit::None},
            {"Plum", Fruit::Plum, {std::make_shared<DescriptionAttribute>("a plum")}},
            {"Apple", Fruit::Apple,
             {std::make_shared<TagAttribute>("first"), std::make_shared<DescriptionAttribute>("an apple"),
              std::make_shared<TypedFieldAttribute>(typeid(AppleData)), std::make_shared<TagAttribute>("second")}},
            {"Pear", Fruit::Pear, {std::make_shared<TypedFieldAttribute>(typeid(PearData))}},
        });
        AnnotationRegistry::RegisterEnum<Signed>({{"High", Signed::High}, {"Low", Signed::Low}, {"Zero", Signed::Zero}});
        AnnotationRegistry::RegisterType(typeid(Base), {std::make_shared<TagAttribute>("base"),
                                                        std::make_shared<DescriptionAttribute>("the base")});
        // The base has to be named here, as typeid says nothing about inheritance. Registering a
        // type again replaces its entry, which also undoes what an earlier test changed.
        AnnotationRegistry::RegisterType(typeid(Derived), {std::make_shared<TagAttribute>("derived")}, typeid(Base));
    }
};

}  // namespace

TEST_F(EnumAndTypeUtils, AnnotationsOfAValue) {
    auto tag = EnumUtils::GetAttribute<TagAttribute>(Fruit::Apple);
    ASSERT_TRUE(tag);
    // With several annotations of the same type, the one registered first is returned.
    EXPECT_EQ(tag->Tag, "first");
    EXPECT_EQ(EnumUtils::GetAttribute<DescriptionAttribute>(Fruit::Apple)->Description, "an apple");
    EXPECT_EQ(EnumUtils::GetAttribute<TagAttribute>(Fruit::Pear), nullptr);
    // A combination of flags and an undefined number have no member.
    EXPECT_EQ(EnumUtils::GetAttribute<DescriptionAttribute>(static_cast<Fruit>(5)), nullptr);
    EXPECT_EQ(EnumUtils::GetAttribute<DescriptionAttribute>(static_cast<Fruit>(64)), nullptr);
    EXPECT_EQ(EnumUtils::GetAttribute<DescriptionAttribute>(Unregistered::A), nullptr);

    EXPECT_EQ(EnumUtils::GetDescription(Fruit::Plum), "a plum");
    EXPECT_EQ(EnumUtils::GetDescription(Fruit::Pear), std::nullopt);
    // 3 combines Apple and Pear, but Apple's description is not used for it.
    EXPECT_EQ(EnumUtils::GetDescription(static_cast<Fruit>(3)), std::nullopt);
    EXPECT_EQ(EnumUtils::GetCorrespondingType(Fruit::Apple), std::type_index(typeid(AppleData)));
    EXPECT_EQ(EnumUtils::GetCorrespondingType(Fruit::Pear), std::type_index(typeid(PearData)));
    EXPECT_EQ(EnumUtils::GetCorrespondingType(Fruit::None), std::nullopt);
    EXPECT_EQ(EnumUtils::GetCorrespondingType(Unregistered::B), std::nullopt);
}

TEST_F(EnumAndTypeUtils, ValuesComeInAscendingUnsignedOrder) {
    EXPECT_EQ(EnumUtils::GetValues<Fruit>(), (std::vector<Fruit>{Fruit::None, Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    // -2 read as an unsigned byte is 254, so it comes last.
    EXPECT_EQ(EnumUtils::GetValues<Signed>(), (std::vector<Signed>{Signed::Zero, Signed::High, Signed::Low}));
    EXPECT_TRUE(EnumUtils::GetValues<Unregistered>().empty());
}

TEST_F(EnumAndTypeUtils, ToObjectFromNumbersAndText) {
    EXPECT_EQ(EnumUtils::ToObject<Fruit>(2), Fruit::Pear);
    // Numbers are not checked against the members, so 77 passes through unchanged.
    EXPECT_EQ(static_cast<int>(EnumUtils::ToObject<Fruit>(77)), 77);
    EXPECT_EQ(EnumUtils::ToObject<Signed>(-2), Signed::Low);

    // Names ignore case and surrounding spaces, and a comma list is combined bit by bit: apple,
    // plum and pear give 1 | 4 | 2 = 7. Plain numbers may carry a sign. One bad part spoils the
    // whole text, so Apple followed by Banana gives 0, not 1, as does a number too large to hold.
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"Pear", 2},       {"pEAR", 2},    {"  plum ", 4},    {"Apple, Pear", 3}, {"apple,plum,pear", 7},
        {"4", 4},          {"+2", 2},      {" 12 ", 12},      {"Banana", 0},      {"", 0},
        {"Apple,", 0},     {"-1", -1},     {"1x", 0},         {"Apple,Banana", 0}, {"99999999999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(EnumUtils::ToObject<Fruit>(c.text)), c.value) << c.text;

    // Numbers must fit the signed byte: 127 and -2 pass, 128 and -129 give 0. Low and High combine
    // as 0xFE | 0x03 = 0xFF, which reads as -1.
    struct SignedCase {
        const char* text;
        int value;
    } signedCases[] = {{"low", -2}, {"-2", -2}, {"127", 127}, {"128", 0}, {"-129", 0}, {"Low, High", -1}};
    for (const SignedCase& c : signedCases)
        EXPECT_EQ(static_cast<int>(EnumUtils::ToObject<Signed>(c.text)), c.value) << c.text;
    // The name is unknown and falls back to 0, which happens to be A, while the number 1 needs no
    // registration and gives B.
    EXPECT_EQ(EnumUtils::ToObject<Unregistered>("B"), Unregistered::A);
    EXPECT_EQ(EnumUtils::ToObject<Unregistered>("1"), Unregistered::B);
}

TEST_F(EnumAndTypeUtils, TypeAnnotationsIncludeInheritedOnes) {
    // A type's own annotation comes before an inherited one of the same type. Derived has no
    // description of its own, so the next lookup reaches its base.
    EXPECT_EQ(TypeUtil::GetAttribute<TagAttribute>(typeid(Derived))->Tag, "derived");
    EXPECT_EQ(TypeUtil::GetAttribute<DescriptionAttribute>(typeid(Derived))->Description, "the base");
    EXPECT_EQ(TypeUtil::GetAttribute<TagAttribute>(typeid(Base))->Tag, "base");
    EXPECT_EQ(TypeUtil::GetAttribute<TypedFieldAttribute>(typeid(Derived)), nullptr);
    EXPECT_EQ(TypeUtil::GetAttribute<TagAttribute>(typeid(Plain)), nullptr);
    // A base chain declared in a loop still ends.
    AnnotationRegistry::RegisterType(typeid(Base), {}, typeid(Derived));
    // The search now runs from Derived to Base and back to Derived, so it must notice the repeat
    // and stop. The result is null because the new registration of Base replaced its description
    // with nothing.
    EXPECT_EQ(TypeUtil::GetAttribute<DescriptionAttribute>(typeid(Derived)), nullptr);
}
