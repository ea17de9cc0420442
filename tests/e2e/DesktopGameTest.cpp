// The game in a window under Xvfb: it starts, shows the boot screen, reaches the menu and draws it, and a
// 1v1 against the computer is started and thrown with the pointer, its player fires a special and an attack
// magic, its options panel switches the music off and on, and a battle royale is played with swipes to its podium.
// Skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/window/LeakSuppressions.h"
#include "app/shell/ApplicationController.h"
#include "engine/fx/Camera.h"
#include "match/controller/GameController.h"
#include "match/magic/MagicRules.h"
#include "match_view/game/GameView.h"
#include "match_view/magic/GameViewMagic.h"
#include "match_view/options/GameOptions.h"
#include "framework/audio/AudioController.h"
#include "engine/core/PlayerPrefs.h"
#include "match_view/results/BattleRoyaleRewardPopups.h"
#include "match_view/results/EndGamePopup.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/lobby/OnlineGamePopup.h"
#include "menu/view/MenuButton.h"

using namespace engine;

namespace {

class DesktopGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!game.available()) GTEST_SKIP() << "end-to-end window test skipped: " << game.why();
        Debug::SetStderrEnabled(false);
        game.Open();
        game.Boot();
    }
    void TearDown() override {
        game.Close();
        Debug::SetStderrEnabled(true);
    }

    /// The active label showing exactly this text, or none.
    Text* Label(const std::string& text) {
        for (Text* t : game.engine().FindAllActive<Text>())
            if (t->enabled() && t->text() == text) return t;
        return nullptr;
    }
    static Vector2 Centre(const RectTransform* r) { return RectTransformUtility::ScreenRect(r).center(); }
    /// Reaches the menu and lets its start settle.
    void ToMenu() {
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 30))
            << "the menu was not reached";
        game.RunFor(1.5);
    }

    /// From the menu, with the pointer: the 1v1 button, then the play control of the first open character's
    /// card in the lobby, until the match scene runs.
    void StartA1v1() {
        ChooseA1v1Character();
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "GameScene"; }, 15))
            << "the match did not start";
    }
    /// From the menu, with the pointer: the 1v1 button, then the play control of the first open character's
    /// card in the lobby, which starts the search.
    void ChooseA1v1Character() {
        Text* play = Label("PLAY 1V1");
        ASSERT_NE(play, nullptr);
        game.Tap(Centre(play->rectTransform()));
        ASSERT_TRUE(game.RunUntil([&] { return Label("CHOOSE YOUR CHARACTER") != nullptr; }, 5)) << "no lobby";
        game.Keep(game.front().TakeScreenshot(), "lobby");
        PlayFirstOpenCharacter();
    }
    /// Taps the play control of the first open character's card in the lobby.
    void PlayFirstOpenCharacter() {
        GameObject* control = nullptr;
        for (auto* card : game.engine().FindAllActive<vq::ChooseCharacterItem>()) {
            if (!card->IsOpen()) continue;
            for (GameObject* c : {card->PlayAvailableBtn.get(), card->PlayBuyBtn.get()})
                if (c && c->activeInHierarchy()) control = c;
            if (control) break;
        }
        ASSERT_NE(control, nullptr) << "no open character to play";
        game.Tap(Centre(control->GetComponent<RectTransform>()));
    }
    /// The swipe that throws the ball straight up the lane.
    void Throw() { game.Swipe({540, 300}, {560, 1000}, 0.25); }

    vq::e2e::GameWindow game;
    LogCapture log;
};

}  // namespace

