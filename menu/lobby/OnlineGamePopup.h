#pragma once
// The lobby of every match against computer opponents that the menu offers online: 1v1, world tour, Blitz,
// casual 1v1 and the battle royale. The player picks a character, a search runs while the opponent record
// `Player2` (and for the battle royale a line-up) is generated, one play of the chosen character or its price
// is taken, the lane theme is chosen and the match scene is loaded.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match_view/card/MenuPlayer.h"
#include "menu/characters/CharacterUnlockedPopup.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/lobby/BattleRoyaleIntroPopup.h"
#include "menu/lobby/BlitzTutorial.h"

namespace vq {

class OnlineGamePopup : public engine::Component {
public:
    OnlineGamePopup();

    /// 0 and 1 the player and the opponent of the regular search, 2 and 3 of the battle royale, 4 and 5 of
    /// the world tour.
    std::array<engine::Ref<MenuPlayer>, 6> Players;
    engine::Ref<engine::GameObject> Cancel, CancelWorldTour;
    engine::Ref<engine::GameObject> OpponentFoundBot, OpponentFoundBotWorldTour;
    engine::Ref<engine::GameObject> ChooseCharactersScreen, OpponentSearchScreen;
    /// The searching caption.
    engine::Ref<engine::GameObject> OpponentSearchText;
    engine::Ref<engine::GameObject> NotEnoughCoinsPopup, NotEnoughCoinsFrame;
    engine::Ref<engine::GameObject> BattleRoyaleSearch, WorldTourSearch;
    engine::Ref<engine::GameObject> WorldTourPlane, BattleRoyaleKnife, BattleRoyaleFork;
    /// Hidden once the world-tour opponent is found.
    engine::Ref<engine::GameObject> WorldTourAnim;
    engine::Ref<engine::Text> BattleRoyaleSearchText, BattleRoyaleRulesText;
    engine::Ref<engine::Image> CenterImg, CenterImgBattleRoyale, CenterImgWorldTour;
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;
    engine::Ref<engine::GameObject> ShopPopup;
    engine::Ref<vq::BlitzTutorial> BlitzTutorial;
    engine::Ref<vq::CharacterUnlockedPopup> CharacterUnlockedPopup;
    engine::Ref<BattleRoyaleIntroPopup> BattleRoyaleIntro;
    /// One card per character, in character order.
    std::vector<engine::Ref<ChooseCharacterItem>> ChooseCharacterItems;
    /// Kept for the layout.
    std::vector<engine::Ref<ChooseCharacterItem>> ChooseCharacterCommonItems, ChooseCharacterPremiumItems;
    /// 0 searching, 1 found.
    std::array<std::shared_ptr<engine::Sprite>, 2> CenterImgSprites;

    /// Shows the character choice.
    void Open();
    /// Shows the lobby with the battle-royale intro.
    void OpenBattleRoyale();
    /// Fills the cards and gives the free play of a premium character newly reached by trophies.
    void SetCharacters();
    /// The play control of a card: records the choice and starts the search.
    void CharacterChoosen(ChooseCharacterItem* card);
    /// Cancels the regular search.
    void Close();
    void ChangeState(bool found);
    void ChooseBotBall();
    std::string ChooseCountry();
    void SetLeague(int cups);
    void PlaySearchSound();
    void OpenNotEnoughCoinsPopup();
    void CloseNotEnoughCoinsPopup();
    void HideNotEnoughCoinsPopup();

    bool IsGameStarted() const { return isGameStarted; }
    ChooseCharacterItem* ChosenCharacter() const { return chosenCharacter.get(); }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine OpponentFound();
    engine::Routine BattleRoyaleSearchAnim();
    engine::Routine StartGame();
    void OnSearchAnimFinished();
    void FillPlayerCard(MenuPlayer* card);
    void MakeBattleRoyaleLineUp();
    /// One play of the chosen character, else its price; then the save.
    void TakePlay();
    /// Puts the strong-bot flag back as it was before a search that did not lead to a match.
    void RestoreStrongBot();

    engine::Coroutine found;
    engine::Ref<ChooseCharacterItem> chosenCharacter;
    bool isGameStarted = false;
    bool isNewCharacterUnlocked = false;
    /// A search is running (from the choice to the start sequence).
    bool searching_ = false;
    bool strongBotBefore_ = false;
};

}  // namespace vq
