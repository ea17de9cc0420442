// The screens of the tour, in the order a player meets them. Each entry reaches its screen with the pointer
// from where the entry before it left the game; a screen added by a later change is one more entry here.

#include <algorithm>

#include "ScreenTour.h"
#include "TutorialScreens.h"
#include "ProfileScreens.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include "app/shell/ApplicationController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "match/controller/GameController.h"
#include "match/drops/DropSpawner.h"
#include "match_view/game/GameView.h"
#include "match_view/stickers/StickerAnimItem.h"
#include "match_view/results/BattleRoyaleRewardPopups.h"
#include "match_view/results/EndGamePopup.h"
#include "platform/time/DateTime.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/characters/FreeCharacterOffer.h"
#include "menu/claw/ClawController.h"
#include "menu/claw/GameController.h"
#include "menu/tournament/MenuTournament.h"
#include "menu/dailyreward/DailyChallengeMenuButton.h"
#include "menu/view/MenuView.h"
#include "app/shell/LevelTable.h"
#include "services/ads/AdsService.h"
#include "menu/friend/FriendMatch.h"
#include "platform/share/ShareSheet.h"
#include "services/backend/BackendService.h"
#include "services/realtime/NetworkClient.h"
#include "e2e/FriendCode.h"
#include "e2e/LockstepClock.h"
#include "e2e/PeerProcess.h"
#include "platform/realtime/support/RealtimeServerProcess.h"