TEST_F(DesktopGameTest, StartsInAWindowAndShowsTheBootScreenThenTheMenu) {
    // A run with a window plays through the sound device.
    auto* audio = AudioSystem::Current();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->backendAs<SdlAudioBackend>(), nullptr);

    game.Frame();
    auto boot = game.front().TakeScreenshot();
    game.Keep(boot, "boot");
    ASSERT_FALSE(boot.empty());
    EXPECT_EQ(boot.width(), 540);
    EXPECT_EQ(boot.height(), 960);
    // The boot screen's dark blue background, and its loading label drawn where it stands.
    EXPECT_EQ(boot.AtScreen({40, 40}), Color32::From(Color(0.12f, 0.16f, 0.35f)));
    Text* loading = game.engine().FindFirstActive<Text>();
    ASSERT_NE(loading, nullptr);
    Rect labelRect = RectTransformUtility::ScreenRect(loading->rectTransform());
    EXPECT_GT(boot.CountNear(labelRect, {255, 255, 255}, 60), 40);

    ToMenu();
    auto menu = game.front().TakeScreenshot();
    game.Keep(menu, "menu");
    EXPECT_GT(menu.DistinctColors(), 20u) << "the menu's picture is blank";
    // The play button's title is drawn where the layout puts it: white letters inside its rectangle, none in
    // a rectangle of the same size just below it on the button's colour.
    Text* title = Label("PLAY 1V1");
    ASSERT_NE(title, nullptr) << "no play button title in the menu";
    Rect at = RectTransformUtility::ScreenRect(title->rectTransform());
    Color32 ink = Color32::From(title->color());
    int inside = menu.CountNear(at, ink, 50);
    EXPECT_GT(inside, 200) << "the title's letters are missing";
    Rect beside{at.x + at.width * 1.2f, at.y, at.width, at.height};
    EXPECT_LT(menu.CountNear(beside, ink, 50), inside / 10) << "the title is drawn somewhere else";
}

TEST_F(DesktopGameTest, StartsA1v1WithThePointerAndThrowsWithASwipe) {
    ToMenu();
    StartA1v1();
    game.RunFor(4);
    game.Keep(game.front().TakeScreenshot(), "match");

    // The ball waits at its start; a swipe up the lower part of the screen throws it up the lane.
    GameObject* ball = GameObject::FindWithTag("Ball");
    ASSERT_NE(ball, nullptr);
    Vector3 start = ball->transform()->position();
    Throw();
    game.RunFor(0.5);
    game.Keep(game.front().TakeScreenshot(), "throw");
    GameObject* thrown = GameObject::FindWithTag("Ball");
    ASSERT_NE(thrown, nullptr);
    EXPECT_GT(thrown->transform()->position().z, start.z + 0.3f) << "the swipe threw nothing";
}

TEST_F(DesktopGameTest, PlaysA1v1WithTheMouseToTheRewardPopupAndBackToTheMenu) {
    ToMenu();
    vq::ApplicationController* hub = vq::ApplicationController::Instance();
    ASSERT_NE(hub, nullptr);
    const int gamesBefore = hub->Player1->GamesPlayed;
    const int coinsBefore = hub->Player1->Coins;
    StartA1v1();
    auto* sound = AudioSystem::Current()->backendAs<SdlAudioBackend>();
    ASSERT_NE(sound, nullptr);
    const std::uint64_t audibleBefore = sound->audibleFrames();
    game.RunFor(4);

    // The table is drawn: each coloured hole shows its colour where the camera sees it.
    auto* controller = game.engine().FindFirstActive<vq::GameController>();
    ASSERT_NE(controller, nullptr);
    // The table wears the theme the menu loaded: background, road, back and walls.
    auto* view = dynamic_cast<vq::GameView*>(controller->GameView);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GameTableRenderer.size(), 4u);
    const char* parts[4] = {"MaterialBg", "MaterialRoad", "MaterialBack", "MaterialWalls"};
    for (std::size_t i = 0; i < 4; ++i) {
        Renderer* r = view->GameTableRenderer[i].get();
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->sharedMaterial(), nullptr);
        EXPECT_EQ(r->sharedMaterial()->name(), parts[i] + std::to_string(hub->GameThemeId));
    }
    auto* camera = controller->Camera->GetComponent<Camera>();
    Screenshot shot = game.front().TakeScreenshot();
    game.Keep(shot, "table");
    int coloured = 0;
    for (vq::Hole* h : game.engine().FindAllActive<vq::Hole>()) {
        if (!h->IsColorActive || !h->holeRenderer) continue;
        ++coloured;
        const Transform* surface = h->holeRenderer->transform();
        const Vector3 e = h->holeRenderer->localBounds().extents;
        int matching = 0;
        for (float dx : {-0.5f, 0.0f, 0.5f}) {
            const Vector3 s = camera->WorldToScreenPoint(surface->TransformPoint({dx * e.x, e.y, 0.5f * e.z}));
            const Color32 p = shot.AtScreen({s.x, s.y});
            if (h->IsRed ? p.r > p.g + 60 && p.r > p.b + 60 : p.b > p.r + 60 && p.b > p.g + 20) ++matching;
        }
        EXPECT_GT(matching, 0) << "hole " << h->id << " does not show its colour";
    }
    EXPECT_GT(coloured, 0) << "the first round colours some holes";

    // The match, played with swipes on each of the player's turns, until the reward popup opens.
    engine::Ref<vq::EndGamePopup> popup;
    int throws = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            for (auto* p : game.engine().FindAllActive<vq::EndGamePopup>()) popup = p;
            if (popup) return true;
            vq::GameController* c = game.engine().FindFirstActive<vq::GameController>();
            if (c && c->gameModel && !c->gameModel->IsGameFinished && c->gameModel->PlayerTurnId() == 0 &&
                !c->isWaitState && c->ball && !c->ball->IsMoving && throws < 200) {
                Throw();
                ++throws;
            }
            return false;
        },
        900))
        << "no reward popup after " << throws << " throws";
    EXPECT_GT(throws, 3);
    EXPECT_GT(sound->audibleFrames(), audibleBefore + 48000) << "the match made no sound (driver "
                                                               << sound->driver() << ")";

    // Its continue button, once shown, takes the player back to the menu, paid and counted.
    GameObject* close = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            Transform* t = popup ? popup->transform()->Find("CloseBtn") : nullptr;
            close = t ? t->gameObject() : nullptr;
            return close && close->activeInHierarchy();
        },
        30));
    game.RunFor(0.5);
    game.Keep(game.front().TakeScreenshot(), "reward");
    game.Tap(Centre(close->GetComponent<RectTransform>()));
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 60)) << "not back to the menu";
    game.RunFor(1.5);
    game.Keep(game.front().TakeScreenshot(), "menu-after");
    EXPECT_NE(Label("PLAY 1V1"), nullptr);
    EXPECT_EQ(hub->Player1->GamesPlayed, gamesBefore + 1);
    if (hub->Player1->Wins > 0) {
        EXPECT_GT(hub->Player1->Coins, coinsBefore) << "a win pays coins";
    }
}

