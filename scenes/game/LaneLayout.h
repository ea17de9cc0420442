#pragma once
// The authored lane of "GameScene": the ball, the throw forces, the lane's profile (a flat run-up that curves
// into a straight ramp), its walls, the scoring holes cut into the ramp, and the zones and pushers on it. Read from the
// data file assets/match/Lane.json.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace vq {

class LaneLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LaneLayout {
    struct BallBody {
        float radius = 0.06f;
        float mass = 0.17f;
        float drag = 0;
        float angularDrag = 0.05f;
        float friction = 0.5f;
        float bounciness = 0.05f;
    };
    struct Hole {
        int id = 0;
        int points = 0;
        std::string sound;
        /// Centre across the lane.
        float x = 0;
        /// Centre along the ramp, measured from the ramp's foot.
        float s = 0;
        /// Size of the opening across and along the ramp.
        float width = 0.15f;
        float length = 0.15f;
    };
    struct Band {
        /// Start and end along the profile (run-up z, or ramp s), whole width.
        float from = 0, to = 0;
    };
    struct Booster {
        float s = 0;
        float length = 0.1f;
        float forward = 0, horizontal = 0, vertical = 0;
    };
    struct Unblock {
        engine::Vector3 position;
        engine::Vector3 size{0.1f, 0.1f, 0.1f};
        float x = 0;
    };

    BallBody ball;
    float forwardForce = 0, horizontalForce = 0, verticalForce = 0;
    engine::Vector3 startPos;
    engine::Vector3 camera{0, 2.899f, -1.792f};
    /// The camera looks down the lane at this angle (degrees), with this vertical field of view.
    float cameraPitch = 25;
    float cameraFieldOfView = 60;
    float halfWidth = 0.8f;
    float wallHeight = 0.25f;
    /// The run-up starts at this z (behind the start) and curves into the ramp from z = rampStart on.
    float runUpFrom = -0.6f;
    float rampStart = 0.6f;
    /// Radius of the curve between the run-up and the ramp, and the number of flat pieces it is made of.
    float curveRadius = 1.5f;
    int curveSegments = 10;
    /// Ramp angle in degrees.
    float rampAngle = 30;
    float rampLength = 4;
    float surfaceFriction = 0.5f;
    float surfaceBounciness = 0.05f;
    /// Each band of the ramp lies this much below the one before it, so a ball rolling up meets no edge.
    float bandStep = 0.002f;
    /// The ramp beyond a row of holes lies this much lower still: a fast ball flies over the opening, a ball
    /// rolling back meets the step and drops into the hole below it.
    float holeStep = 0.05f;
    std::vector<Hole> holes;
    /// The miss gutter across the top of the ramp.
    Band topGutter;
    /// The cleaner across the run-up (z band).
    Band cleaner;
    /// The five-way zone across the ramp (s band).
    Band fiveWay;
    std::vector<Booster> boosters;
    std::vector<Unblock> unblocks;

    /// Parses the data file's text; bad or missing values throw LaneLayoutError naming them.
    static LaneLayout Parse(std::string_view json);
    /// Reads assets/match/Lane.json.
    static LaneLayout Load();
    static LaneLayout Load(const std::filesystem::path& file);

    // The lane's profile in the (z, y) plane, by distance u along it from its start ----------------------
    /// Length of the whole profile: run-up, curve and ramp.
    float ProfileLength() const;
    /// Distance along the profile at which the ramp's straight part begins.
    float RampFoot() const;
    /// Point of the surface centre line at distance u.
    engine::Vector3 ProfilePoint(float u) const;
    /// Surface normal at distance u.
    engine::Vector3 ProfileNormal(float u) const;
    /// A point on the surface: across x, along u, lifted by `height` along the normal.
    engine::Vector3 SurfacePoint(float x, float u, float height = 0) const;
};

}  // namespace vq
