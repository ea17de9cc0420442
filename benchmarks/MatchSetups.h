#pragma once
// The match with the match screen and the computer on both sides that the figures are taken on, set up on an
// engine as the window shows it; it runs headless or in a window, and with a seed it replays the same.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/AudioServices.h"
#include "match/bot/ComputerOpponent.h"
#include "match/hub/LocalMatchHub.h"
#include "match_view/game/GameView.h"
#include "match_view/game/GameViewBuilder.h"
#include "scenes/game/GameScene.h"

namespace vq::bench {

/// The match screen with the computer playing both sides; `results` counts the result sequences begun.
struct ComputerMatch {
    LocalMatchHub hub;
    int results = 0;
    /// Plugs more into the controller once the computer plays it (the magics, ...).
    std::function<void(GameController&)> plugIn;

    /// Registers "Boot" (the sound services), an empty "Menu" and "GameScene" on the running engine.
    void Register() {
        hub.gameType = GameType::OneVsOne;
        hub.player1.Name = "Ana";
        hub.player2.Name = "Bot";
        hub.player1.GamesPlayed = 20;
        for (Player* p : {&hub.player1, &hub.player2}) {
            p->AttackMagicLimit = 200;
            p->CommonSpecialMagicLimit = 150;
            p->BlitzSpecialMagicLimit = 120;
        }
        AudioServices::RegisterSourceTemplate();
        engine::SceneManager::RegisterScene("Boot", [] { AudioServices::Build(); });
        engine::SceneManager::RegisterScene("Menu", [] {});
        scenes::GameSceneSetup setup;
        setup.hub = &hub;
        auto emotes = std::make_shared<EmoteConfig>();
        for (int i = 0; i < 33; ++i)
            emotes->Emotes.emplace_back(EmoteSO::Data{
                .id = i, .isFree = false, .coinsPrice = 0, .emoteImg = "Emotes/Emote" + std::to_string(i % 12)});
        setup.makeView = GameViewMaker({&hub, nullptr, emotes, nullptr});
        setup.configure = [this](GameController& c) {
            if (auto* view = dynamic_cast<GameView*>(c.GameView)) view->onBeginResultSequence = [this] { ++results; };
            AddComputerOpponent(c)->PlaysBothSides = true;
            if (plugIn) plugIn(c);
        };
        scenes::RegisterGameScene(setup);
    }
    /// Boots (one frame) and asks for the match, which the next frame loads.
    void Start(engine::Engine& eng) {
        eng.LoadSceneNow("Boot");
        eng.Step(1.0f / 60);
        engine::SceneManager::LoadScene(scenes::GameSceneName);
    }
};

}  // namespace vq::bench
