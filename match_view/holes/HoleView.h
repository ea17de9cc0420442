#pragma once
// What a scoring hole shows beside its colour: the flying score text, the alternative point labels, the hit
// effect, the daily-challenge look and the visuals magics switch (block, carrot, shark, the extra hole's
// surface). It sits on the hole's own object.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "match/lane/Hole.h"

namespace vq {

class HoleView : public engine::Component {
public:
    HoleView();

    /// The hole on the same object.
    engine::Ref<Hole> hole;
    /// Template and anchor of the flying score text; absent on some holes.
    engine::Ref<engine::Text> ScoreText;
    /// Parent of the flying score texts.
    engine::Ref<engine::GameObject> ScoreTextParent;
    /// Block visual over the hole.
    engine::Ref<engine::GameObject> block;
    /// Carrot visual (holes 0 to 3).
    engine::Ref<engine::GameObject> Carrot;
    /// Shark visual (holes 0 to 4).
    engine::Ref<engine::GameObject> Shark;
    /// Local position of the daily-challenge target effect for this hole.
    engine::Vector3 EffectPosition;
    engine::Ref<engine::ParticleSystem> HitEffect;
    // Alternative point labels: normal, special-magic and "ten" views.
    engine::Ref<engine::GameObject> NormalScoreView;
    engine::Ref<engine::GameObject> SpecialScoreView;
    engine::Ref<engine::GameObject> TenScoreView;
    /// A shark animation runs in this hole.
    bool IsSharkMoving = false;
    /// Flying score texts still alive, oldest first.
    std::vector<engine::Ref<engine::GameObject>> animItems;
    /// Carrot positions per hole id 0 to 3, shark positions per hole id 0 to 4 (local).
    std::vector<engine::Vector3> carrotStartPos, carrotEndPos, sharkStartPos, sharkEndPos;

    /// Neutral look without the theme material: the surface turns white.
    void SnowEffect();
    void ChangeBlockState();
    void ChangeCarrotState(bool isActive);
    void DisableCarrot();
    /// Shows or hides the object of the hole's surface (extra holes).
    void ChangeHoleRendererState();
    void ChangeSharkState(bool isActive);
    void MoveShark(bool isUp);
    /// The surface turns yellow: the daily challenge's target.
    void DailyChallangeView();
    /// World position of the hit effect.
    engine::Vector3 GetEffectPos() const;
    void ShowScoreFlyEffect(int score);
    /// Destroys the oldest flying score text.
    void DestoyAnimItem();
    void SetScoreView(bool isSpecial, bool isTen, bool isActive);

    /// The view of a hole, or none.
    static HoleView* Of(Hole* hole);

    void Awake() override;
    void OnDestroy() override;

private:
    int Id() const;
    void OnCatch(int id, Ball* ball);
    /// The surface material as this hole's own copy.
    engine::Material* OwnMaterial();

    /// Draws the splash sound's number; never the generator the rules draw from.
    engine::SystemRandom soundRandom_{7};
    bool subscribed_ = false;
};

}  // namespace vq