TEST_F(DesktopGameTest, AVipOpponentsCardWearsTheGoldenFrameInTheLobby) {
    ToMenu();
    ChooseA1v1Character();
    vq::OnlineGamePopup* lobby = game.engine().FindFirstActive<vq::OnlineGamePopup>();
    ASSERT_NE(lobby, nullptr);
    vq::MenuPlayer* mine = lobby->Players[0].get();
    vq::MenuPlayer* theirs = lobby->Players[1].get();
    ASSERT_TRUE(mine && theirs);
    ASSERT_TRUE(game.RunUntil([&] { return theirs->isSearching(); }, 5)) << "no search";
    // The opponent is made when the search starts and shown when it ends: this one is a VIP.
    vq::ApplicationController* hub = vq::ApplicationController::Instance();
    ASSERT_TRUE(hub && hub->Player2);
    hub->Player2->IsVIP = true;
    ASSERT_TRUE(game.RunUntil([&] { return theirs->isFound() && !theirs->isSearching(); }, 10)) << "no opponent";
    game.RunFor(0.3);
    Screenshot shot = game.front().TakeScreenshot();
    game.Keep(shot, "lobby-vip");
    ASSERT_EQ(game.engine().activeSceneName(), "Menu");

    // Share of golden pixels on the left side of the ring around each portrait (outside the portrait's own
    // decal): the VIP opponent's card has its ring drawn there, the player's card (no VIP) has none.
    auto goldenShare = [&](vq::MenuPlayer* card) {
        const Rect r = RectTransformUtility::ScreenRect(RectTransform::Require(card->VipFrame->gameObject()));
        int golden = 0, all = 0;
        for (float x = r.x + r.width * 0.025f; x < r.x + r.width * 0.05f; x += 1)
            for (float y = r.y + r.height * 0.25f; y < r.y + r.height * 0.75f; y += 1) {
                const Color32 p = shot.AtScreen({x, y});
                ++all;
                if (p.r > 150 && p.g > 100 && p.r > p.b + 60) ++golden;
            }
        return all ? static_cast<float>(golden) / static_cast<float>(all) : 0.0f;
    };
    EXPECT_TRUE(theirs->VipFrame->gameObject()->activeInHierarchy());
    EXPECT_FALSE(mine->VipFrame->gameObject()->activeInHierarchy());
    EXPECT_FALSE(theirs->VipFrame->sprite()->texture()->file().empty()) << "the frame is a panel, not a picture";
    EXPECT_GT(goldenShare(theirs), 0.8f) << "the VIP frame is not drawn";
    EXPECT_LT(goldenShare(mine), 0.1f) << "a frame is drawn on a card that is not VIP";
}

