/*
 * Lights the row on enabling, so stars must be set before activation.
 */
#include "match_view/results/StarController.h"

namespace vq {

void StarController::OnEnable() {
    for (std::size_t i = 0; i < StarItems.size(); ++i)
        if (engine::GameObject* star = StarItems[i].get()) star->SetActive(static_cast<int>(i) < stars);
}

}  // namespace vq
