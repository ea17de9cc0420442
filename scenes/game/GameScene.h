#pragma once
// The match scene "GameScene" built by code: the authored lane (run-up, ramp, walls, the seven scoring holes,
// the miss, cleaner and five-way zones, boosters and unblockers), the camera, the ball templates and the match
// controller wired to them.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/fx/MeshRenderer.h"
#include "match/controller/GameController.h"
#include "match/controller/MatchView.h"
#include "match/hub/MatchHub.h"
#include "match/lane/Hole.h"
#include "match/lane/LaneParts.h"
#include "match/services/MatchServices.h"
#include "scenes/game/LaneLayout.h"

namespace vq::scenes {

inline constexpr const char* GameSceneName = "GameScene";
/// Template keys of the balls.
inline constexpr const char* RegularBallTemplate = "GameBall";
inline constexpr const char* ViperBallTemplate = "ViperBall";
inline constexpr const char* MirageBallTemplate = "MirageBall";
/// Premium balls: ids 26 to 30.
inline constexpr int FirstPremiumBallId = 26;
inline constexpr int PremiumBallCount = 5;

struct GameSceneSetup {
    MatchHub* hub = nullptr;
    MatchServices* services = nullptr;
    /// Makes the match view on the scene root; a view that shows nothing when not given.
    std::function<MatchView*(engine::GameObject* root, const LaneParts& lane)> makeView;
    /// Runs on the controller once the scene is built, before its objects wake (the opponent, drops and magics
    /// plug in here).
    std::function<void(GameController&)> configure;
    /// The lane; the authored data file when not given.
    std::optional<LaneLayout> layout;
};

/// What the builder made, for tests and tools.
struct GameSceneObjects {
    GameController* controller = nullptr;
    MatchView* view = nullptr;
    std::vector<Hole*> holes;
    /// Background, road, back, walls.
    std::vector<engine::MeshRenderer*> tableRenderers;
    /// How far below the ramp's plane each hole's row lies, by hole id.
    std::vector<float> holeDrops;
    Detector* missZone = nullptr;
    Detector* cleaner = nullptr;
    Detector* fiveWay = nullptr;
};

/// Registers "GameScene" and the ball templates with the running engine.
void RegisterGameScene(GameSceneSetup setup);
/// Builds the scene's objects now (inside a scene load).
GameSceneObjects BuildGameScene(const GameSceneSetup& setup, const LaneLayout& layout);
/// Registers the ball templates for a lane.
void RegisterBallTemplates(const LaneLayout& layout);
/// The objects of the scene built last.
const GameSceneObjects& LastGameScene();

}  // namespace vq::scenes
