#pragma once
// The friend screen: two players meet for a friend match by a code of six coloured hearts. The creator gets the
// code from the backend's matchmaking and may share it as text; the joiner types the hearts and waits up to
// 30 s. When the backend pairs the two, both join the match's room on the real-time server, take the other's
// details into the opponent record `Player2`, show both players and load the match 5 s later. After a friend
// match the same screen runs the rematch: each side chooses a character again and says it is ready.
//
// Screens (`FriendMatchPopups`, one shown at a time): 0 the character choice, 1 create or join, 2 the
// creator's code with the share control, 3 the joiner's code entry, 4 the two players.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "match_view/card/MenuPlayer.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/friend/FriendLink.h"
#include "menu/friend/HeartItem.h"

namespace vq {

class FriendMatch : public engine::Component {
public:
    static constexpr int CodeLength = 6;
    /// How long the joiner waits for the backend to pair the tickets.
    static constexpr float JoinWaitSeconds = 30.0f;
    /// From both players shown to the match scene.
    static constexpr float StartDelaySeconds = 5.0f;

    FriendMatch();

    // Scene values ---------------------------------------------------------------------------------------
    /// The two players of the versus screen.
    engine::Ref<MenuPlayer> Player1, Player2;
    engine::Ref<engine::GameObject> NotEnoughCoinsPopup, NotEnoughCoinsFrame;
    /// The joiner's waiting panel.
    engine::Ref<engine::GameObject> OnJoinWaiting;
    /// The rematch waiting panel, its leave control and its status line.
    engine::Ref<engine::GameObject> OnRematchWaiting;
    engine::Ref<engine::GameObject> RematchLeaveBtn;
    engine::Ref<engine::Text> RematchText;
    /// The code shown to the creator, and the code typed by the joiner.
    std::array<engine::Ref<HeartItem>, CodeLength> HostHearts, JoinHearts;
    /// One card per character, in character order.
    std::vector<engine::Ref<ChooseCharacterItem>> ChooseCharacterItems;
    /// Kept for the layout.
    std::vector<engine::Ref<ChooseCharacterItem>> ChooseCharacterCommonItems, ChooseCharacterPremiumItems;
    std::array<engine::Ref<engine::GameObject>, 5> FriendMatchPopups;
    /// Every trophy and coin label of the screens.
    std::vector<engine::Ref<engine::Text>> Cups, Coins;
    /// The matchmaking, real-time client and share sheet the screen uses.
    std::unique_ptr<FriendLink> link = std::make_unique<FriendLink>();

    // State ----------------------------------------------------------------------------------------------
    /// The code typed so far.
    std::string password;
    int inputCount = 0;
    /// Room joins reported since the screen opened.
    int connectCount = 0;
    /// This side created the match.
    bool isHost = false;
    engine::Ref<ChooseCharacterItem> chosenCharacter;
    /// The joiner's wait.
    engine::Coroutine waiting;
    /// This side is ready for a rematch.
    bool IsReady = false;

    // Operations ------------------------------------------------------------------------------------------
    /// Opens on the character choice; closes every waiting ticket of the player.
    void Open();
    void SetCharacters();
    /// Shows screen `id` and hides the others.
    void OpenSpecialScreen(int id);
    /// A card's play control.
    void CharacterChoosen(ChooseCharacterItem* card);
    void CreateMatch();
    void OnTicketCreated(const std::string& password);
    /// A key of the code entry: "R", "G" or "B".
    void HeratInputBtnClick(const std::string& key);
    void ResetHearts();
    void OnJoinBtnClick();
    void OnMatchStarted();
    void OnNetworkConnected();
    /// Takes the play (or the price) and loads the match scene.
    void StartGame();
    void OnShareBtnClick();
    /// The rematch starts once both sides are ready.
    void RematchReady();
    /// The friend refused the rematch or left.
    void RematchCanceled();
    /// This side leaves the rematch.
    void CancelRematch();
    void CloseFriendMatch();
    void CancelMatchBtnClick();
    void OpenNotEnoughCoinsPopup();
    void CloseNotEnoughCoinsPopup();
    void HideNotEnoughCoinsPopup();

    /// The text the share control hands to the share sheet.
    std::string ShareText() const;

    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    engine::Routine JoinWaiting();
    /// Fills the versus cards, shows them and starts the match after a while.
    void ShowVersus();
    /// Closes the screen; a ticket that may still wait is cancelled, so that no later match pulls the player in.
    void Close();
    /// The screen is on show (events of a hidden screen are not for it).
    bool Shown() const;

    bool subscribed_ = false;
    /// A ticket of this opening may still wait for its partner.
    bool ticketOpen_ = false;
    /// The match scene is on its way.
    bool starting_ = false;
};

}  // namespace vq
