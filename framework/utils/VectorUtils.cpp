/*
 * Does 2D vector arithmetic on floats without shared state. DotProduct and Cross feed the
 * projections, the side test and the acos angles, while the remaining angles come from Atan2. Sign
 * conventions differ between the angle methods, so one cannot simply replace another.
 */
#include "framework/utils/VectorUtils.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace vq {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRad2Deg = 57.29578f;

// Plain == would report two not-a-number values as different; it also treats 0 and -0 as equal.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

float Length(Vector2 v) { return Mathf::Sqrt(VectorUtils::DotProduct(v, v)); }

}  // namespace

Vector2 VectorUtils::ToVector2(Vector3 vector) { return {vector.x, vector.y}; }

Vector3 VectorUtils::ToVector3(Vector2 vector) { return {vector.x, vector.y, 0.0f}; }

bool VectorUtils::EqualsByVector2(Vector2 vector, Vector2 anotherVector) {
    return SameFloat(vector.x, anotherVector.x) && SameFloat(vector.y, anotherVector.y);
}

bool VectorUtils::EqualsByVector2(Vector3 vector, Vector2 anotherVector) {
    return EqualsByVector2(ToVector2(vector), anotherVector);
}

Vector2 VectorUtils::Project2(Vector2 vector, Vector2 onNormal, float& num) {
    num = DotProduct(onNormal, onNormal);
    // A squared length is never negative, so only an exact zero is caught here, and num stays 0.
    // Otherwise, (3, 4) on (2, 0) gives num = 6 / 4 = 1.5 and the result (3, 0).
    if (num < std::numeric_limits<float>::denorm_min()) return Vector2::zero();
    num = DotProduct(vector, onNormal) / num;
    return onNormal * num;
}

std::vector<Vector2> VectorUtils::ToAarray2D(const std::vector<Vector3>& array) {
    std::vector<Vector2> result;
    result.reserve(array.size());
    for (Vector3 v : array) result.push_back(ToVector2(v));
    return result;
}

std::vector<Vector3> VectorUtils::ToAarray3D(const std::vector<Vector2>& array) {
    std::vector<Vector3> result;
    result.reserve(array.size());
    for (Vector2 v : array) result.push_back(ToVector3(v));
    return result;
}

std::vector<Vector2> VectorUtils::ToList2D(const std::vector<Vector3>& list) { return ToAarray2D(list); }

std::vector<Vector3> VectorUtils::ToList3D(const std::vector<Vector2>& list) { return ToAarray3D(list); }

Vector2 VectorUtils::GetCentroid(const std::vector<Vector2>& array) {
    float total = 0.0f, cx = 0.0f, cy = 0.0f;
    const std::size_t n = array.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 p = array[i];
        // The modulo joins the last point back to the first; for an empty array the loop body
        // never runs, so there is no modulo by zero.
        Vector2 q = array[(i + 1) % n];
        // Signed area of the triangle formed by the origin, p and q. Its centroid is (p + q) / 3,
        // as the origin adds nothing. Dividing by the signed total cancels the sign, so either
        // winding order works.
        float area = (p.x * q.y - p.y * q.x) * 0.5f;
        total += area;
        cx += (p.x + q.x) * (area * 0.33333334f);
        cy += (p.y + q.y) * (area * 0.33333334f);
    }
    // IEEE arithmetic: a zero area gives an infinite reciprocal and not-a-number components.
    float inverse = 1.0f / total;
    return {cx * inverse, cy * inverse};
}

Vector2 VectorUtils::RotateVector(Vector2 v, float rad) {
    float c = Mathf::Cos(rad), s = Mathf::Sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 VectorUtils::RotateVectorAround(Vector2 v, Vector2 origin, float rad) {
    return origin + RotateVector(v - origin, rad);
}

float VectorUtils::DotProduct(Vector2 pA, Vector2 pB) { return pA.x * pB.x + pA.y * pB.y; }

// Positive when pB lies counter-clockwise from pA, negative when clockwise, with y pointing up.
float VectorUtils::Cross(Vector2 pA, Vector2 pB) { return pA.x * pB.y - pA.y * pB.x; }

int VectorUtils::DirectionHorizontal(Vector2 t_Main, Vector2 t_V) {
    float cross = Cross(t_V, t_Main);
    if (cross >= 0.0f) return 1;
    if (cross < 0.0f) return -1;
    return 0;
}

// Against (0, 1) the cross product reduces to t_V.x, so for finite input the result is 1 for x of
// 0 or more and -1 for negative x.
int VectorUtils::DirectionHorizontal(Vector2 t_V) { return DirectionHorizontal(Vector2(0.0f, 1.0f), t_V); }

// A quarter turn clockwise: (0, 1) becomes (1, 0).
Vector2 VectorUtils::GetPerpendicular(Vector2 pValue) { return {pValue.y, -pValue.x}; }

Vector2 VectorUtils::GetProjection(Vector2 pOnto, Vector2 pV) {
    return pOnto * (DotProduct(pOnto, pV) / DotProduct(pOnto, pOnto));
}

float VectorUtils::RadiansAcosBetween(Vector2 pA, Vector2 pB) {
    float cosine = DotProduct(pA, pB) / (Length(pA) * Length(pB));
    // The sign follows the x difference, not the turn: from (1, 0) to (0, 1) the acos is pi/2, but
    // x falls by 1, so the result is -pi/2.
    return std::acos(cosine) * static_cast<float>(DirectionHorizontal(pB - pA));
}

float VectorUtils::RadiansAcosBetween(Vector2 pV) { return RadiansAcosBetween(pV, Vector2(0.0f, 1.0f)); }

float VectorUtils::DegreesAcosBetweenVectorsTrue(Vector2 from, Vector2 to) {
    Vector2 a = from.normalized(), b = to.normalized();
    float angle = std::acos(DotProduct(a, b));
    // A counter-clockwise turn is negated, so (1, 0) to (0, 1) gives -90. Opposite vectors have a
    // cross product of 0 and give -180.
    if (Cross(a, b) >= 0.0f) angle = -angle;
    return angle * kRad2Deg;
}

float VectorUtils::RadiansAtanBetween(Vector2 pV) { return Mathf::Atan2(pV.y, pV.x); }

float VectorUtils::RadiansAtanBetween(Vector2 v, Vector2 pWorldV) {
    return Mathf::Atan2(pWorldV.y - v.y, pWorldV.x - v.x);
}

float VectorUtils::DegreesBetweenVectorsTranformed(Vector2 pWorldV, Vector2 v) {
    float d = Mathf::Atan2(v.y, v.x) * kRad2Deg - Mathf::Atan2(pWorldV.y, pWorldV.x) * kRad2Deg;
    // Wraps the difference into 0 to 360 before the upper half is shifted down: -170 minus 170 is
    // -340, which wraps to 20, while 340 wraps to itself and ends as -20.
    d = Mathf::Clamp(d - Mathf::Floor(d / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float VectorUtils::AngleInRad(Vector3 vec1, Vector3 vec2) { return Mathf::Atan2(vec2.y - vec1.y, vec2.x - vec1.x); }

float VectorUtils::AngleInDeg(Vector3 vec1, Vector3 vec2) { return AngleInRad(vec1, vec2) * 180.0f / 3.1415927f; }

}  // namespace vq
