#pragma once
// The Blitz rules overlay the lobby shows before a Blitz match until the profile has seen it: five panels,
// each with its text, arrow and circle, stepped through with the next control.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace vq {

class BlitzTutorial : public engine::Component {
public:
    engine::Ref<engine::GameObject> TextBg;
    engine::Ref<engine::Text> Text;
    std::vector<engine::Ref<engine::GameObject>> Steps, Arrows, Circles;
    int step = 0;
    static constexpr std::array<const char*, 5> texts = {"Blue holes don't clear off", "Special Magics only",
                                                         "20 balls each round", "Shoot as much balls as you want",
                                                         "Negative & Positive permanent drops"};

    /// Shows the current step; after the last one marks the overlay seen, saves and hides it.
    void ShowStep();
    void OnNextBtnClick();
};

}  // namespace vq
