#pragma once
// The builders of the menu scene's parts. Each builds its objects under a parent, wires them to the
// components they serve and returns the part's component.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace vq {
class ChooseCharacterItem;
class HeaderFooterElements;
class MenuController;
class MenuView;
class OnlineGamePopup;
class BuyCharacterPack;
class FreeCharacterOffer;
class FriendMatch;
class CharacterUnlockedPopup;
class TrophyRoomPopup;
}  // namespace vq

namespace vq::Daily {
class DailyMissionsPopup;
}

namespace vq::ClawMachine {
class ClawMachineLoader;
}
namespace vq::store {
class ShopPopup;
}

namespace vq::scenes {

/// The resource path of a character's portrait.
std::string CharacterPortrait(int id);
/// Asset keys of a character's colour background and image in the popups.
std::string CharacterColorBgKey(int id);
std::string CharacterImageKey(int id);
/// Adds the character pictures of the popups to the asset catalogue.
void RegisterCharacterPictures();

/// A character card; `onPlay` gets the card when one of its play controls is pressed, `onPack` the character
/// id when its pack control is.
ChooseCharacterItem* BuildCharacterCard(int id, engine::RectTransform* parent, engine::Vector2 position,
                                        std::function<void(ChooseCharacterItem*)> onPlay,
                                        std::function<void(int)> onPack);

/// The cards of every character, four to a row from `top` down, in character order; `onPlay` gets the card whose
/// play control is pressed, and a card's pack control opens the view's pack popup.
std::vector<ChooseCharacterItem*> BuildCharacterGrid(engine::RectTransform* parent, float top,
                                                     std::function<void(ChooseCharacterItem*)> onPlay, MenuView* view);

/// The header, the tab bar, the badges and the tab windows (the store window is filled by BuildStore; the
/// profile window holds the Profile tab (BuildProfile) with the trophy room in its statistics panel; the daily
/// window is empty); the home window is returned through `home`.
HeaderFooterElements* BuildFrame(engine::RectTransform* root, engine::RectTransform** home);
/// The Leagues tab's window (hidden) with its table, divisions, countdown and result popups, under `root`.
engine::GameObject* BuildLeagues(engine::RectTransform* root, HeaderFooterElements* frame);
/// The trophy room under `parent` and its detail popups under `popups`; its caller says whose trophies it shows.
TrophyRoomPopup* BuildTrophyRoom(engine::RectTransform* parent, engine::RectTransform* popups);
/// The Profile tab's window (hidden) under `root`: statistics with the trophy room, emotes, balls and leaderboards.
engine::GameObject* BuildProfile(engine::RectTransform* root, HeaderFooterElements* frame);
/// The settings panel's content, the side menu and the rate prompt, wired to the menu view.
void BuildOptions(engine::RectTransform* root, MenuView* view);
/// The lobby with its search screens, notices, intro and overlays.
OnlineGamePopup* BuildLobby(engine::RectTransform* root, HeaderFooterElements* frame, MenuView* view);
/// The hidden popup that announces a character's free play, under `parent`.
CharacterUnlockedPopup* BuildCharacterUnlockedPopup(engine::RectTransform* parent);
/// The tournament panel with its five screens (hidden); returns the panel's object.
engine::GameObject* BuildTournament(engine::RectTransform* root, MenuView* view);
/// The character-pack popup.
BuyCharacterPack* BuildCharacterPack(engine::RectTransform* root, HeaderFooterElements* frame);
/// The home view's mode buttons and controls.
void BuildHome(engine::RectTransform* home, HeaderFooterElements* frame, MenuView* view,
               engine::GameObject* controllerObject);
/// Registers the templates of the popups the menu's chain loads by key.
void RegisterChainPopups();
/// Registers the coin-drop machine the chain loads by key, with its coin and prize objects.
void RegisterCoinDropMachine();
/// Registers the claw machine the store loads by key, with its prize objects and panel rows.
void RegisterClawMachine();
/// The store's claw-machine button with its picture around `at` under `parent`; it loads the machine under the
/// popup parent through the loader it puts on the store window.
ClawMachine::ClawMachineLoader* BuildClawMachineButton(HeaderFooterElements* frame, engine::GameObject* popupsParent,
                                                       engine::RectTransform* parent, engine::Vector2 at);
/// The store window's panels, cards, bonus tiles and notices (the notices over `root`), wired to the free
/// character popup of `offer` and to the lucky wheel's premium spin.
store::ShopPopup* BuildStore(engine::RectTransform* root, HeaderFooterElements* frame, MenuView* view,
                             FreeCharacterOffer* offer);
/// Registers the lucky wheel popup the menu loads by key.
void RegisterLuckyWheel();
/// The home view's lucky-wheel button, which opens the normal wheel.
void BuildLuckyWheelButton(engine::RectTransform* home, MenuView* view);
/// The chain's leagues notice, the parent of the popups it loads and the point the bonus character flies to.
void BuildChainPopups(engine::RectTransform* root, MenuView* view, HeaderFooterElements* frame);
/// The friend screen: character choice, create or join, the code, its entry and the two players.
FriendMatch* BuildFriendMatch(engine::RectTransform* root, MenuView* view);
/// The menu's own popups (name entry, notices, settings, side menu, rate prompt, local game, test panel), the
/// friend screen and the tournament.
void BuildPopups(engine::RectTransform* root, MenuView* view, engine::GameObject* controllerObject);

/// The daily hub in the frame's daily window, and the chain's try-an-event popup over `root`.
Daily::DailyMissionsPopup* BuildDailyHub(engine::RectTransform* root, HeaderFooterElements* frame, MenuView* view);

/// The daily reward popup (opened by the home view's daily reward control) and the daily challenge button's
/// countdown; built over `root` after the home view.
void BuildDailyReward(engine::RectTransform* root, engine::RectTransform* home, MenuView* view);

/// The asset key of the bonus character popup, and the registration of its template under it.
inline constexpr const char* BonusCharacterPopupKey = "BonusCharacterPopup";
void RegisterBonusCharacterPopup();
/// The free character popup (hidden) and the free-character offer on the menu screen's object.
FreeCharacterOffer* BuildFreeCharacterOffer(engine::RectTransform* root, MenuView* view);

}  // namespace vq::scenes
