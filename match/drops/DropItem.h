#pragma once
// A drop on the lane: dressed by its kind when placed, it drops in over its hole, bobs, and when the scoring
// takes it plays its pick-up (fade, effect, floating text) and goes 2 s later.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/fx/Material.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Sprite.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "match/controller/MatchDrop.h"

namespace vq {

class DropItem : public engine::Component, public MatchDrop {
public:
    DropItem();

    // Template values ------------------------------------------------------------------------------------
    /// Pictures by drop type 0 to 5 (bombs, prizes, lightning).
    std::vector<std::shared_ptr<engine::Sprite>> DropImages;
    /// Multiplier badges by multiplier value.
    std::vector<std::shared_ptr<engine::Sprite>> NegativeImages;
    std::vector<std::shared_ptr<engine::Sprite>> PositiveImages;
    /// The four tubes by drop type - 6.
    std::vector<std::shared_ptr<engine::Sprite>> ChemicalTubesImages;
    std::vector<std::shared_ptr<engine::Sprite>> ChemicalTubesGlows;
    std::vector<std::shared_ptr<engine::Material>> ChemicalEffectsMaterials;
    /// Pick-up effects by drop type 0 to 9.
    std::vector<engine::Ref<engine::ParticleSystem>> Effects;
    /// The bubbling of a tube.
    engine::Ref<engine::ParticleSystem> ChemicalEffect;
    /// Shows bombs, prizes and multiplier badges.
    engine::Ref<engine::SpriteRenderer> PrizeAndBombs;
    engine::Ref<engine::SpriteRenderer> LightningImage;
    engine::Ref<engine::GameObject> ChemicalTubesParent;
    engine::Ref<engine::GameObject> ChemicalTubesBg;
    engine::Ref<engine::SpriteRenderer> ChemicalTubesGlow;
    engine::Ref<engine::SpriteRenderer> ChemicalTubesImage;
    /// The pick-up text.
    engine::Ref<engine::Text> Text;

    /// Takes its kind and hole, dresses itself and starts dropping in.
    void Init(vq::DropType dropType, int holeId, bool isNegative, int multiplier);
    /// The bobbing; called when the drop-in completes.
    void RunLoop();
    /// Starts the pick-up, showing `text`.
    void DestroyItem(const std::string& text) override;
    /// The pick-up started.
    bool IsTaken() const { return taken_; }

    /// Told when the item goes, whoever destroys it.
    std::function<void(DropItem*)> onGone;

    void OnDestroy() override;

private:
    engine::Routine DestroyItemRoutine(std::string text);
    /// The renderer the item's look is drawn with (none for a tube).
    engine::SpriteRenderer* ShownRenderer() const;

    bool taken_ = false;
};

}  // namespace vq
