#pragma once
// What a player sees wrong on one screen of the window: plain panels where a picture belongs, and labels that
// read poorly (contrast below 4.5:1 against the pixels behind them, text running out of its box or broken
// mid-word, hidden behind another picture or the screen's edge, or over another label). It reads the
// drawn frame with and without the labels, so it sees what the player sees.

#include <string>
#include <vector>

#include "engine/render/Screenshot.h"
#include "engine/core/GameObject.h"
#include "engine/window/DesktopFrontEnd.h"

namespace vq::tour {

/// Something wrong with one graphic: the object's path in the scene and what is wrong.
struct Finding {
    std::string object;
    std::string what;
};

struct ScreenReport {
    engine::Screenshot shot;
    bool blank = false;
    std::vector<Finding> fallbackPanels;
    std::vector<Finding> poorLabels;
    /// Every label judged (visible on the screen).
    int labels = 0;
};

/// The contrast ratio of two colours (1 to 21), by their relative luminance.
double ContrastRatio(engine::Color32 a, engine::Color32 b);

/// Draws the current frame, reads it and judges its graphics.
ScreenReport CheckScreen(engine::DesktopFrontEnd& front);

/// The object's path from its scene root ("Canvas/Frame/Title").
std::string PathOf(const engine::GameObject* go);

}  // namespace vq::tour
