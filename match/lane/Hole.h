#pragma once
// A scoring hole: reports a ball that drops into it, carries its points, sound and colour (red charges the
// attack magic, blue the special magic, neutral nothing) and the Blitz multiplier with its sign.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/fx/Material.h"
#include "engine/fx/MeshRenderer.h"
#include "match/lane/Ball.h"

namespace vq {

class Hole : public engine::Component {
public:
    /// Raised with the hole id when a ball enters.
    engine::Event<int, Ball*> CatchBall;
    /// The hole's coloured surface.
    engine::Ref<engine::MeshRenderer> holeRenderer;
    /// [0] blue, [1] red, [2 + theme] the neutral material of each lane theme.
    std::vector<std::shared_ptr<engine::Material>> holeMaterials;
    /// 0 to 6 for the regular holes; above 6 for the extra holes of a magic.
    int id = 0;
    /// Effect played when a ball is caught here.
    std::string SoundId;
    int points = 0;
    /// Colour of the last SetHoleColor: true red, false blue.
    bool IsRed = false;
    /// The hole shows red or blue and charges a magic when hit.
    bool IsColorActive = false;
    /// Blitz: this multiplier hole subtracts.
    bool IsNegative = false;
    /// Blitz: the multiplier, 4 to 10.
    int Multiplier = 0;
    /// Index of the neutral material.
    int themeId = 2;

    int Id() const { return id; }
    int Points() const { return points; }
    void SetHoleColor(bool isRed);
    void ResetColor();
    /// Takes the theme's neutral material; a coloured hole keeps its colour until its next reset.
    void SetTheme(int theme);

    void OnTriggerEnter(engine::Collider* other) override;

private:
    void ShowMaterial(int index);
};

}  // namespace vq
