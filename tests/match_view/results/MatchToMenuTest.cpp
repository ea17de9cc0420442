// A whole 1v1 against the computer opponent, from the first throw to the menu: the match controller plays it,
// the end-of-match sequence and the reward popup finish it, with the real ads service on the local mediation
// and the real backend service on the embedded backend.

#include <memory>
#include <string>
#include <vector>

#include "app/records/TrophyTable.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "match/controller/ControllerFixture.h"
#include "match_view/results/ResultsBuilder.h"
#include "platform/ads/AdMediation.h"
#include "platform/attribution/AttributionSdk.h"
#include "services/ads/AdsService.h"
#include "services/backend/BackendService.h"

namespace {

/// The application hub as the backend wrapper finds it: the match's profile.
class ProfileHub : public engine::Component, public vq::BackendHub {
public:
    vq::Player* profile = nullptr;
    vq::Player* LocalProfile() override { return profile; }
};

/// The match view as far as the end of the match goes: it binds the results to the model and starts them.
class ResultsView : public matchtest::RecordingView {
public:
    void ApplyModel(vq::GameModel* model) override {
        RecordingView::ApplyModel(model);
        if (results) results->Bind(model, hub, &services, this, nullptr, &balls);
    }
    void BeginResultSequence() override {
        RecordingView::BeginResultSequence();
        if (results) results->BeginResultSequence();
    }
    void ReleaseMagicAnimations() override { ++releases; }

    vq::GameViewResults* results = nullptr;
    vq::MatchHub* hub = nullptr;
    vq::ResultServices services;
    std::vector<vq::BallSO> balls;
    int releases = 0;
};

class MatchToMenu : public matchtest::ControllerTest {
protected:
    MatchToMenu() {
        for (int i = 0; i < 14; ++i) {
            vq::Character::Data d;
            d.id = i;
            d.price = 5 * i;
            hub.characters.emplace_back(d);
        }
        vq::Player& p = hub.player1;
        p.Name = "Ana";
        p.CharacterId = 4;  // price 20
        p.Cups = 120;
        p.Coins = 300;
        p.GamesPlayedToAd = 2;  // this match is the third since the last interstitial
        p.TrophyRoomData = std::make_shared<std::vector<vq::TrophyRoomItem>>(vq::TrophyTable::Create());
        p.LeaguesData = std::make_shared<vq::LeaguesData>();
        p.LeaguesData->IsLeagueActive = true;
        p.LeaguesData->Players->push_back(vq::LeaguePlayer("Ana", "us", 7, 0, 4, vq::LeaguePosition::Top, 0, 0));
        hub.player2.Name = "Bot";

        auto* hubObject = engine::GameObject::Create("Hub");
        engine::Object::DontDestroyOnLoad(hubObject);
        hubObject->AddComponent<ProfileHub>()->profile = &hub.player1;
        backend = engine::GameObject::Create("BackendService")->AddComponent<vq::BackendService>();
        view.hub = &hub;
        engine::SceneManager::RegisterScene("ResultsMatch", [this] {
            Build();
            view.holes = holes;
            auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
            view.results = vq::BuildGameViewResults(engine::RectTransform::Require(canvas->gameObject()));
            c->GameView = &view;
        });
    }

    /// The scene goes first: its controller lets go of the view below.
    ~MatchToMenu() override { eng.Shutdown(); }

    void StartAds(platform::AdMediationSettings settings) {
        mediation = platform::AdMediation::Create(settings);
        mediation->AttachTo(eng);
        auto* go = engine::GameObject::Create("AdsService");
        ads = go->AddComponent<vq::AdsService>();
        ads->SetMediation(mediation);
        ads->SetAttribution(std::make_shared<platform::AttributionSdk>(engine::Application::persistentDataPath() /
                                                                       platform::AttributionSdk::FileName));
        ads->SetAudio(vq::AdsAudio{[] {}, [] {}});
        eng.RunFor(1.0, kFrame);  // the mediation reports its start
    }
    void LogIn() {
        bool done = false;
        backend->GuestAuthenticate([&](const platform::LoginResult* r) { done = r != nullptr; });
        ASSERT_TRUE(eng.RunUntil([&] { return done; }, 30, kFrame));
    }
    /// Starts the ads on a mediation of these settings, logs in and plays the match out.
    void Play(platform::AdTestMode mode, double cardSeconds, double loadSeconds) {
        platform::AdMediationSettings settings;
        settings.mode = mode;
        settings.cardSeconds = cardSeconds;
        settings.loadSeconds = loadSeconds;
        StartAds(settings);
        LogIn();
        PlayOut();
    }
    bool UntilPopupOpens() {
        return eng.RunUntil([&] { return Popup().gameObject()->activeSelf(); }, 20, kFrame);
    }
    /// Plays the match: the local side always hits the 100-point hole, the computer the 10-point one.
    void PlayOut() {
        hub.gameType = vq::GameType::OneVsOne;
        eng.LoadSceneNow("ResultsMatch");
        eng.Step(kFrame);
        // The match asks its services for an interstitial from the third play on; this one is the real service.
        ads->LoadInterstitialAd();
        ASSERT_TRUE(AutoPlay([](int side, int) { return side == 0 ? 0 : 6; }));
    }
    vq::EndGamePopup& Popup() { return static_cast<vq::EndGamePopup&>(*view.results->EndGamePopup); }
    int Statistic(const std::shared_ptr<platform::LeaderboardResult>& board) {
        if (!board) return -1;
        for (const auto& e : board->Leaderboard)
            if (e.PlayerId == backend->BackendPlayerId()) return e.StatValue;
        return -1;
    }
    ProfileHub& Hub() { return *eng.FindFirstActive<ProfileHub>(); }

