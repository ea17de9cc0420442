/*
 * Builds the popup's object tree by hand and fills in the references that the popup and its views
 * read. The popup and the statistics view share one fake port, so the requests of both land in the
 * same lists. The constructor stops short of calling Init, so a test can first change the port's
 * data, then call Init, press buttons and check labels through Stats and T.
 */
#pragma once
// The Profile tab on a headless engine with a stand-in port: its statistics view with every label, the four
// panels and their buttons, the emote parent and ball cells, and the board switches.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeProfilePort.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/profile/ProfilePopup.h"

namespace vq::testing {

class ProfileTest : public ::testing::Test {
protected:
    ProfileTest() {
        // Keeps the log lines that tests provoke off the console. The switch is static and
        // outlives the test, so the destructor turns it back on.
        engine::Debug::SetStderrEnabled(false);
        engine::GameObject* go = engine::GameObject::Create("ProfileWindow");
        popup = go->AddComponent<profile::ProfilePopup>();
        popup->Port = port;
        auto child = [](const std::string& name, engine::GameObject* parent) {
            return engine::GameObject::Create(name, parent->transform());
        };
        for (std::size_t t = 0; t < 4; ++t) {
            popup->Tabs[t] = child("Tab" + std::to_string(t), go);
            popup->ActiveBtns[t] = child("ActiveBtn" + std::to_string(t), go);
            popup->InActiveBtns[t] = child("InActiveBtn" + std::to_string(t), go);
            popup->LeaderboardBtns[t] = child("BoardBtn" + std::to_string(t), go);
        }
        popup->NoInterbetConection = child("NoInterbetConection", go);

        engine::GameObject* stats = child("PlayerStatsPopup", popup->Tabs[0].get());
        auto* s = stats->AddComponent<profile::PlayerStatsPopup>();
        s->Port = port;
        s->Bg = child("Bg", stats);
        // Captures child and stats by reference, so it must not be kept beyond this constructor.
        auto label = [&](const char* name) { return child(name, stats)->AddComponent<engine::Text>(); };
        s->Name = label("Name");
        s->Level = label("Level");
        s->NextLevel = label("NextLevel");
        s->TournamentsWon = label("TournamentsWon");
        s->CurrentWinStreak = label("CurrentWinStreak");
        s->LongestWinStreak = label("LongestWinStreak");
        s->AverageGameScore = label("AverageGameScore");
        s->HighestGameScore = label("HighestGameScore");
        s->BestMoveScore = label("BestMoveScore");
        s->GamesWon = label("GamesWon");
        s->GamesPlayed = label("GamesPlayed");
        s->WorldRanking = label("WorldRanking");
        s->BattleRoyaleWon = label("BattleRoyaleWon");
        s->EventsWon = label("EventsWon");
        s->WeeklyRanking = label("WeeklyRanking");
        s->ErrorLine = label("ErrorLine");
        s->SliderLevel = child("SliderLevel", stats)->AddComponent<engine::Slider>();
        popup->PlayerStatsPopup = s;

        popup->EmoteParent = engine::RectTransform::Create("EmoteParent", popup->Tabs[1]->transform());
        // Kept by the popup after this constructor returns, so it captures no local. Objects are
        // named by id, such as Emote2 for emote 2.
        popup->MakeEmoteButton = [](engine::RectTransform* parent, const EmoteSO& emote) {
            auto* r = engine::RectTransform::Create("Emote" + std::to_string(emote.Id()), parent);
            r->gameObject()->AddComponent<engine::Image>();
            return r->gameObject()->AddComponent<engine::Button>();
        };
    }
    ~ProfileTest() override { engine::Debug::SetStderrEnabled(true); }

    profile::PlayerStatsPopup& Stats() { return *popup->PlayerStatsPopup; }
    static std::string T(const engine::Ref<engine::Text>& label) { return label->text(); }
    // Steps in frames of 1/60 second, so Run(0.5) covers about 30 frames.
    void Run(double seconds) { eng.RunFor(seconds, 1.0f / 60.0f); }
    /// The panels shown, 0 to 3.
    std::vector<bool> Panels() {
        std::vector<bool> shown;
        for (auto& tab : popup->Tabs) shown.push_back(tab->activeSelf());
        return shown;
    }

    engine::LogCapture log;
    // Members are built before the constructor body runs, so the engine exists by the first
    // GameObject::Create. It is declared after log, so the capture is there for the engine's whole
    // life.
    engine::Engine eng{engine::EngineOptions{}};
    std::shared_ptr<FakeProfilePort> port = std::make_shared<FakeProfilePort>();
    // Not owned by the fixture: the component belongs to the game object made in the constructor,
    // so nothing here deletes it.
    profile::ProfilePopup* popup = nullptr;
};

}  // namespace vq::testing
