#pragma once
// A seeded headless engine with the game's sounds on the recording backend, a canvas, and the hub's two
// records set up for a match, for the match screen's tests.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/audio/AudioServices.h"
#include "match/MatchEngineTest.h"

namespace viewtest {

class ViewTest : public MatchEngineTest {
protected:
    ViewTest() {
        vq::AudioServices::RegisterSourceTemplate();
        engine::SceneManager::RegisterScene("ViewAudio", [] { vq::AudioServices::Build(); });
        eng.LoadSceneNow("ViewAudio");
        eng.Step(kFrame);
        for (vq::Player* p : {&hub.player1, &hub.player2}) {
            p->AttackMagicLimit = 200;
            p->CommonSpecialMagicLimit = 150;
            p->BlitzSpecialMagicLimit = 120;
            p->SpecialMagicLimit = 150;
        }
        hub.player1.Name = "Ana";
        hub.player2.Name = "Bo";
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    ~ViewTest() override { eng.Shutdown(); }

    engine::RecordingAudioBackend& recorder() {
        return *engine::AudioSystem::Current()->backendAs<engine::RecordingAudioBackend>();
    }
    /// (clip, game time) of every sound started so far.
    std::vector<std::pair<std::string, double>> Played() {
        std::vector<std::pair<std::string, double>> out;
        for (auto& r : recorder().Of(engine::AudioRecordKind::Play)) out.emplace_back(r.clip, r.time);
        return out;
    }
    std::vector<std::string> PlayedNames() {
        std::vector<std::string> out;
        for (auto& [clip, time] : Played()) out.push_back(clip);
        return out;
    }
    int Count(const std::string& clip) {
        auto names = PlayedNames();
        return static_cast<int>(std::count(names.begin(), names.end(), clip));
    }
    /// Game time of the first play of a clip, or -1.
    double FirstTime(const std::string& clip) {
        for (auto& [c, t] : Played())
            if (c == clip) return t;
        return -1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kFrame);
    }
    void RunSeconds(double s) { eng.RunFor(s, kFrame); }
    double Now() const { return engine::Time::timeAsDouble(); }

    static constexpr float kFrame = 0.01f;
    engine::Canvas* canvas = nullptr;
};

}  // namespace viewtest
