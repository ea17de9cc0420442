/*
 * Fixes the conventions of the vector helpers by example: which way an angle counts as positive,
 * which argument is projected onto which, and what degenerate input returns. Exact comparison is
 * used where the arithmetic is exact, EXPECT_FLOAT_EQ for most single angles, and ExpectNear for
 * vectors that carry rounding error. NaN results are tested with std::isnan, because NaN compares
 * unequal even to itself.
 */
#include "framework/utils/VectorUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::Vector2;
using engine::Vector3;
using vq::VectorUtils;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The float nearest to pi, which lies slightly above the true value.
constexpr float kPi = 3.14159274f;

// The tolerance is absolute, which suits the small coordinates used here. A NaN component fails
// the check, so NaN results need their own test.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

}  // namespace

TEST(VectorUtils, ConversionsAndExactEquality) {
    // Going down to 2D drops z; coming back up fills it with 0.
    EXPECT_EQ(VectorUtils::ToVector2(Vector3(1, 2, 3)).y, 2.0f);
    Vector3 v3 = VectorUtils::ToVector3(Vector2(4, 5));
    EXPECT_EQ(v3.x, 4.0f);
    EXPECT_EQ(v3.z, 0.0f);
    auto twoD = VectorUtils::ToAarray2D({Vector3(1, 2, 3), Vector3(4, 5, 6)});
    ASSERT_EQ(twoD.size(), 2u);
    EXPECT_EQ(twoD[1].x, 4.0f);
    auto threeD = VectorUtils::ToList3D({Vector2(7, 8)});
    ASSERT_EQ(threeD.size(), 1u);
    EXPECT_EQ(threeD[0].y, 8.0f);
    EXPECT_EQ(threeD[0].z, 0.0f);
    EXPECT_TRUE(VectorUtils::ToList2D({}).empty());
    EXPECT_EQ(VectorUtils::ToAarray3D({Vector2(1, 1), Vector2(2, 2)}).size(), 2u);

    // Equality is exact per component, yet NaN equals NaN, which the built-in comparison denies.
    // The second row differs by a single float step above 2 and must already count as unequal.
    struct Case {
        Vector2 a, b;
        bool equal;
    } cases[] = {
        {{1, 2}, {1, 2}, true},
        {{1, 2}, {1, 2.0000002f}, false},  // no tolerance, unlike the engine's ==
        {{kNaN, 0}, {kNaN, 0}, true},
        {{0.0f, 1}, {-0.0f, 1}, true},
        {{kInf, 1}, {kInf, 1}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(VectorUtils::EqualsByVector2(c.a, c.b), c.equal) << c.a << c.b;
    EXPECT_TRUE(VectorUtils::EqualsByVector2(Vector3(1, 2, 99), Vector2(1, 2)));
}

TEST(VectorUtils, ProductsAndProjections) {
    EXPECT_EQ(VectorUtils::DotProduct({1, 2}, {3, 4}), 11.0f);
    // Positive when the second vector lies counter-clockwise from the first: 1*1 - 0*0 = 1.
    // Swapping the arguments flips the sign.
    EXPECT_EQ(VectorUtils::Cross({1, 0}, {0, 1}), 1.0f);
    EXPECT_EQ(VectorUtils::Cross({0, 1}, {1, 0}), -1.0f);
    // A quarter turn clockwise: (x, y) becomes (y, -x).
    Vector2 perpendicular = VectorUtils::GetPerpendicular({2, 3});
    EXPECT_EQ(perpendicular.x, 3.0f);
    EXPECT_EQ(perpendicular.y, -2.0f);
    // The second vector is projected onto the first: (2*3 + 0*4) / 4 = 1.5, times (2, 0) gives (3,
    // 0). A zero first vector makes this 0 / 0, hence the NaN expected below.
    ExpectNear(VectorUtils::GetProjection({2, 0}, {3, 4}), {3, 0}, "projection on x");
    Vector2 onZero = VectorUtils::GetProjection({0, 0}, {3, 4});
    EXPECT_TRUE(std::isnan(onZero.x) && std::isnan(onZero.y));

    // Project2 takes the arguments the other way round, the target axis second, and hands back the
    // factor through num. Starting at -1 makes it visible that num was written. A zero axis yields
    // the zero vector here, not NaN.
    float num = -1;
    ExpectNear(VectorUtils::Project2({3, 4}, {2, 0}, num), {3, 0}, "Project2");
    EXPECT_FLOAT_EQ(num, 1.5f);  // 6 / 4
    Vector2 none = VectorUtils::Project2({3, 4}, {0, 0}, num);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    EXPECT_EQ(num, 0.0f);  // keeps the squared length
}

// Only the sign of x decides, with 0 counted as positive, but a NaN or infinite y still turns the
// answer into 0.
TEST(VectorUtils, DirectionHorizontal) {
    struct Case {
        Vector2 v;
        int direction;
    } cases[] = {
        {{0, 0}, 1}, {{1, 5}, 1}, {{-1, 5}, -1}, {{0, -3}, 1}, {{kNaN, 0}, 0}, {{1, kInf}, 0}, {{1, kNaN}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VectorUtils::DirectionHorizontal(c.v), c.direction) << c.v;
    // The two-point form looks from the first point to the second: (0, 1) - (1, 0) = (-1, 1),
    // whose x is negative.
    EXPECT_EQ(VectorUtils::DirectionHorizontal({1, 0}, {0, 1}), -1);
    EXPECT_EQ(VectorUtils::DirectionHorizontal({0, 1}, {1, 0}), 1);
}

TEST(VectorUtils, Rotations) {
    ExpectNear(VectorUtils::RotateVector({1, 0}, kPi / 2), {0, 1}, "quarter turn counter-clockwise");
    ExpectNear(VectorUtils::RotateVector({1, 2}, kPi), {-1, -2}, "half turn");
    // The offset from the centre, (1, 0), turns into (0, 1); adding the centre back gives (1, 2).
    ExpectNear(VectorUtils::RotateVectorAround({2, 1}, {1, 1}, kPi / 2), {1, 2}, "around (1, 1)");
}

TEST(VectorUtils, Angles) {
    EXPECT_FLOAT_EQ(VectorUtils::RadiansAtanBetween({0, 1}), kPi / 2);
    // With two points the angle belongs to their difference, here (0, 2), which points straight
    // up.
    EXPECT_FLOAT_EQ(VectorUtils::RadiansAtanBetween({1, 1}, {1, 3}), kPi / 2);
    // The z values differ on purpose: the angle is taken in the xy plane from the difference (-1,
    // 0).
    EXPECT_FLOAT_EQ(VectorUtils::AngleInRad({1, 1, 5}, {0, 1, -5}), kPi);
    EXPECT_FLOAT_EQ(VectorUtils::AngleInDeg({0, 0, 0}, {0, 1, 0}), 90.0f);
    EXPECT_EQ(VectorUtils::AngleInDeg({0, 0, 0}, {-1, 0, 0}), 180.0f);

    // Signed by the direction of pB - pA.
    EXPECT_FLOAT_EQ(VectorUtils::RadiansAcosBetween({1, 0}, {0, 1}), -kPi / 2);
    EXPECT_FLOAT_EQ(VectorUtils::RadiansAcosBetween({0, 1}, {1, 0}), kPi / 2);
    // The one-vector form agrees with the two-vector form whose second argument is (0, 1).
    EXPECT_FLOAT_EQ(VectorUtils::RadiansAcosBetween({1, 0}), -kPi / 2);
    EXPECT_FLOAT_EQ(VectorUtils::RadiansAcosBetween({-1, 0}), kPi / 2);
    EXPECT_TRUE(std::isnan(VectorUtils::RadiansAcosBetween({0, 0}, {0, 1})));

    // Clockwise turns are positive.
    EXPECT_FLOAT_EQ(VectorUtils::DegreesAcosBetweenVectorsTrue({0, 1}, {1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(VectorUtils::DegreesAcosBetweenVectorsTrue({1, 0}, {0, 1}), -90.0f);
    // The tolerance is wide because acos is very steep near 1: a cosine one float step too low
    // already gives about 0.02 degrees instead of 0.
    EXPECT_NEAR(VectorUtils::DegreesAcosBetweenVectorsTrue({2, 0}, {5, 0}), 0.0f, 0.03f);
}

// The angle runs from world to v, counter-clockwise positive, in the range above -180 up to and
// including 180. That sign is the reverse of DegreesAcosBetweenVectorsTrue.
TEST(VectorUtils, DegreesBetweenVectorsTranformedStaysInHalfOpenRange) {
    struct Case {
        Vector2 world, v;
        float degrees;
    } cases[] = {
        {{1, 0}, {-1, 0}, 180.0f},  // never -180
        {{1, 0}, {0, -1}, -90.0f},
        {{1, 0}, {0, 1}, 90.0f},
        {{0, 1}, {1, 0}, -90.0f},
        {{-1, 0}, {1, 0}, 180.0f},
        {{1, 1}, {1, 1}, 0.0f},
        {{0, -1}, {0, 1}, 180.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VectorUtils::DegreesBetweenVectorsTranformed(c.world, c.v), c.degrees) << c.world << c.v;
}

// The winding must not matter, so the same square is tried in both directions. Points without any
// enclosed area, whether none at all or three on one line, give NaN in both components.
TEST(VectorUtils, CentroidOfAPolygon) {
    std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    ExpectNear(VectorUtils::GetCentroid(square), {1, 1}, "counter-clockwise square");
    std::vector<Vector2> reversed(square.rbegin(), square.rend());
    ExpectNear(VectorUtils::GetCentroid(reversed), {1, 1}, "clockwise square");
    ExpectNear(VectorUtils::GetCentroid({{0, 0}, {3, 0}, {0, 3}}), {1, 1}, "triangle");
    ExpectNear(VectorUtils::GetCentroid({{4, 4}, {6, 4}, {6, 8}, {4, 8}}), {5, 6}, "rectangle away from the origin");
    Vector2 empty = VectorUtils::GetCentroid({});
    EXPECT_TRUE(std::isnan(empty.x) && std::isnan(empty.y));
    Vector2 flat = VectorUtils::GetCentroid({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_TRUE(std::isnan(flat.x) && std::isnan(flat.y));
}
