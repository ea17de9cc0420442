/*
 * Turns the lane's JSON text into a checked LaneLayout and answers where points of the lane's
 * surface lie. Loading reads the file's text and hands it to Parse, which fills a local layout and
 * throws LaneLayoutError at the first bad value, so a caller gets no half-filled lane. The
 * geometry methods then work from the parsed surface numbers alone. They measure a distance u
 * along the side profile from the run-up's near end: flat run-up, circular curve, straight ramp.
 * The scene builder places its pieces through them, adding RampFoot to distances given along the
 * ramp.
 */
#include "scenes/game/LaneLayout.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace vq {

namespace {

using nlohmann::json;

// The finite check matters although JSON cannot write infinity: 1e40 is a valid JSON number but
// overflows a float.
float Number(const json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) throw LaneLayoutError(where + "." + key + " must be a number");
    const float v = it->get<float>();
    if (!std::isfinite(v)) throw LaneLayoutError(where + "." + key + " must be finite");
    return v;
}

// Number has already refused NaN, which the comparison with 0 would let through.
float Positive(const json& j, const char* key, const std::string& where) {
    const float v = Number(j, key, where);
    if (v <= 0) throw LaneLayoutError(where + "." + key + " must be above 0");
    return v;
}

engine::Vector3 Vec(const json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) throw LaneLayoutError(where + "." + key + " must be [x, y, z]");
    engine::Vector3 v;
    float* parts[] = {&v.x, &v.y, &v.z};
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[static_cast<std::size_t>(i)].is_number()) throw LaneLayoutError(where + "." + key + " must hold numbers");
        *parts[i] = (*it)[static_cast<std::size_t>(i)].get<float>();
    }
    return v;
}

// The result refers into j, so it is valid only while the parsed document lives; Parse keeps that
// document until it returns.
const json& Object(const json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) throw LaneLayoutError(where + "." + key + " must be an object");
    return *it;
}

// Both ends are required and an empty band is refused: from 1.2 to 1.2 throws. The scene builder
// uses to minus from as a collider's length, which therefore stays above 0.
LaneLayout::Band ReadBand(const json& j, const char* key) {
    const json& b = Object(j, key, "lane");
    LaneLayout::Band band{Number(b, "from", key), Number(b, "to", key)};
    if (band.to <= band.from) throw LaneLayoutError(std::string(key) + ".to must be above its from");
    return band;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

LaneLayout LaneLayout::Parse(std::string_view text) {
    json j;
    try {
        // Parser errors are rethrown as LaneLayoutError, so malformed text and bad values reach
        // the caller as one type.
        j = json::parse(text);
    } catch (const json::exception& e) {
        throw LaneLayoutError(std::string("the lane file is not JSON: ") + e.what());
    }
    if (!j.is_object()) throw LaneLayoutError("the lane file must hold an object");
    LaneLayout l;
    // The ball is read before the holes because their size check needs its radius.
    const json& b = Object(j, "ball", "lane");
    l.ball = {Positive(b, "radius", "ball"), Positive(b, "mass", "ball"),     Number(b, "drag", "ball"),
              Number(b, "angularDrag", "ball"), Number(b, "friction", "ball"), Number(b, "bounciness", "ball")};
    const json& t = Object(j, "throw", "lane");
    l.forwardForce = Number(t, "forward", "throw");
    l.horizontalForce = Number(t, "horizontal", "throw");
    l.verticalForce = Number(t, "vertical", "throw");
    l.startPos = Vec(j, "startPos", "lane");
    l.camera = Vec(j, "camera", "lane");
    // The two camera angles are optional; an absent key leaves the layout's initial value in
    // place.
    if (j.contains("cameraPitch")) l.cameraPitch = Number(j, "cameraPitch", "lane");
    if (j.contains("cameraFieldOfView")) {
        l.cameraFieldOfView = Positive(j, "cameraFieldOfView", "lane");
        if (l.cameraFieldOfView >= 150) throw LaneLayoutError("lane.cameraFieldOfView must be below 150 degrees");
    }
    const json& s = Object(j, "surface", "lane");
    l.halfWidth = Positive(s, "halfWidth", "surface");
    l.wallHeight = Positive(s, "wallHeight", "surface");
    l.runUpFrom = Number(s, "runUpFrom", "surface");
    l.rampStart = Number(s, "rampStart", "surface");
    if (l.rampStart <= l.runUpFrom) throw LaneLayoutError("surface.rampStart must lie beyond runUpFrom");
    l.curveRadius = Positive(s, "curveRadius", "surface");
    // The order of the tests matters: indexing a const JSON object with a missing key is
    // undefined, so contains comes first. A value written as 4.0 is refused, since it is not
    // stored as an integer.
    if (!s.contains("curveSegments") || !s["curveSegments"].is_number_integer() || s["curveSegments"].get<int>() < 1)
        throw LaneLayoutError("surface.curveSegments must be a whole number of at least 1");
    l.curveSegments = s["curveSegments"].get<int>();
    l.rampAngle = Positive(s, "rampAngle", "surface");
    if (l.rampAngle >= 80) throw LaneLayoutError("surface.rampAngle must be below 80 degrees");
    l.rampLength = Positive(s, "rampLength", "surface");
    l.surfaceFriction = Number(s, "friction", "surface");
    l.surfaceBounciness = Number(s, "bounciness", "surface");
    l.bandStep = Number(s, "bandStep", "surface");
    l.holeStep = Number(s, "holeStep", "surface");

    auto holes = j.find("holes");
    if (holes == j.end() || !holes->is_array()) throw LaneLayoutError("lane.holes must be an array");
    for (const json& h : *holes) {
        const std::string where = "hole";
        Hole hole;
        if (!h.contains("id") || !h["id"].is_number_integer()) throw LaneLayoutError("hole.id must be an integer");
        hole.id = h["id"].get<int>();
        if (!h.contains("points") || !h["points"].is_number_integer()) throw LaneLayoutError("hole.points must be an integer");
        hole.points = h["points"].get<int>();
        if (!h.contains("sound") || !h["sound"].is_string()) throw LaneLayoutError("hole.sound must be a string");
        hole.sound = h["sound"].get<std::string>();
        hole.x = Number(h, "x", where);
        hole.s = Number(h, "s", where);
        hole.width = Positive(h, "width", where);
        hole.length = Positive(h, "length", where);
        // The opening must be wider and longer than the ball's diameter: with radius 0.1, a width
        // of 0.2 is refused and 0.21 passes.
        if (hole.width <= 2 * l.ball.radius || hole.length <= 2 * l.ball.radius)
            throw LaneLayoutError("hole " + std::to_string(hole.id) + " is too small for the ball");
        l.holes.push_back(hole);
    }
    // An id must equal its place in the list, which rules out gaps and duplicates: ids 0, 1, 1
    // fail at index 2. The scene builder relies on this when it indexes the row depths by hole id.
    for (std::size_t i = 0; i < l.holes.size(); ++i) {
        if (l.holes[i].id != static_cast<int>(i)) throw LaneLayoutError("holes must be listed by id from 0");
    }
    if (l.holes.size() != 7) throw LaneLayoutError("the lane needs the seven scoring holes 0 to 6");

    l.topGutter = ReadBand(j, "topGutter");
    l.cleaner = ReadBand(j, "cleaner");
    l.fiveWay = ReadBand(j, "fiveWay");
    // Boosters and unblocks are optional: without an array under the key the list stays empty, but
    // a bad entry inside one still throws.
    if (auto it = j.find("boosters"); it != j.end() && it->is_array()) {
        for (const json& x : *it)
            l.boosters.push_back({Number(x, "s", "booster"), Positive(x, "length", "booster"), Number(x, "forward", "booster"),
                                  Number(x, "horizontal", "booster"), Number(x, "vertical", "booster")});
    }
    if (auto it = j.find("unblocks"); it != j.end() && it->is_array()) {
        for (const json& x : *it)
            l.unblocks.push_back({Vec(x, "position", "unblock"), Vec(x, "size", "unblock"), Number(x, "x", "unblock")});
    }
    return l;
}

LaneLayout LaneLayout::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LaneLayoutError("cannot read " + file.string());
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str());
}