    ResultsView view;
    vq::BackendService* backend = nullptr;
    vq::AdsService* ads = nullptr;
    std::shared_ptr<platform::AdMediation> mediation;
};

TEST_F(MatchToMenu, AWonMatchPaysOnceSavesPostsAndLoadsTheMenu) {
    Play(platform::AdTestMode::AlwaysLoaded, 3, 3);
    const vq::PlayerModel& local = model().Player(0);
    const int margin = local.Score() - model().Player(1).Score();
    ASSERT_GE(margin, 300);
    EXPECT_EQ(hub.player1.GamesPlayedToAd, 3);  // counted at the start

    // Banner, statistics and the interstitial; the popup opens once the ad card has gone.
    ASSERT_TRUE(UntilPopupOpens());
    EXPECT_EQ(mediation->showRequests(platform::AdUnit::Interstitial), 1);
    EXPECT_EQ(hub.player1.GamesPlayedToAd, 0);  // back to 0 for the interstitial
    EXPECT_EQ(view.releases, 1);
    EXPECT_EQ(view.results->WinPopup->Text->text(), "Ana\nWINS!");
    EXPECT_EQ(hub.player1.Wins, 1);
    EXPECT_EQ(hub.player1.HighestGameScore, local.Score());
    EXPECT_EQ(Popup().winCups, 2);
    EXPECT_EQ(Popup().winCoins, 20 + 10);
    const int savesBeforeGrant = hub.saves;

    // The doubling ad plays out, its reports come once; then the player presses continue twice.
    ASSERT_TRUE(eng.RunUntil([&] { return ads->IsRewardedAdLoaded(); }, 10, kFrame));
    Popup().OnDoubleRewardBtnClick();
    ASSERT_TRUE(eng.RunUntil([&] { return !mediation->card(); }, 10, kFrame));
    eng.RunFor(0.5, kFrame);
    EXPECT_EQ(Popup().winCoins, 40);
    engine::GameObject* close = Popup().transform()->Find("CloseBtn")->gameObject();
    Popup().OnCloseBtnClick(close);
    Popup().OnCloseBtnClick(close);
    ASSERT_TRUE(eng.RunUntil([&] { return engine::SceneManager::activeSceneName() == "Menu"; }, 20, kFrame));

    EXPECT_EQ(hub.player1.Cups, 122);
    EXPECT_EQ(hub.player1.Coins, 340);
    EXPECT_EQ((*hub.player1.LeaguesData->Players)[0].Cups, 9);
    EXPECT_GT(hub.saves, savesBeforeGrant);
    // The posts have reached the embedded backend, and the refreshed boards show them.
    eng.RunFor(2, kFrame);
    EXPECT_EQ(Statistic(Hub().LeaderBoardData), 122);
    EXPECT_EQ(Statistic(Hub().WeeklyLeaderBoardData), 2);
    // Nothing more is paid in the menu.
    eng.RunFor(5, kFrame);
    EXPECT_EQ(hub.player1.Cups, 122);
    EXPECT_EQ(hub.player1.Coins, 340);
}

TEST_F(MatchToMenu, FailedAdsStillLeadToThePopupAndPayTheBasePrize) {
    Play(platform::AdTestMode::FailToShow, 5, 0.5);
    // The interstitial fails to show: its callback still opens the popup.
    ASSERT_TRUE(UntilPopupOpens());
    EXPECT_EQ(view.releases, 1);
    ASSERT_TRUE(eng.RunUntil([&] { return ads->IsRewardedAdLoaded(); }, 10, kFrame));
    EXPECT_TRUE(Popup().DoubleRewardBtn->activeSelf());
    Popup().OnDoubleRewardBtnClick();
    eng.RunFor(2, kFrame);
    // The doubling ad did not show: no extra, and the button stays gone.
    EXPECT_EQ(Popup().winCoins, 30);
    EXPECT_FALSE(Popup().DoubleRewardBtn->activeSelf());
    Popup().OnCloseBtnClick(Popup().transform()->Find("CloseBtn")->gameObject());
    ASSERT_TRUE(eng.RunUntil([&] { return engine::SceneManager::activeSceneName() == "Menu"; }, 20, kFrame));
    EXPECT_EQ(hub.player1.Cups, 122);
    EXPECT_EQ(hub.player1.Coins, 330);
}

}  // namespace
