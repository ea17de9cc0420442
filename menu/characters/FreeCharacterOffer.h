#pragma once
// The free-character offer of the menu: one free play of a character the player has, drawn with odds that lean
// toward the rarer characters as the re-rolls run out. The menu's popup chain opens it every 120 hours for a
// player with 20 trophies or more while a rewarded ad is loaded. Up to two re-rolls, each paid with a rewarded
// ad and never showing the character just shown; the claim grants one play, saves and flies the portrait,
// after which the popup raises its AnimComplete.
//
// It sits on the menu screen's object, so the character fly it starts outlives the popup's hiding.

#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/fx/Sprite.h"
#include "menu/characters/CharacterGrantServices.h"
#include "menu/characters/FreeCharacterDraw.h"
#include "menu/characters/FreeCharactersEvery36hPopup.h"

namespace vq {

class FreeCharacterOffer : public engine::Component {
public:
    /// The popup (a scene object of the menu).
    engine::Ref<FreeCharactersEvery36hPopup> FreeCharactersPopup;
    /// The portrait asset key of every character, by id.
    std::vector<std::string> CharacterImgSprites;
    /// The character offered now.
    int freeCharId = 0;
    /// The character the next draw leaves out (the one just offered); -1 leaves none out.
    int previousFreeCharId = -1;
    /// Re-rolls left (spelled so).
    int freeCharRtyesLeft = 0;

    /// Raised when an offer that was started cannot show: its portrait failed to load.
    engine::Event<> NotOpened;

    /// Opens the offer with this many re-rolls (the chain's step, and the menu's debug panel with 2); false when
    /// an offer is already loading or on screen, there is no profile or the profile holds no character to offer.
    bool StartOffer(int rerolls);
    /// Draws a character, loads its portrait and opens the popup (or shows the new portrait in it).
    engine::Routine LoadFreeCharactersPopup();
    /// The claim: one play of the shown character, saved, then the character fly. Refused while nothing is
    /// offered, while a portrait loads and once claimed.
    void OnFreeCharCloseClick();
    /// The re-roll: a rewarded ad while one is loaded and re-rolls are left.
    void OnFreeCharWatchAdClick();
    /// The re-roll's ad has paid: one re-roll fewer and a new draw. Only the first report of the ad asked for
    /// counts.
    void OnAdsWatched();
    /// Plays the sound "BonusCharacter" (a control's sound).
    void HideFreeCharactersPopup();

    /// An offer is on screen and not claimed yet.
    bool isOffered() const { return offered_; }
    bool isLoading() const { return loading_; }

    void SetServices(CharacterGrantServices* services) { services_ = services; }
    /// The draw's random source; the game's streams when none is set.
    void SetRandom(CharacterDrawRandom* random) { random_ = random; }

    void OnDestroy() override;

private:
    CharacterGrantServices& Services() { return services_ ? *services_ : CharacterGrantServices::Game(); }
    CharacterDrawRandom& Random() { return random_ ? *random_ : gameRandom_; }
    void ReleasePortrait();

    /// The portrait loaded for the offer on screen.
    engine::AssetHandle<engine::Sprite> currentCharacterImgSprites;
    bool offered_ = false;
    bool loading_ = false;
    /// The re-roll ad asked for and not reported yet, and the number of the last one asked for.
    bool awaitingAd_ = false;
    int adRequest_ = 0;
    CharacterGrantServices* services_ = nullptr;
    CharacterDrawRandom* random_ = nullptr;
    GameDrawRandom gameRandom_;
};

}  // namespace vq