TEST_F(DesktopGameTest, PlaysABattleRoyaleWithSwipesToItsPodium) {
    ToMenu();
    vq::ApplicationController* hub = vq::ApplicationController::Instance();
    ASSERT_NE(hub, nullptr);
    // A player with the trophies that open the battle royale's button (the buttons read them again; the menu
    // is not built again, so its popup chain stays quiet).
    hub->Player1->Cups = 120;
    for (auto* button : game.engine().FindAllActive<vq::MenuButton>()) button->UpdateState();
    auto tapLabel = [&](const std::string& text, const std::string& then) {
        Text* label = Label(text);
        ASSERT_NE(label, nullptr) << "no \"" << text << "\"";
        game.Tap(Centre(label->rectTransform()));
        ASSERT_TRUE(game.RunUntil([&] { return Label(then) != nullptr; }, 5)) << "no \"" << then << "\"";
    };
    tapLabel("BATTLE ROYALE", "PLAY");
    tapLabel("PLAY", "CHOOSE YOUR CHARACTER");
    // The trophies open characters: the lobby tells of each one first.
    game.RunFor(1);
    for (int i = 0; i < 20 && Label("NEW CHARACTER UNLOCKED"); ++i) {
        tapLabel("OK", "CHOOSE YOUR CHARACTER");
        game.RunFor(0.6);
    }
    PlayFirstOpenCharacter();
    game.RunFor(1);
    game.Keep(game.front().TakeScreenshot(), "battle-royale-search");
    EXPECT_NE(Label("4 ROUNDS, 4 MINUTES, 10 OPPONENTS, LAST ONE WINS"), nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "GameScene"; }, 40)) << "no match";
    game.RunFor(4);

    // The ranking table beside the lane: a row per participant, the player's framed green.
    auto* controller = game.engine().FindFirstActive<vq::GameController>();
    ASSERT_NE(controller, nullptr);
    auto* view = dynamic_cast<vq::GameView*>(controller->GameView);
    ASSERT_TRUE(view && view->BattleRoyaleScreen && view->battleRoyaleTable);
    vq::BattleRoyaleView& screen = *view->BattleRoyaleScreen;
    ASSERT_EQ(static_cast<int>(screen.BattleRoyalePlayers.size()), hub->BattleRoyale.PlayersCount);
    const RectTransform* tableRect = RectTransform::Of(screen.BattleRoyalePlayersScrollView->gameObject());
    Screenshot shot = game.front().TakeScreenshot();
    game.Keep(shot, "battle-royale-table");
    const Rect r = RectTransformUtility::ScreenRect(tableRect);
    EXPECT_GT(r.x, 540) << "the table stands beside the lane, on its right";
    int bright = 0;
    for (float x = r.x + 4; x < r.x + r.width - 4; x += 3)
        for (float y = r.y + 4; y < r.y + r.height - 4; y += 3) {
            const Color32 p = shot.AtScreen({x, y});
            if (p.r + p.g + p.b > 500) ++bright;
        }
    EXPECT_GT(bright, 50) << "the rows' frames and labels are not drawn";

    // Swipes aimed at the 100-point holes until the podium popup opens; the rain of round 4's last 20 s is
    // drawn then and only then.
    auto* magic = game.engine().FindFirstActive<vq::GameViewMagic>();
    ASSERT_NE(magic, nullptr);
    const engine::Ref<GameObject> rain = magic->Effects[static_cast<std::size_t>(vq::MagicView::Effect::Rain)];
    int throws = 0, k = 0;
    bool sawCountdown = false, rained = false, rainedElsewhere = false;
    engine::Ref<vq::EndGamePopupBattleRoyale> podium;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            for (auto* p : game.engine().FindAllActive<vq::EndGamePopupBattleRoyale>()) podium = p;
            if (podium) return true;
            if (Label("GET READY...")) sawCountdown = true;
            vq::GameController* c = game.engine().FindFirstActive<vq::GameController>();
            if (c && c->gameModel && rain && rain->activeInHierarchy()) {
                if (!rained) game.Keep(game.front().TakeScreenshot(), "battle-royale-rain");
                rained = true;
                rainedElsewhere |= c->gameModel->Round() != 4 || c->timer >= 21 || c->gameModel->IsGameFinished;
            }
            if (!c || !c->gameModel || c->gameModel->IsGameFinished || c->isWaitState || !c->ball || c->ball->IsMoving ||
                !c->balls.empty())
                return false;
            const auto& aims = c->winForces[static_cast<std::size_t>(k++ % 2 ? 2 : 0)];
            const Vector3 d = aims[static_cast<std::size_t>(k / 2) % aims.size()];
            game.Swipe({540, 300}, {540 + 2 * c->sense * d.x, 300 + c->sense * d.z}, 0.25);
            ++throws;
            return false;
        },
        400))
        << "no podium popup after " << throws << " throws";
    EXPECT_GT(throws, 17);
    const int eliminated = static_cast<int>(std::count_if(hub->BattleRoyale.Players->begin(), hub->BattleRoyale.Players->end(),
                                                          [](const auto& row) { return row->IsEliminated; }));
    EXPECT_GE(eliminated, 2) << "rows went out after round 1";
    if (!hub->BattleRoyale.Players->front()->IsEliminated) {
        EXPECT_TRUE(sawCountdown) << "round 4's countdown showed";
        EXPECT_TRUE(rained) << "round 4's rain is drawn";
    }
    EXPECT_FALSE(rainedElsewhere) << "rain drawn outside round 4's last 20 s";
    EXPECT_FALSE(rain && rain->activeInHierarchy()) << "the rain stops with the battle royale";

    GameObject* close = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            close = podium && podium->CloseBtn ? podium->CloseBtn.get() : nullptr;
            return close && close->activeInHierarchy();
        },
        30));
    game.RunFor(0.5);
    game.Keep(game.front().TakeScreenshot(), "battle-royale-podium");
    const int coinsBefore = hub->Player1->Coins;
    const int place = podium->place;
    game.Tap(Centre(close->GetComponent<RectTransform>()));
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 60)) << "not back to the menu";
    if (place >= 1 && place <= 3) {
        EXPECT_EQ(hub->Player1->Coins, coinsBefore + hub->BattleRoyale.CoinsPrize[static_cast<std::size_t>(place - 1)]);
    } else {
        EXPECT_EQ(hub->Player1->Coins, coinsBefore);
    }
}

