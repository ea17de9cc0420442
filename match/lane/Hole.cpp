/*
 * Swaps the hole's surface between its charge colours and the theme's neutral material, and passes
 * a caught lane ball on to the CatchBall listeners.
 */
#include "match/lane/Hole.h"

#include "match/lane/LaneContact.h"

namespace vq {

void Hole::ShowMaterial(int index) {
    engine::MeshRenderer* r = holeRenderer.get();
    // An index without a material keeps the present look.
    if (r && index >= 0 && index < static_cast<int>(holeMaterials.size()))
        r->SetSharedMaterial(holeMaterials[static_cast<std::size_t>(index)]);
}

void Hole::SetHoleColor(bool isRed) {
    IsRed = isRed;
    ShowMaterial(isRed ? 1 : 0);
    IsColorActive = true;
}

void Hole::ResetColor() {
    ShowMaterial(themeId);
    IsColorActive = false;
}

void Hole::SetTheme(int theme) {
    // Skips the blue and red entries: theme 3 gives index 5.
    themeId = theme + 2;
    if (!IsColorActive) ShowMaterial(themeId);
}

void Hole::OnTriggerEnter(engine::Collider* other) {
    Ball* ball = LaneBall(other);
    if (!ball) return;
    if (!CatchBall.empty()) CatchBall.Invoke(id, ball);
}

}  // namespace vq
