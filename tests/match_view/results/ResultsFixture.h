#pragma once
// The end-of-match screens built under a canvas, a match hub of their own, recording stand-ins for the
// services and the match view, and a fixed clock; helpers that finish a match of any game type.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/records/TrophyTable.h"
#include "engine/core/Time.h"
#include "match/controller/MatchView.h"
#include "match/hub/LocalMatchHub.h"
#include "match/models/GameModel.h"
#include "match_view/card/CardFixture.h"
#include "match_view/results/ResultsBuilder.h"
#include "platform/time/Clock.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimeZone.h"

namespace resultstest {

class RecordingServices : public vq::ResultServices {
public:
    vq::AudioSourceController* PlaySFX(const std::string& name) override {
        sounds.push_back(name);
        soundTimes.push_back(engine::Time::timeAsDouble());
        return nullptr;
    }
    void PlayMusic(const std::string& name, float) override { music.push_back(name); }
    bool IsInterstitialLoaded() override { return interstitialLoaded; }
    void ShowInterstitial(std::function<void()> closed) override {
        ++interstitials;
        interstitialClose = std::move(closed);
    }
    void SendAttributionEvent(int id) override { attribution.push_back(id); }
    void UpdateLeaderboard() override { posts.push_back("total"); }
    void UpdateWeeklyLeaderboard(int cups) override { posts.push_back("weekly " + std::to_string(cups)); }
    void UpdateBattleRoyaleLeaderboard(int wins) override { posts.push_back("royale " + std::to_string(wins)); }
    void UpdateMontlyEventLeaderboard(int score) override { posts.push_back("tour " + std::to_string(score)); }
    bool IsRewardedAdLoaded() override { return rewardedLoaded; }
    void ShowRewardedAd(std::function<void()> callBack, bool isNeedResponse) override {
        ++rewardedShows;
        rewardedCallBack = std::move(callBack);
        needResponse = isNeedResponse;
    }
    engine::Event<bool>& AdLoaded() override { return adLoaded; }
    void LoadScene(const std::string& name) override { scenes.push_back(name); }
    void ClearSounds() {
        sounds.clear();
        soundTimes.clear();
    }

    /// The sound's game time, beside each sound.
    std::vector<double> soundTimes;
    std::vector<std::string> sounds, music, posts, scenes;
    std::vector<int> attribution;
    bool interstitialLoaded = false, rewardedLoaded = false, needResponse = true;
    int interstitials = 0, rewardedShows = 0;
    std::function<void()> interstitialClose, rewardedCallBack;
    engine::Event<bool> adLoaded;
};

/// A reward popup of another game type that only counts its openings.
class RecordingPopup : public vq::RewardPopup {
public:
    void Open(vq::GameModel* model) override {
        ++opens;
        opened = model;
    }
    void OnRewardTaken() override {}
    int opens = 0;
    vq::GameModel* opened = nullptr;
};

class RecordingView : public vq::MatchView {
public:
    void ReleaseMagicAnimations() override { ++releases; }
    int releases = 0;
};

/// 2024-03-05 10:00 local time, in a zone one hour east of UTC.
inline platform::DateTime FixedNow() { return platform::DateTime(2024, 3, 5, 9, 0, 0, platform::DateTimeKind::Utc); }

class ResultsTest : public cardtest::CardTest {
protected:
    ResultsTest() {
        platform::Clock::SetCurrent(clock);
        platform::TimeZone::SetLocal(std::make_shared<platform::FixedTimeZone>(platform::TimeSpan::TicksPerHour));
        hub.characters = characters;
        hub.tournament = vq::Tournament(16, false);
        hub.battleRoyale = vq::BattleRoyale(20, false);
        Player1().GamesPlayed = 20;
        Player1().Name = "Ana";
        Player1().Country = "us";
        Player1().Cups = 100;
        Player1().Coins = 500;
        Player1().CharacterId = 2;  // price 20
        Player1().TrophyRoomData = std::make_shared<std::vector<vq::TrophyRoomItem>>(vq::TrophyTable::Create());
        hub.player2.Name = "Bot";
        hub.player2.Country = "de";
        results = vq::BuildGameViewResults(CanvasRect());
    }
    ~ResultsTest() override {
        // The scene goes first: its popups let go of the stand-ins below.
        eng.Shutdown();
        platform::Clock::SetCurrent(nullptr);
        platform::TimeZone::ResetLocal();
    }

    vq::Player& Player1() { return hub.player1; }

    /// A model of the type with the scores of the local and the other side; `localWins` decides the result
    /// (a surrender can make the side behind the winner).
    vq::GameModel& Model(vq::GameType type, int localScore, int otherScore, bool localWins) {
        hub.gameType = type;
        model = std::make_unique<vq::GameModel>(type, hub);
        vq::GameModel& m = *model;
        if (m.Players.size() >= 2) {
            const int local = m.GetPlayerId();
            m.Player(local).SetScore(localScore);
            m.Player(vq::GameModel::GetOpponentId(local)).SetScore(otherScore);
            m.Player(localWins ? local : vq::GameModel::GetOpponentId(local)).IsWin = true;
        } else {
            m.Player(0).SetScore(localScore);
            m.Player(0).IsWin = true;
        }
        m.IsGameFinished = true;
        results->Bind(model.get(), &hub, &services, &view, &royaleRows, &balls);
        return m;
    }
    /// Ends the match and runs the sequence for `seconds`.
    void End(double seconds = 6) {
        results->BeginResultSequence();
        eng.RunFor(seconds, kFrame);
    }
    vq::EndGamePopup& Popup() { return static_cast<vq::EndGamePopup&>(*results->EndGamePopup); }
    bool PopupOpen() { return results->EndGamePopup->gameObject()->activeSelf(); }
    std::string Banner() { return results->WinPopup->Text->text(); }
    bool BannerShown() { return results->WinPopup->gameObject()->activeSelf(); }
    /// Presses the popup's continue button and lets the grant run to the menu.
    void Close(double seconds = 8) {
        engine::GameObject* close = results->EndGamePopup->transform()->Find("CloseBtn")->gameObject();
        results->EndGamePopup->OnCloseBtnClick(close);
        eng.RunFor(seconds, kFrame);
    }

    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(FixedNow());
    vq::LocalMatchHub hub;
    RecordingServices services;
    RecordingView view;
    vq::TrophyManager::BattleRoyaleRows royaleRows;
    std::vector<vq::BallSO> balls;
    std::unique_ptr<vq::GameModel> model;
    vq::GameViewResults* results = nullptr;
};

}  // namespace resultstest