TEST_F(DesktopGameTest, FiresASpecialAndAnAttackMagicWithThePointerAndDrawsTheirEffects) {
    ToMenu();
    StartA1v1();
    auto* controller = game.engine().FindFirstActive<vq::GameController>();
    ASSERT_NE(controller, nullptr);
    auto* view = dynamic_cast<vq::GameView*>(controller->GameView);
    ASSERT_NE(view, nullptr);
    auto* magic = game.engine().FindFirstActive<vq::GameViewMagic>();
    ASSERT_NE(magic, nullptr);
    auto ready = [&] {
        vq::GameController* c = game.engine().FindFirstActive<vq::GameController>();
        return c && c->gameModel && c->gameModel->PlayerTurnId() == 0 && !c->isWaitState && c->ball && !c->ball->IsMoving;
    };
    ASSERT_TRUE(game.RunUntil(ready, 120)) << "the player's turn never came";
    // How much of a screen rectangle changed between two pictures (every fourth pixel).
    auto changed = [](const Screenshot& a, const Screenshot& b, const Rect& r) {
        int n = 0, all = 0;
        for (float x = r.x; x < r.x + r.width; x += 4)
            for (float y = r.y; y < r.y + r.height; y += 4, ++all) {
                const Color32 p = a.AtScreen({x, y}), q = b.AtScreen({x, y});
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60 ? 1 : 0;
            }
        return all ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
    };

    // The charge the player would win on blue and red holes, given at once.
    controller->TESTADDSPECIALPOINTS();
    controller->TESTADDATTACKPOINTS();
    game.RunFor(0.5);
    const Screenshot before = game.front().TakeScreenshot();
    vq::PlayerView* me = view->PlayersView[0].get();
    ASSERT_NE(me, nullptr);
    GameObject* glow = me->SpecialBtnActive ? me->SpecialBtnActive->gameObject() : nullptr;
    ASSERT_TRUE(glow && glow->activeInHierarchy()) << "the charged special magic's button glows";
    const int special = controller->gameModel->Player(0).Player->SpecialMagicId;
    game.Tap(Centre(glow->GetComponent<RectTransform>()));
    game.RunFor(0.3);
    ASSERT_TRUE(controller->isWaitState || controller->isSpecialMagicActive) << "the tap fired nothing";
    EXPECT_EQ(controller->gameModel->Player(0).SpecialPoints(), 0);
    const Screenshot cast = game.front().TakeScreenshot();
    game.Keep(cast, "special-magic");
    if (special != 6) {
        ASSERT_TRUE(magic->CasterPanel->activeInHierarchy());
        const Rect card = RectTransformUtility::ScreenRect(magic->CasterCard->rectTransform());
        EXPECT_GT(changed(before, cast, card), 0.5f) << "the caster's card is not drawn";
    }
    game.RunFor(2.5);
    game.Keep(game.front().TakeScreenshot(), "special-effect");

    // The player's turn ends with swipes; the attack strikes the computer's turn and is drawn.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            vq::GameController* c = game.engine().FindFirstActive<vq::GameController>();
            if (!c || !c->gameModel) return false;
            if (c->gameModel->PlayerTurnId() == 1) return c->isAttackMagicActive;
            if (ready() && c->balls.empty()) Throw();
            return false;
        },
        120))
        << "the attack never struck";
    const Screenshot attack = game.front().TakeScreenshot();
    game.Keep(attack, "attack-magic");
    const int attackId = controller->gameModel->Player(0).Player->AttackMagicId;
    if (attackId != 6) {
        ASSERT_TRUE(magic->CasterPanel->activeInHierarchy());
        const Rect card = RectTransformUtility::ScreenRect(magic->CasterCard->rectTransform());
        EXPECT_GT(changed(before, attack, card), 0.5f) << "the attacker's card is not drawn";
    }
    game.RunFor(vq::MagicRules::AttackDelays[static_cast<std::size_t>(attackId)] + 0.3);
    game.Keep(game.front().TakeScreenshot(), "attack-effect");
    if (attackId == 0) {
        EXPECT_TRUE(controller->isShakeActive);
        const Vector3 off = controller->Camera->transform()->position() - controller->cameraStartPos;
        EXPECT_GT(off.magnitude(), 0.0f) << "the lane shakes";
        EXPECT_LT(off.magnitude(), 0.3f) << "about the camera's own place";
    }
}