LaneLayout LaneLayout::Load() { return Load(engine::Resources::AssetsDir() / "match" / "Lane.json"); }

// The curve's length is its radius times the angle in radians. With a run-up of 4, radius 2 and
// angle 30 degrees, the foot lies at 4 + 1.047 = 5.047.
float LaneLayout::RampFoot() const { return (rampStart - runUpFrom) + curveRadius * rampAngle * kDegToRad; }

float LaneLayout::ProfileLength() const { return RampFoot() + rampLength; }

// The three stretches join without a gap, because each formula starts where the previous one ends.
// With runUpFrom 0, rampStart 4, radius 2 and 30 degrees, the foot is at y = 2 * (1 - 0.866) =
// 0.268 and z = 4 + 2 * 0.5 = 5. A u outside the profile is not clamped: it extends the run-up
// backwards or the ramp onwards, which places the back wall just past the ramp's top.
engine::Vector3 LaneLayout::ProfilePoint(float u) const {
    const float flat = rampStart - runUpFrom;
    const float theta = rampAngle * kDegToRad;
    if (u <= flat) return {0, 0, runUpFrom + u};
    const float arc = curveRadius * theta;
    if (u <= flat + arc) {
        const float phi = (u - flat) / curveRadius;
        return {0, curveRadius * (1 - std::cos(phi)), rampStart + curveRadius * std::sin(phi)};
    }
    const float d = u - flat - arc;
    return {0, curveRadius * (1 - std::cos(theta)) + d * std::sin(theta), rampStart + curveRadius * std::sin(theta) + d * std::cos(theta)};
}

engine::Vector3 LaneLayout::ProfileNormal(float u) const {
    const float flat = rampStart - runUpFrom;
    const float theta = rampAngle * kDegToRad;
    // The angle grows along the curve and is capped at the ramp's angle, so the normal stays
    // constant on the ramp.
    const float phi = u <= flat ? 0 : std::min((u - flat) / curveRadius, theta);
    return {0, std::cos(phi), -std::sin(phi)};
}

// Height is measured at right angles to the surface, not straight up, and a negative one lies
// below it. At the foot of a 30 degree ramp, height 0.1 adds 0.087 to y and takes 0.05 from z.
engine::Vector3 LaneLayout::SurfacePoint(float x, float u, float height) const {
    const engine::Vector3 p = ProfilePoint(u);
    const engine::Vector3 n = ProfileNormal(u);
    return {x, p.y + n.y * height, p.z + n.z * height};
}

}  // namespace vq