namespace vq::tour {
namespace {

const std::string kOk;

std::string Need(bool ok, const std::string& why) { return ok ? kOk : why; }

/// Taps a label, then waits for another to show.
std::string TapThenSee(Tour& t, const std::string& tap, const std::string& see, double seconds = 5) {
    if (!t.TapLabel(tap)) return "no \"" + tap + "\" to tap";
    if (!t.Until([&] { return t.Label(see) != nullptr; }, seconds)) return "no \"" + see + "\" after tapping \"" + tap + "\"";
    t.Settle(0.8);
    return kOk;
}

/// Taps a label that closes what is open, back to a label of the screen underneath.
std::string Close(Tour& t, const std::string& tap, const std::string& back = "PLAY 1V1") {
    return TapThenSee(t, tap, back);
}

/// Closes what is open with one label, then opens the next screen with another and waits for a third.
std::string CloseThenOpen(Tour& t, const std::string& close, const std::string& tap, const std::string& see) {
    if (std::string e = Close(t, close); !e.empty()) return e;
    return TapThenSee(t, tap, see);
}

/// The match screen a control starts, a few seconds in.
std::string MatchFrom(Tour& t, const std::string& control) {
    if (!t.TapLabel(control)) return "no \"" + control + "\"";
    if (!t.InScene("GameScene", 20)) return "no match after \"" + control + "\"";
    t.Settle(4);
    return kOk;
}

/// The menu's tab of this title, selected by its button in the tab bar.
std::string Tab(Tour& t, const std::string& title, const std::string& window) {
    if (!t.TapObject(title + "InactiveBtn")) return "no " + title + " tab button";
    t.Settle(0.8);
    return Need(t.Object(window) != nullptr, "the " + title + " tab shows no " + window);
}

/// The play control of the first character card that can be played.
std::string PlayFirstCharacter(Tour& t) {
    for (auto* card : t.game().engine().FindAllActive<ChooseCharacterItem>()) {
        if (!card->IsOpen()) continue;
        for (engine::GameObject* c : {card->PlayAvailableBtn.get(), card->PlayBuyBtn.get()})
            if (c && c->activeInHierarchy()) return Need(t.Tap(c), "the character card's play control is off the screen");
    }
    return "no open character to play";
}

/// From the menu's mode button to the lobby's character choice.
std::string Lobby(Tour& t, const std::string& mode) {
    if (t.game().engine().activeSceneName() != "Menu") return "not in the menu";
    return TapThenSee(t, mode, "CHOOSE YOUR CHARACTER");
}

/// From the character choice (or, when `choose` is off, from the search already under way) to the match
/// screen, a few seconds in.
std::string Match(Tour& t, bool choose = true) {
    if (choose)
        if (std::string e = PlayFirstCharacter(t); !e.empty()) return e;
    if (!t.InScene("GameScene", 20)) return "the match did not start";
    t.Settle(4);
    return kOk;
}

/// From the character choice to the search screen of this name.
std::string Search(Tour& t, const std::string& screen) {
    if (std::string e = PlayFirstCharacter(t); !e.empty()) return e;
    bool shown = t.Until([&] { return t.Object(screen) != nullptr; }, 5);
    t.Settle(0.8);
    return Need(shown, "no " + screen);
}

EndGamePopup* RewardPopup(Tour& t) {
    auto all = t.game().engine().FindAllActive<EndGamePopup>();
    return all.empty() ? nullptr : all.back();
}

/// The reward popup's continue control once it shows, or none.
engine::GameObject* RewardContinue(Tour& t) {
    EndGamePopup* popup = RewardPopup(t);
    engine::Transform* close = popup ? popup->transform()->Find("CloseBtn") : nullptr;
    return close && close->gameObject()->activeInHierarchy() ? close->gameObject() : nullptr;
}

/// The match's controller, or none.
GameController* Controller(Tour& t) { return t.game().engine().FindFirstActive<GameController>(); }

/// A battle royale played with swipes aimed at the 100-point holes, until `done` holds.
std::string PlayAimed(Tour& t, const std::function<bool()>& done, double seconds) {
    int k = 0;
    bool reached = t.Until(
        [&] {
            if (done()) return true;
            GameController* c = Controller(t);
            if (!c || !c->gameModel || c->gameModel->IsGameFinished || c->isWaitState || !c->ball || !c->balls.empty() ||
                c->ball->IsMoving || c->winForces.size() < 3)
                return false;
            // The swipe that gives the direction: across it the half of the sensed length, up it the whole.
            const auto& aims = c->winForces[static_cast<std::size_t>(k++ % 2 ? 2 : 0)];
            const engine::Vector3 d = aims[static_cast<std::size_t>(k / 2) % aims.size()];
            t.game().Swipe({540, 300}, {540 + 2 * c->sense * d.x, 300 + c->sense * d.z}, 0.25);
            return false;
        },
        seconds);
    return reached ? std::string() : "not reached after " + std::to_string(k) + " throws";
}

/// The battle royale's model is in `round` with throws released (or the match is over).
bool InRound(Tour& t, int round) {
    GameController* c = Controller(t);
    return c && c->gameModel && (c->gameModel->IsGameFinished || (c->gameModel->Round() == round && !c->isWaitState));
}

template <class T>
T* Shown(Tour& t) {
    auto all = t.game().engine().FindAllActive<T>();
    return all.empty() ? nullptr : all.back();
}

/// Leaves a match for the menu (the match screen has no control to leave it yet).
std::string LeaveMatch(Tour& t) { return t.BackToMenu(); }

/// A league under way with the player in it, as the leagues tab starts one.
void StartLeague(Player& p) {
    p.LeaguesData = std::make_shared<LeaguesData>();
    p.LeaguesData->IsLeagueActive = true;
    p.LeaguesData->LeagueStartTime = platform::DateTime::Now();
    LeaguePlayer me;
    me.Name = p.Name;
    p.LeaguesData->Players->push_back(me);
}

/// Hearts shown on the friend screen: the created code's (`host`) or the typed code's.
int FriendHeartsShown(Tour& t, bool host) {
    FriendMatch* screen = t.game().engine().FindFirstActive<FriendMatch>();
    if (!screen) return 0;
    int shown = 0;
    for (const auto& h : host ? screen->HostHearts : screen->JoinHearts)
        if (h && h->Heart && h->Heart->gameObject()->activeInHierarchy() && !h->HeartString.empty()) ++shown;
    return shown;
}

/// The other game of the tour's friend match, the relay server between the two and the clock they share.
struct FriendGame {
    std::filesystem::path dir;
    std::unique_ptr<testsupport::RealtimeServerProcess> server;
    std::unique_ptr<e2e::PeerProcess> peer;
    std::unique_ptr<e2e::LockstepClock> clock;
    std::int64_t frames = 0;
};

FriendGame& Friend() {
    static FriendGame f;
    return f;
}

/// Starts the relay server and the other game, which joins by the code the share control handed over; the
/// window's frames keep in step with it from then on.
std::string StartFriend(Tour& t) {
    const auto texts = platform::ShareSheet::Current()->Texts();
    const std::string code = texts.empty() ? std::string() : e2e::CodeOf(texts.back());
    if (code.size() != 6) return "the share control handed over no code";
    FriendGame& f = Friend();
    f.dir = std::filesystem::temp_directory_path() / ("vq-tour-friend-" + std::to_string(::getpid()));
    std::filesystem::remove_all(f.dir);
    std::filesystem::create_directories(f.dir);
    NetworkClientSettings realtime = NetworkClient::Settings();
    try {
        f.server = std::make_unique<testsupport::RealtimeServerProcess>(e2e::ServerSettings(realtime.Token));
    } catch (const std::exception& e) {
        return e.what();
    }
    realtime.Connection.host = "127.0.0.1";
    realtime.Connection.port = f.server->Port();
    NetworkClient::Configure(realtime);
    f.clock = std::make_unique<e2e::LockstepClock>(f.dir / "clock", 0);
    t.game().beforeFrame = [&f, &t] {
        f.clock->Wait();
        GameController* c = t.game().engine().FindFirstActive<GameController>();
        const bool playing = c && c->gameModel && c->turnPhase != TurnPhase::Idle;
        f.frames = playing ? f.frames + 1 : 0;
        f.clock->Publish(f.frames);
    };
    f.peer = std::make_unique<e2e::PeerProcess>(
        std::vector<std::string>{"--data-dir", (f.dir / "friend").string(), "--backend",
                                 BackendService::EffectiveSettings().File.string(), "--server",
                                 "127.0.0.1:" + std::to_string(f.server->Port()), "--clock", (f.dir / "clock").string(),
                                 "--side", "1", "--join", code, "--limit", "300"},
        realtime.Token);
    return kOk;
}

std::string PrepareProfile(Tour& t) {
    ApplicationController* hub = ApplicationController::Instance();
    if (!hub || !hub->Player1) return "no profile";
    // Every mode open and coins to spend, as a player who has played a while.
    hub->Player1->Cups = 120;
    hub->Player1->Coins = 25000;
    // The daily challenge was last played two days ago.
    hub->Player1->DailyChallengeTime = platform::DateTime::Now().AddDays(-2);
    // The level those trophies reach and a league under way: the menu's popup chain has nothing to show until
    // the tour prepares each of its popups at the end.
    hub->Player1->Level = LevelTable::LevelFor(hub->LevelsData, hub->Player1->Cups);
    StartLeague(*hub->Player1);
    hub->SaveProfileData();
    // The rate prompt answered: the tour's wins would bring it up over the menu, and it has screens of its own.
    engine::PlayerPrefs::SetInt("RatePopupShowed", 1);
    engine::PlayerPrefs::Save();
    // The menu built again reads the profile as it is now.
    t.game().engine().LoadSceneNow("Menu");
    return t.BackToMenu();
}

/// The popup a label of the menu's chain belongs to shows, a moment later.
std::string ChainPopup(Tour& t, const std::string& label, const std::string& what) {
    bool shown = t.Until([&] { return t.Label(label) != nullptr; }, 10);
    t.Settle(0.8);
    return Need(shown, "no " + what);
}

/// The screens with `more` after the one named `after`.
std::vector<Screen> WithAfter(const std::string& after, std::vector<Screen> more, std::vector<Screen> screens) {
    auto at = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.name == after; });
    if (at != screens.end()) ++at;
    screens.insert(at, std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return screens;
}

}  // namespace

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = [] {
    std::vector<Screen> all = {
        {"boot",
         [](Tour& t) {
             t.Settle(0.7);
             return Need(t.game().engine().activeSceneName() != "Menu", "the boot screen was gone at once");
         }},
        {"name-entry",
         [](Tour& t) {
             if (!t.InScene("Menu", 40)) return std::string("the menu was not reached");
             bool shown = t.Until([&] { return t.Label("ENTER YOUR NAME") != nullptr; }, 10);
             t.Settle(0.5);
             return Need(shown, "no name entry on the first start");
         }},
        {"first-match-lobby",
         [](Tour& t) {
             // The tutorial's end goes on to the choice of a character for the first match.
             bool lobby = t.Until([&] { return t.Label("CHOOSE YOUR CHARACTER") != nullptr; }, 20);
             t.Settle(1);
             return Need(lobby, "no character choice after the tutorial");
         }},
        {"menu-first-match-tip",
         [](Tour& t) {
             if (!t.TapLabel("BACK")) return std::string("no BACK in the lobby");
             bool tip = t.Until([&] { return t.Object("TutorialObj") != nullptr; }, 10);
             t.Settle(1);
             return Need(tip, "no first-match tip");
         }},
        {"cups-limit", [](Tour& t) { return TapThenSee(t, "TOURNAMENT", "OK"); }},
        {"menu",
         [](Tour& t) {
             if (std::string e = Close(t, "OK"); !e.empty()) return e;
             return PrepareProfile(t);
         }},
        {"tab-shop", [](Tour& t) { return Tab(t, "SHOP", "ShopWindow"); }},
        {"tab-profile", [](Tour& t) { return Tab(t, "PROFILE", "ProfileWindow"); }},
        {"tab-daily", [](Tour& t) { return Tab(t, "DAILY", "DailyMissionsWindow"); }},
        {"tab-leagues", [](Tour& t) { return Tab(t, "LEAGUES", "LeaguesWindow"); }},
        {"settings",
         [](Tour& t) {
             if (!t.TapObject("HOMEInactiveBtn")) return std::string("no HOME tab button");
             t.Settle(0.8);
             return TapThenSee(t, "SET", "SETTINGS");
         }},
        {"friend-game", [](Tour& t) { return CloseThenOpen(t, "CLOSE", "PLAY A FRIEND", "BACK"); }},
        {"tournament", [](Tour& t) { return CloseThenOpen(t, "BACK", "TOURNAMENT", "BACK"); }},
        {"two-players", [](Tour& t) { return CloseThenOpen(t, "BACK", "2 PLAYERS", "START"); }},
        {"match-two-players", [](Tour& t) { return MatchFrom(t, "START"); }},
        {"practice",
         [](Tour& t) {
             if (std::string e = LeaveMatch(t); !e.empty()) return e;
             return MatchFrom(t, "PRACTICE");
         }},
        {"character-unlocked",
         [](Tour& t) {
             // The trophies the prepared profile holds open characters: the lobby tells of each one.
             if (std::string e = LeaveMatch(t); !e.empty()) return e;
             if (!t.TapLabel("PLAY 1V1")) return std::string("no PLAY 1V1");
             bool shown = t.Until([&] { return t.Label("NEW CHARACTER UNLOCKED") != nullptr; }, 5);
             t.Settle(0.8);
             return Need(shown, "no popup for the characters the trophies opened");
         }},
        {"lobby-1v1",
         [](Tour& t) {
             for (int i = 0; i < 20 && t.Label("NEW CHARACTER UNLOCKED"); ++i) {
                 if (!t.TapLabel("OK")) return std::string("no OK on the unlocked character's popup");
                 t.Settle(0.6);
             }
             return Need(t.Label("CHOOSE YOUR CHARACTER") != nullptr && !t.Label("NEW CHARACTER UNLOCKED"),
                         "the character choice did not come back");
         }},
        {"lobby-1v1-search",
         [](Tour& t) {
             if (std::string e = PlayFirstCharacter(t); !e.empty()) return e;
             bool searching = t.Until([&] { return t.Label("SEARCHING...") != nullptr; }, 3);
             t.Settle(0.5);
             return Need(searching, "no search screen");
         }},
        {"lobby-1v1-found",
         [](Tour& t) {
             return Need(t.Until([&] { return t.Label("OPPONENT FOUND") != nullptr; }, 20), "no opponent found");
         }},
        {"match-1v1",
         [](Tour& t) {
             if (!t.InScene("GameScene", 20)) return std::string("the match did not start");
             t.Settle(4);
             return kOk;
         }},
        {"match-1v1-result-banner",
         [](Tour& t) {
             // Played to its end: the banner of the winner shows before the reward popup.
             return t.PlayUntil(
                 [&] {
                     GameController* c = t.game().engine().FindFirstActive<GameController>();
                     return (c && c->gameModel && c->gameModel->IsGameFinished) || RewardPopup(t);
                 },
                 900);
         }},
        {"match-1v1-reward",
         [](Tour& t) {
             bool shown = t.Until([&] { return RewardContinue(t) != nullptr; }, 60);
             t.Settle(0.5);
             return Need(shown, "no reward popup with its continue button");
         }},
        {"lobby-casual",
         [](Tour& t) {
             if (!t.Tap(RewardContinue(t))) return std::string("no continue button");
             if (!t.InScene("Menu", 60)) return std::string("not back to the menu");
             t.Settle(1.5);
             return Lobby(t, "CASUAL 1V1");
         }},
        {"match-casual", [](Tour& t) { return Match(t); }},
        {"match-casual-reward",
         [](Tour& t) {
             if (std::string e = t.PlayUntil([&] { return Shown<EndGamePopupCasual>(t) != nullptr; }, 600); !e.empty())
                 return e;
             bool ready = t.Until([&] { return t.Label("CONTINUE") != nullptr; }, 10);
             t.Settle(1);
             return Need(ready, "the casual popup has no continue button");
         }},
        {"blitz-tutorial",
         [](Tour& t) {
             if (!t.TapLabel("CONTINUE")) return std::string("no CONTINUE on the casual popup");
             if (!t.InScene("Menu", 60)) return std::string("the casual popup did not lead to the menu");
             t.Settle(1.5);
             return TapThenSee(t, "BLITZ", "NEXT");
         }},
        {"lobby-blitz",
         [](Tour& t) {
             // The tutorial's steps, one tap each, then the character choice of a blitz.
             for (int i = 0; i < 8 && t.Object("BlitzTutorial"); ++i) {
                 if (!t.TapLabel("NEXT")) return std::string("no NEXT in the blitz tutorial");
                 t.Settle(0.4);
             }
             return Need(!t.Object("BlitzTutorial") && t.Label("CHOOSE YOUR CHARACTER"), "the tutorial did not end in the lobby");
         }},
        {"match-blitz", [](Tour& t) { return Match(t); }},
        {"battle-royale-intro",
         [](Tour& t) {
             if (std::string e = LeaveMatch(t); !e.empty()) return e;
             return TapThenSee(t, "BATTLE ROYALE", "PLAY");
         }},
        {"lobby-battle-royale", [](Tour& t) { return TapThenSee(t, "PLAY", "CHOOSE YOUR CHARACTER"); }},
        {"lobby-battle-royale-search", [](Tour& t) { return Search(t, "BattleRoyaleSearch"); }},
        {"match-battle-royale",
         [](Tour& t) {
             // A line-up of ten fills in 1 to 2 s a player, then waits 1.5 s: up to about 20 s in all.
             if (!t.InScene("GameScene", 30)) return std::string("the match did not start");
             t.Settle(4);
             return Need(t.Object("BattleRoyalePlayerItem") != nullptr, "no ranking table beside the lane");
         }},
        {"battle-royale-round-2",
         [](Tour& t) {
             // The rows that went out after round 1 are stamped; the round's announcement and turn banner are
             // over, and the sharks come up in the holes.
             if (std::string e = PlayAimed(t, [&] { return InRound(t, 2); }, 120); !e.empty()) return e;
             t.Settle(2.6);
             return Need(t.Object("Eliminated") != nullptr, "no stamped row after round 1");
         }},
        {"battle-royale-countdown",
         [](Tour& t) {
             // Round 4 opens with its waiting popup and countdown.
             if (std::string e = PlayAimed(t, [&] { return t.Label("GET READY...") || (Controller(t) && Controller(t)->gameModel->IsGameFinished); }, 200);
                 !e.empty())
                 return e;
             t.Settle(1.2);
             return Need(t.Label("GET READY...") != nullptr, "the player went out before round 4");
         }},
        {"battle-royale-unlimited",
         [](Tour& t) {
             bool shown = t.Until([&] { return t.Label("GET READY FOR UNLIMITED THROWS") != nullptr; }, 90);
             t.Settle(1);
             return Need(shown, "no countdown to the unlimited throws");
         }},
        {"battle-royale-podium",
         [](Tour& t) {
             if (std::string e = PlayAimed(t, [&] { return Shown<EndGamePopupBattleRoyale>(t) != nullptr; }, 150); !e.empty())
                 return e;
             bool ready = t.Until([&] { return t.Label("CONTINUE") != nullptr; }, 10);
             t.Settle(1);
             return Need(ready, "the podium popup has no continue button");
         }},
        {"lobby-world-tour",
         [](Tour& t) {
             if (!t.TapLabel("CONTINUE")) return std::string("no CONTINUE on the podium popup");
             if (!t.InScene("Menu", 60)) return std::string("the podium popup did not lead to the menu");
             t.Settle(1.5);
             return Lobby(t, "WORLD TOUR");
         }},
        {"lobby-world-tour-search", [](Tour& t) { return Search(t, "WorldTourSearch"); }},
        {"match-world-tour", [](Tour& t) { return Match(t, false); }},
        {"match-daily-challenge",
         [](Tour& t) {
             if (std::string e = LeaveMatch(t); !e.empty()) return e;
             return MatchFrom(t, "DAILY CHALLENGE");
         }},
        {"chain-level-up",
         [](Tour& t) {
             // Two levels below what the trophies reach and no league yet: back in the menu the chain shows the
             // level-up first, and the leagues notice when it closes.
             if (std::string e = LeaveMatch(t); !e.empty()) return e;
             ApplicationController* hub = ApplicationController::Instance();
             hub->Player1->Level -= 2;
             hub->Player1->LeaguesData = nullptr;
             hub->SaveProfileData();
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             return ChainPopup(t, "LEVEL " + std::to_string(hub->Player1->Level) + " REACHED", "level-up popup");
         }},
        {"chain-leagues-ready",
         [](Tour& t) {
             if (!t.TapLabel("COLLECT")) return std::string("no COLLECT on the level-up popup");
             return ChainPopup(t, "LEAGUES ARE OPEN", "leagues notice after the level-up");
         }},
        {"chain-weekend-piggy",
         [](Tour& t) {
             if (!t.TapLabel("OK")) return std::string("no OK on the leagues notice");
             t.Settle(0.8);
             // The leagues tab starts a league (as it will once it is built); the piggy bank shows on Fridays
             // only, so the tour opens it with the test panel's handler.
             ApplicationController* hub = ApplicationController::Instance();
             StartLeague(*hub->Player1);
             hub->Player1->WeekendPiggyData.GamesPlayed = 14;
             hub->SaveProfileData();
             MenuView* view = MenuView::Instance();
             if (!view) return std::string("no menu");
             view->TEST_WeekendPiggyPopup();
             return ChainPopup(t, "BREAK IT", "weekend piggy bank");
         }},
        {"chain-weekend-piggy-broken",
         [](Tour& t) {
             if (!t.TapLabel("BREAK IT")) return std::string("no BREAK IT");
             return ChainPopup(t, "YOU GOT 20", "broken piggy bank with its prize");
         }},
        {"chain-three-ads",
         [](Tour& t) {
             // The three-ads offer due and an ad to watch: collecting the piggy bank's coins brings it on.
             AdsService* ads = AdsService::Instance();
             if (!ads || !t.Until([&] { return ads->IsRewardedAdLoaded(); }, 20)) return std::string("no rewarded ad");
             ApplicationController* hub = ApplicationController::Instance();
             hub->Player1->ThreeAdsPopupTime = platform::DateTime::Now().AddHours(-1);
             hub->SaveProfileData();
             if (!t.TapLabel("COLLECT")) return std::string("no COLLECT on the piggy bank");
             return ChainPopup(t, "WATCH 3 ADS", "three-ads popup after the piggy bank");
         }},
        {"chain-bonus-character",
         [](Tour& t) {
             // Out of coins and out of plays, and the free character's time come: closing the three-ads popup
             // brings the bonus character first.
             ApplicationController* hub = ApplicationController::Instance();
             hub->Player1->Coins = 10;
             if (hub->Player1->AvailableCharacters)
                 for (auto& [id, plays] : *hub->Player1->AvailableCharacters) plays = 0;
             hub->Player1->FreeCharactersEvery36hTime = platform::DateTime::Now().AddHours(-1);
             hub->SaveProfileData();
             if (MenuView* view = MenuView::Instance(); view && view->HeaderFooterElements)
                 view->HeaderFooterElements->UpdateCoinsText(false);
             if (!t.TapLabel("CLOSE")) return std::string("no CLOSE on the three-ads popup");
             return ChainPopup(t, "BONUS CHARACTER", "bonus character popup after the three-ads popup");
         }},
        {"chain-free-character",
         [](Tour& t) {
             AdsService* ads = AdsService::Instance();
             if (!ads || !t.Until([&] { return ads->IsRewardedAdLoaded(); }, 20)) return std::string("no rewarded ad");
             if (!t.TapObject("OkBtn")) return std::string("no OK on the bonus character popup");
             return ChainPopup(t, "FREE CHARACTER", "free character offer after the bonus character");
         }},
        {"chain-free-character-reroll",
         [](Tour& t) {
             // The re-roll plays a rewarded ad to its end, then shows another character.
             auto* offer = t.game().engine().FindFirstActive<FreeCharacterOffer>();
             if (!offer) return std::string("no free character offer");
             if (!t.TapLabel("ANOTHER")) return std::string("no re-roll button on the free character offer");
             bool drawn = t.Until(
                 [&] { return offer->freeCharRtyesLeft == 1 && offer->isOffered() && !offer->isLoading(); }, 20);
             t.Settle(0.8);
             return Need(drawn && t.Label("FREE CHARACTER"), "no second character after the re-roll's ad");
         }},
        {"chain-coin-drop",
         [](Tour& t) {
             // The coin-drop timer due: claiming the free character brings the machine on; the coin sweeps.
             ApplicationController* hub = ApplicationController::Instance();
             hub->Player1->CoinDropPopupTime = platform::DateTime::Now().AddHours(-1);
             hub->SaveProfileData();
             if (!t.TapLabel("CLAIM")) return std::string("no CLAIM on the free character offer");
             return ChainPopup(t, "DROP", "coin-drop machine after the free character offer");
         }},
        {"chain-coin-drop-prize",
         [](Tour& t) {
             // The coin falls through the pegs into a slot, whose prize panel opens.
             if (!t.TapLabel("DROP")) return std::string("no DROP on the coin-drop machine");
             return ChainPopup(t, "CLAIM", "coin-drop prize panel");
         }},
        {"daily-reward",
         [](Tour& t) {
             // Back in the menu with the chain quiet and six chests of the week taken, the last yesterday: the
             // home view's daily reward control opens the popup on the seventh day.
             ApplicationController* hub = ApplicationController::Instance();
             Player& p = *hub->Player1;
             p.Coins = 25000;
             const platform::DateTime later = platform::DateTime::Now().AddHours(50);
             p.ThreeAdsPopupTime = p.FreeCharactersEvery36hTime = p.TryEventPopupTime = p.CoinDropPopupTime = later;
             p.WeekendPiggyData.Date = platform::DateTime::Today();
             DailyRewardData& week = p.DailyRewardData;
             week.Day = 6;
             week.RewardTaken = NewList<bool>({true, true, true, true, true, true, false});
             week.Time = week.TimeRewardTaken = platform::DateTime::Today().AddDays(-1);
             hub->SaveProfileData();
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             if (!t.TapObject("DailyReward")) return std::string("no daily reward control");
             return ChainPopup(t, "DAY 7", "daily reward popup with the seventh chest open");
         }},
        {"daily-reward-collected",
         [](Tour& t) {
             if (!t.TapLabel("COLLECT")) return std::string("no COLLECT on the seventh chest");
             return ChainPopup(t, "Money prize", "the seventh chest collected");
         }},
        {"daily-challenge-locked",
         [](Tour& t) {
             // The challenge played earlier in the tour: its button counts down the rest of the day.
             if (!t.TapLabel("CLOSE")) return std::string("no CLOSE on the daily reward popup");
             t.Settle(0.8);
             auto* button = t.game().engine().FindFirstActive<daily::DailyChallengeMenuButton>();
             return Need(button && button->isTimerActive && button->Timer && button->Timer->activeInHierarchy(),
                         "the daily challenge button shows no countdown");
         }},
        {"daily-challenge-first-miss",
         [](Tour& t) {
             // Playable again (the last challenge two days back): the try runs out its time without a throw,
             // and the popup offers the close and, with an ad loaded, a second try.
             ApplicationController* hub = ApplicationController::Instance();
             hub->Player1->DailyChallengeTime = platform::DateTime::Now().AddDays(-2);
             hub->SaveProfileData();
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             if (std::string e = MatchFrom(t, "DAILY CHALLENGE"); !e.empty()) return e;
             if (!t.TapLabel("PLAY")) return std::string("no PLAY on the daily challenge popup");
             bool missed = t.Until([&] { return t.Label("Better luck next time!") != nullptr; }, 40);
             t.Settle(1.5);
             return Need(missed, "no popup after the try ran out");
         }},
        {"friend-choice",
         [](Tour& t) {
             // Coins to spend again, and the menu built again with none of the chain's popups over it.
             ApplicationController* hub = ApplicationController::Instance();
             if (!hub || !hub->Player1) return std::string("no profile");
             hub->Player1->Coins = 25000;
             hub->SaveProfileData();
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             return TapThenSee(t, "PLAY A FRIEND", "CHOOSE YOUR CHARACTER");
         }},
        {"friend-create-or-join",
         [](Tour& t) {
             if (std::string e = PlayFirstCharacter(t); !e.empty()) return e;
             bool shown = t.Until([&] { return t.Label("CREATE MATCH") != nullptr; }, 5);
             t.Settle(0.5);
             return Need(shown, "no create or join after the choice");
         }},
        {"friend-code",
         [](Tour& t) {
             if (!t.TapLabel("CREATE MATCH")) return std::string("no CREATE MATCH");
             // The backend's ticket brings the code: six hearts.
             bool shown = t.Until([&] { return FriendHeartsShown(t, true) == 6; }, 20);
             t.Settle(0.8);
             return Need(shown, "no six hearts of the created match");
         }},
        {"friend-code-entry",
         [](Tour& t) {
             if (std::string e = Close(t, "CANCEL"); !e.empty()) return e;
             if (std::string e = TapThenSee(t, "PLAY A FRIEND", "CHOOSE YOUR CHARACTER"); !e.empty()) return e;
             if (std::string e = PlayFirstCharacter(t); !e.empty()) return e;
             if (!t.Until([&] { return t.Label("JOIN MATCH") != nullptr; }, 5)) return std::string("no JOIN MATCH");
             if (std::string e = TapThenSee(t, "JOIN MATCH", "ENTER THE CODE"); !e.empty()) return e;
             for (const char* key : {"KeyRed", "KeyGreen", "KeyBlue", "KeyBlue"}) {
                 if (!t.TapObject(key)) return std::string("no heart key ") + key;
                 t.Settle(0.2);
             }
             return Need(FriendHeartsShown(t, false) == 4, "the typed hearts do not show");
         }},
        {"friend-versus",
         [](Tour& t) {
             if (std::string e = TapThenSee(t, "BACK", "CREATE MATCH"); !e.empty()) return e;
             if (!t.TapLabel("CREATE MATCH")) return std::string("no CREATE MATCH");
             if (!t.Until([&] { return FriendHeartsShown(t, true) == 6; }, 20)) return std::string("no code");
             if (!t.TapLabel("SHARE")) return std::string("no SHARE");
             t.Settle(0.3);
             if (std::string e = StartFriend(t); !e.empty()) return e;
             bool shown = t.Until([&] { return t.Label("FRIEND MATCH") != nullptr; }, 90);
             t.Settle(0.5);
             return Need(shown, "no versus screen once the friend joined");
         }},
        {"match-friend", [](Tour& t) { return Match(t, false); }},
        {"tournament-bracket",
         [](Tour& t) {
             // A player past the trophy lock with coins for a ticket, on a fresh menu: the mode entry, the ticket
             // bought and a character chosen; the bracket fills one entrant at a time.
             ApplicationController* hub = ApplicationController::Instance();
             hub->Player1->Cups = std::max(hub->Player1->Cups, 30);
             hub->Player1->Coins = std::max(hub->Player1->Coins, 1000);
             hub->Player1->TicketsCount = 0;
             hub->SaveProfileData();
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             if (std::string e = TapThenSee(t, "TOURNAMENT", "BUY 150"); !e.empty()) return e;
             if (std::string e = TapThenSee(t, "BUY 150", "CHOOSE YOUR CHARACTER"); !e.empty()) return e;
             if (std::string e = PlayFirstCharacter(t); !e.empty()) return e;
             auto seated = [&] {
                 int n = 0;
                 for (auto* slot : t.game().engine().FindAllActive<TournamentPlayerView>()) n += slot->Player != nullptr;
                 return n;
             };
             if (!t.Until([&] { return seated() >= 6; }, 40)) return std::string("the bracket does not fill");
             t.Settle(0.5);
             return kOk;
         }},
        {"tournament-opponent",
         [](Tour& t) {
             // The countdown ends on the opponent-found screen.
             if (!t.Until([&] { return t.Label("OPPONENT FOUND") != nullptr; }, 60)) return std::string("no opponent found");
             t.Settle(0.8);
             return kOk;
         }},
        {"tournament-result",
         [](Tour& t) {
             // The user's matches swiped through; back in the menu the bracket comes again after a win, until a
             // loss or the won final shows the result.
             for (int match = 0; match < 3; ++match) {
                 if (!t.InScene("GameScene", 30)) return std::string("no tournament match");
                 std::string e = t.PlayUntil([&] { return t.game().engine().activeSceneName() == "Menu"; }, 900);
                 if (!e.empty()) return e;
                 t.Settle(1.5);
                 MenuView* view = MenuView::Instance();
                 auto* panel = view && view->MenuTournament ? view->MenuTournament->GetComponent<MenuTournament>() : nullptr;
                 if (!panel) return std::string("no tournament panel in the menu");
                 if (panel->screenId == 4) {
                     t.Settle(1.0);
                     return Need(t.Label("CLAIM") || t.Label("CLOSE"), "the result shows neither CLAIM nor CLOSE");
                 }
             }
             return std::string("no result after three matches");
         }},
        {"claw-machine",
         [](Tour& t) {
             // Back in the menu, the store's claw-machine button opens the machine; the prizes fall into the case.
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             if (std::string e = Tab(t, "SHOP", "ShopWindow"); !e.empty()) return e;
             if (!t.TapLabel("CLAW MACHINE")) return std::string("no CLAW MACHINE in the store");
             bool shown = t.Until([&] { return t.Label("PULL") != nullptr; }, 10);
             t.Settle(3);
             return Need(shown, "no claw machine after its store button");
         }},
        {"claw-machine-prize",
         [](Tour& t) {
             // The claw held over the prize nearest the middle, pulled: it goes down, grabs, rises, and the
             // prize panel lists what it holds.
             auto* machine = t.game().engine().FindFirstActive<ClawMachine::GameController>();
             if (!machine || !machine->clawController) return std::string("no claw machine");
             engine::GameObject* claw = machine->clawController->gameObject();
             engine::GameObject* target = nullptr;
             engine::Transform* prizes = machine->rewardsContainer->transform();
             for (int i = 0; i < prizes->childCount(); ++i) {
                 engine::GameObject* p = prizes->GetChild(i)->gameObject();
                 if (std::fabs(p->transform()->localPosition().x) > 260) continue;
                 if (!target || p->transform()->localPosition().y > target->transform()->localPosition().y) target = p;
             }
             if (!target) return std::string("no prize within the claw's reach");
             float dx = target->transform()->localPosition().x - claw->transform()->localPosition().x;
             engine::GameObject* button = t.Object(dx < 0 ? "MoveLeftBtn" : "MoveRightBtn");
             auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
             if (!rect) return std::string("no move button");
             engine::Vector2 at = engine::RectTransformUtility::ScreenRect(rect).center();
             t.game().Move(at);
             t.game().Button(at, true);
             t.Settle(std::fabs(dx) / machine->clawController->moveSpeed);
             t.game().Button(at, false);
             t.Settle(0.3);
             if (!t.TapLabel("PULL")) return std::string("no PULL on the claw machine");
             bool shown = t.Until([&] { return t.Label("AD +100") != nullptr; }, 15);
             t.Settle(0.8);
             return Need(shown, "no claw-machine prize panel");
         }},
        {"match-drops",
         [](Tour& t) {
             // Back to the menu and into a game for two on this device: the third throw
             // of a turn brings a prize and a bomb over two holes.
             t.game().engine().LoadSceneNow("Menu");
             if (std::string e = t.BackToMenu(); !e.empty()) return e;
             if (std::string e = TapThenSee(t, "2 PLAYERS", "START"); !e.empty()) return e;
             if (std::string e = MatchFrom(t, "START"); !e.empty()) return e;
             auto* drops = t.game().engine().FindFirstActive<DropSpawner>();
             if (!drops) return std::string("no drop spawner in the match");
             if (std::string e = t.PlayUntil([&] { return !drops->DropItems.empty(); }, 120); !e.empty())
                 return "no drops: " + e;
             t.Settle(0.8);
             return Need(!drops->DropItems.empty(), "the drops went before they were seen");
         }},
        {"match-sticker",
         [](Tour& t) {
             // Good throws in a row: a praise sticker pops up over the lane.
             auto* view = t.game().engine().FindFirstActive<GameView>();
             StickerAnimItem* sticker = view ? view->Sticker.get() : nullptr;
             if (!sticker) return std::string("no sticker banner");
             const auto shown = [&] { return sticker->shownId() >= 0 && sticker->transform()->localScale().x > 0.95f; };
             if (std::string e = t.PlayUntil(shown, 240); !e.empty()) return "no sticker: " + e;
             return kOk;
         }},
        {"match-options",
         [](Tour& t) {
             t.Settle(2);
             if (!t.TapObject("OptionsBtn")) return std::string("no options button");
             t.Settle(0.6);
             auto* view = t.game().engine().FindFirstActive<GameView>();
             return Need(view && view->IsOptionsOpen(), "the options panel did not open");
         }},
        {"match-options-music-off",
         [](Tour& t) {
             if (!t.TapObject("MusicOn")) return std::string("no music switch");
             t.Settle(0.4);
             engine::GameObject* off = t.Object("MusicOff");
             return Need(off && off->activeInHierarchy(), "the music switch shows no off state");
         }},
    };
    // The screens of later parts, each from its own file.
    using ScreenGroup = std::vector<Screen> (*)();
    const ScreenGroup later[] = {
        DailyHubScreens,
        StoreScreens,
        LeagueScreens,
        ProfileScreens,
    };
    for (ScreenGroup group : later) {
        std::vector<Screen> more = group();
        all.insert(all.end(), more.begin(), more.end());
    }
    // The daily challenge's later states follow its first miss.
    all = WithAfter("daily-challenge-first-miss", DailyChallengeScreens(), std::move(all));
    // The first start's tutorial match comes after the name entry.
    return WithAfter("name-entry", TutorialScreens(), std::move(all));
    }();
    return screens;
}

}  // namespace vq::tour
