#pragma once
// A ball on the lane: waits kinematic at the start, is launched by an impulse, plays its rolling sound while it
// moves, and is put back (the main ball) or destroyed (extra balls) when its run ends.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "match/services/MatchServices.h"

namespace vq {

class Ball : public engine::Component {
public:
    Ball();

    /// The ball's body; kinematic while the ball waits at the start.
    engine::Ref<engine::Rigidbody> BallRigBod;
    /// Shows the ball in its material.
    engine::Ref<engine::MeshRenderer> Renderer;
    /// Effects shown while the ball moves; may be absent.
    engine::Ref<engine::GameObject> Effects;
    /// Trail effect shown at launch when asked; may be absent.
    engine::Ref<engine::GameObject> StartEffect;
    /// The regular ball's material per lane theme 0 to 6.
    std::vector<std::shared_ptr<engine::Material>> Materials;
    /// The ball is in play.
    bool IsMoving = false;
    /// Passes through the cleaner zone still allowed.
    int Counter = 2;
    /// An extra ball, destroyed when it scores or misses.
    bool IsSpecialBall = false;
    bool IsMirageBall = false;
    bool IsViperBall = false;
    /// Side that threw or dropped the ball.
    int PlayerId = 0;
    /// Direction of the last launch.
    engine::Vector3 force;
    bool isBoosteUsed = false;
    bool isRollSoundActive = false;
    engine::Ref<AudioSourceController> rollSoundController;
    /// Where the ball's sounds go; the scene's services when not set.
    MatchServices* services = nullptr;

    void Move(int playerId, engine::Vector3 direction, float hForce, float fForce, float vForce, bool showTrail);
    /// The booster's push, once per launch.
    void Boost(engine::Vector3 boost);
    void SetTheme(int themeId, int ballId, int playerId, const std::vector<std::shared_ptr<engine::Material>>& customMaterials);
    /// Drops the ball under gravity for a side.
    void Fall(int playerId);
    void ResetBall(engine::Vector3 startPos);
    void StopAllSounds();
    /// A sideways push for a stuck ball.
    void Unblock(float x);

    /// In play but wedged, at rest or fallen off the lane: no zone will end its run.
    bool IsStranded() const;
    /// Seconds at rest (below StillSpeed) that make a ball in play stranded.
    static constexpr float StillSeconds = 1.5f;
    /// Seconds in play after which any ball counts as stranded.
    static constexpr float MaxSecondsInPlay = 12.0f;
    static constexpr float StillSpeed = 0.05f;
    /// Height below which a ball has left the lane.
    static constexpr float LostHeight = -3.0f;

    void Update() override;
    void OnDestroy() override;

private:
    MatchServices& Sounds();
    void PlayHitSound();
    void StopRollSound();

    float timeInPlay_ = 0;
    float timeStill_ = 0;
    /// Picks sound variants; never the generator the rules draw from.
    engine::SystemRandom soundRandom_{7};
};

}  // namespace vq
