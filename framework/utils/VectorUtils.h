#pragma once
// 2D vector conversions, products, projections, rotations and angles (radians unless the
// name says degrees), all in single precision.

#include <vector>

#include "engine/math/Vector.h"

namespace vq {

class VectorUtils {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector2 ToVector2(Vector3 vector);
    static Vector3 ToVector3(Vector2 vector);
    /// Exact component equality, not-a-number equal to not-a-number.
    static bool EqualsByVector2(Vector2 vector, Vector2 anotherVector);
    /// As above on x and y; z ignored.
    static bool EqualsByVector2(Vector3 vector, Vector2 anotherVector);
    /// Projection of vector on onNormal; num receives the squared length of onNormal, then
    /// (when that is not below the smallest positive float) the projection factor.
    static Vector2 Project2(Vector2 vector, Vector2 onNormal, float& num);
    static std::vector<Vector2> ToAarray2D(const std::vector<Vector3>& array);
    static std::vector<Vector3> ToAarray3D(const std::vector<Vector2>& array);
    static std::vector<Vector2> ToList2D(const std::vector<Vector3>& list);
    static std::vector<Vector3> ToList3D(const std::vector<Vector2>& list);
    /// Area-weighted centroid of the closed polygon; not-a-number for an empty or flat one.
    static Vector2 GetCentroid(const std::vector<Vector2>& array);
    /// Counter-clockwise rotation by rad.
    static Vector2 RotateVector(Vector2 v, float rad);
    static Vector2 RotateVectorAround(Vector2 v, Vector2 origin, float rad);
    static float DotProduct(Vector2 pA, Vector2 pB);
    static float Cross(Vector2 pA, Vector2 pB);
    /// 1 when Cross(t_V, t_Main) is 0 or more, -1 when below 0, 0 when it is not a number.
    static int DirectionHorizontal(Vector2 t_Main, Vector2 t_V);
    static int DirectionHorizontal(Vector2 t_V);
    static Vector2 GetPerpendicular(Vector2 pValue);
    /// pV projected on pOnto; a zero pOnto gives not-a-number components.
    static Vector2 GetProjection(Vector2 pOnto, Vector2 pV);
    /// Unclamped acos of the cosine, signed by DirectionHorizontal(pB - pA).
    static float RadiansAcosBetween(Vector2 pA, Vector2 pB);
    static float RadiansAcosBetween(Vector2 pV);
    /// Degrees from from to to, clockwise turns positive.
    static float DegreesAcosBetweenVectorsTrue(Vector2 from, Vector2 to);
    static float RadiansAtanBetween(Vector2 pV);
    static float RadiansAtanBetween(Vector2 v, Vector2 pWorldV);
    /// Direction angle of v minus that of pWorldV, in degrees within (-180, 180].
    static float DegreesBetweenVectorsTranformed(Vector2 pWorldV, Vector2 v);
    static float AngleInRad(Vector3 vec1, Vector3 vec2);
    static float AngleInDeg(Vector3 vec1, Vector3 vec2);
};

}  // namespace vq