TEST_F(DesktopGameTest, OpensTheMatchOptionsWithThePointerAndSwitchesTheMusicOffAndOn) {
    ToMenu();
    StartA1v1();
    game.RunFor(4);
    auto* view = game.engine().FindFirstActive<vq::GameView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->OptionsBtn && view->GameOptions);
    vq::GameOptions* panel = view->GameOptions.get();
    vq::AudioController* audio = vq::AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_FALSE(audio->mutedMusic);
    auto tap = [&](GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name << " is hidden";
        game.Tap(Centre(target->GetComponent<RectTransform>()));
        game.RunFor(0.5);
    };

    tap(view->OptionsBtn->gameObject());
    ASSERT_TRUE(view->IsOptionsOpen());
    auto open = game.front().TakeScreenshot();
    game.Keep(open, "match-options");
    // The panel's picture is drawn over the lane: its gold rim and dark blue inside, many shades of them.
    const Rect area = RectTransformUtility::ScreenRect(panel->GetComponent<RectTransform>());
    EXPECT_GT(open.CountNear(area, {242, 184, 51}, 40), 200) << "no panel rim drawn";
    EXPECT_GT(open.CountNear(area, {255, 255, 255}, 40), 200) << "no labels drawn";

    // While the panel is open a swipe throws nothing.
    GameObject* ball = GameObject::FindWithTag("Ball");
    ASSERT_NE(ball, nullptr);
    const Vector3 start = ball->transform()->position();
    Throw();
    game.RunFor(0.5);
    EXPECT_NEAR(GameObject::FindWithTag("Ball")->transform()->position().z, start.z, 1e-3f) << "a swipe threw";

    tap(panel->MusicOn.get());
    EXPECT_TRUE(audio->mutedMusic);
    EXPECT_EQ(PlayerPrefs::GetInt("mutedMusic", 0), 1);
    EXPECT_TRUE(panel->MusicOff->activeInHierarchy());
    EXPECT_FALSE(panel->MusicOn->activeInHierarchy());
    game.Keep(game.front().TakeScreenshot(), "match-options-music-off");

    tap(panel->MusicOff.get());
    EXPECT_FALSE(audio->mutedMusic);
    EXPECT_EQ(PlayerPrefs::GetInt("mutedMusic", 1), 0);
    EXPECT_TRUE(panel->MusicOn->activeInHierarchy());

    tap(panel->transform()->Find("Panel")->Find("CloseBtn")->gameObject());
    EXPECT_FALSE(view->IsOptionsOpen());
    Throw();
    game.RunFor(0.5);
    EXPECT_GT(GameObject::FindWithTag("Ball")->transform()->position().z, start.z + 0.3f) << "closed, a swipe throws again";
}
