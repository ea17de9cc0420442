/*
 * Checks the tolerances of the vector type and the rotations made from Euler angles. Vectors and
 * rotations are mostly compared with their own approximate equality, so its limits matter for the
 * other checks.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

TEST(Vector, NormalizeCutsOffTinyVectors) {
    // 0.000009 is below the cutoff and gives the zero vector; 0.00002 is above it and gives full
    // length 1.
    EXPECT_EQ(Vector3(0.000009f, 0, 0).normalized().sqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(Vector3(0.00002f, 0, 0).normalized().x, 1.0f);
    EXPECT_FLOAT_EQ(Vector2(3, 4).normalized().y, 0.8f);
}

TEST(Vector, EqualityIsApproximate) {
    // A difference of 0.000005 counts as equal, one of 0.0001 does not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000005f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.0001f, 2, 3));
}

TEST(Quaternion, EulerRoundTripsAndRotates) {
    struct Case { float x, y, z; } cases[] = {{0, 90, 0}, {30, 45, 60}, {10, 200, 300}, {0, 0, 270}};
    for (auto c : cases) {
        Vector3 e = Quaternion::Euler(c.x, c.y, c.z).eulerAngles();
        // Rotations are compared, not angles, because different angles can describe the same
        // rotation.
        EXPECT_TRUE(Quaternion::Euler(e) == Quaternion::Euler(c.x, c.y, c.z)) << c.x << "," << c.y << "," << c.z;
    }
    Vector3 r = Quaternion::Euler(0, 90, 0) * Vector3::forward();
    EXPECT_TRUE(r == Vector3::right()) << r;
    Vector3 u = Quaternion::Euler(0, 0, 90) * Vector3::right();
    EXPECT_TRUE(u == Vector3::up()) << u;
}
