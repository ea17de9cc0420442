#pragma once
// A player display: follows one side's model and shows its name, avatar, score (counting up), the two magic
// charge bars with their texts, the ready glows, the ball icons of the turn with their extra, mirage and
// viper marks, the use-magic hint and the emotes (picker, bubble, cooldown). It reports input only by its
// two events.

#include <memory>
#include <string>
#include <vector>

#include "app/records/EmoteConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/observable/Observable.h"
#include "match/hub/MatchHub.h"
#include "match/models/PlayerModel.h"
#include "match_view/player/EmoteGameSceneItem.h"
#include "match_view/player/MagicBtnActive.h"

namespace vq {

class PlayerView : public engine::Component, public Observer {
public:
    PlayerView();

    /// Raised when this display shows an emote: emote id, the side's id.
    engine::Event<int, int> EmoteSend;
    /// Raised when the special magic button is pressed: the side's id.
    engine::Event<int> SpecialMagicActivate;

    // Values last taken from the model.
    int score = 0;
    int specialPoints = 0;
    int attackPoints = 0;
    int ballsLeft = 0;
    bool isAttackMagicActive = false;
    bool isSpecialMagicActive = false;

    // Scene references (any may be absent) --------------------------------------------------------------
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Text> DisplayName;
    engine::Ref<engine::Text> DisplayScore;
    engine::Ref<engine::Text> DisplayScoreBattleRoyale;
    /// Charge texts: value + "/" + limit, or "FULL".
    engine::Ref<engine::Text> DisplaySpecialPoints;
    engine::Ref<engine::Text> DisplayAttackPoints;
    engine::Ref<engine::Slider> SpecialSlider;
    engine::Ref<engine::Slider> AttackSlider;
    engine::Ref<MagicBtnActive> AttackBtnActive;
    engine::Ref<MagicBtnActive> SpecialBtnActive;
    /// Turn light of this side.
    engine::Ref<engine::GameObject> Light;
    /// Ball icon holders: ordinary (seven icons) and casual match (five icons).
    engine::Ref<engine::GameObject> BallsHolder;
    engine::Ref<engine::GameObject> BallsHolderCasual;
    std::vector<engine::Ref<engine::GameObject>> Balls;
    std::vector<engine::Ref<engine::GameObject>> CasualBalls;
    /// One mark label per icon; label 0 also carries the "+n" extra-ball count.
    std::vector<engine::Ref<engine::Text>> BallsAdditionalCount;
    std::vector<engine::Ref<engine::Text>> CasualBallsAdditionalCount;
    /// [0] attack magic card, [1] special magic card (its button fires the special magic).
    std::vector<engine::Ref<engine::Image>> CharactersCardsImg;
    /// Card pictures by character id.
    std::vector<std::shared_ptr<engine::Sprite>> CharactersCardsAttackSprites;
    std::vector<std::shared_ptr<engine::Sprite>> CharactersCardsSpecialSprites;
    /// The emote picker.
    engine::Ref<engine::GameObject> EmotesPopup;
    /// Template key of an emote (picker button and bubble).
    std::string EmoteTemplate;
    /// Parent of the picker buttons.
    engine::Ref<engine::GameObject> EmoteParentPopup;
    /// The use-magic hint.
    engine::Ref<engine::GameObject> UseMagicItem;
    /// The emote catalogue (index = emote id).
    std::shared_ptr<const vq::EmoteConfig> EmoteConfig;
    /// Emote cooldown shade (radial fill).
    engine::Ref<engine::Image> EmoteShadow;
    std::vector<engine::Ref<EmoteGameSceneItem>> EmoteGameSceneItems;

    // Wiring ---------------------------------------------------------------------------------------------
    MatchHub* hub = nullptr;

    // State ----------------------------------------------------------------------------------------------
    PlayerModel* playerModel = nullptr;
    engine::Coroutine scoreRoutine;
    engine::Coroutine attackRoutine;
    engine::Coroutine specialRoutine;
    /// An emote is on screen or cooling down; blocks new emotes.
    bool isEmoteUsed = false;
    bool isScoreCountActive = false;
    /// Number of the next balls marked as mirage balls ("x5").
    int x5balls = 0;
    /// Icons in the holder in use: 7, or 5 in a casual match.
    int ballsInHolder = 7;
    engine::Ref<engine::GameObject> ballsHolder;
    std::vector<engine::Ref<engine::GameObject>> balls;
    std::vector<engine::Ref<engine::Text>> ballsAdditionalCount;
    /// The score label in use.
    engine::Ref<engine::Text> CurrentDisplayScore;

    // Operations -----------------------------------------------------------------------------------------
    void ApplyModel(PlayerModel* model);
    void OnObjectChanged(Observable* model) override;
    void UpdateView(PlayerModel& model);
    void SetName(const std::string& name);
    int GetEmotesCount() const;
    /// Makes the special magic's button interactable or not.
    void ChangeBtnState(bool state);
    /// Ball icons for a new turn.
    void ResetBalls();
    /// Marks: 2 mirage balls ("x5"), 1 the viper ball ("x4"), 0 none.
    void SetBallColor(int colorId, int ballsCount);
    /// Hides both charge bars and both cards (one-side games).
    void HideCardsAndSliders();
    /// Bound to the emote button.
    void OpenCloseEmotesPopup();
    /// Shows emote `id` on this display.
    void OnEmoteClick(int id);
    /// Bound to the special magic card's button.
    void OnSpecialMagicClick();
    void MagicReadySound();

    void OnDestroy() override;

    static constexpr const char* UseMagicKey = "useMagic";
    static constexpr const char* MutedVibrationKey = "mutedVibration";

private:
    void Init();
    engine::Routine BuildEmotes();
    engine::Routine ScoreCount(int from, int to);
    engine::Routine FillSlider(bool isAttack, int target);
    engine::Routine EmoteRoutine(int id);
    void SetChargeText(bool isAttack, const std::string& text);
    void StopRoutine(engine::Coroutine& routine);
    void ShowScore(int value);
    void BallsThrown(int from, int to);
    void BallsAdded(int from, int to);
    int IconCount() const { return static_cast<int>(balls.size()); }
    engine::GameObject* Icon(int index) const;
    engine::Text* Mark(int index) const;
    void TintIcon(int index, engine::Color color);
    void SetMark(int index, const std::string& text);
    void SpecialTail();
    bool IsFriendSide() const;
    vq::GameType HubGameType() const;
    static void PlaySFX(const std::string& name);
    void UnsubscribePicker();
};

}  // namespace vq
