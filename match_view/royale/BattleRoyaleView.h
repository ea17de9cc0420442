#pragma once
// The battle royale's part of the match screen: the ranking table beside the lane (one row per participant
// with portrait, name, flag, place and score, the player's row framed green, the elimination line and zone,
// rows stamped out at a round's end), which re-sorts at most every 0.5 s and keeps the player's row in view
// unless the user scrolled in the last 3 s; the battle-royale popup (waiting, get ready, the unlimited-throws
// countdown and the final 10-s bar); the spotlight, the light flashes and the infinity sign of the unlimited
// throws; the cobra block; and the eliminated stamp the result sequence opens.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/records/Character.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/royale/BattleRoyaleTable.h"

namespace vq {

/// One row of the ranking table.
class BattleRoyalePlayer : public engine::Component {
public:
    engine::Ref<engine::Text> Name, Score, Position;
    /// Overlay faded in when the row goes out.
    engine::Ref<engine::Image> Eliminated;
    /// The elimination line, and the background of rows inside the elimination zone.
    engine::Ref<engine::GameObject> RedLine, EliminateBg;
    engine::Ref<engine::Image> Top3Pos, Avatar, Frame, Flag;
    /// [0] a bot's frame, [1] the player's.
    std::array<std::shared_ptr<engine::Sprite>, 2> FrameSprites;
    /// The badges of places 1, 2 and 3.
    std::array<std::shared_ptr<engine::Sprite>, 3> Top3PosSprites;
    BattleRoyalePlayerModel* Player = nullptr;

    void Init(BattleRoyalePlayerModel* player, int pos, const std::vector<Character>& characters);
    void SetPosition(int pos);
    void SetRedLine(bool isActive);
    void SetEliminateBg(bool isActive);
    /// Shows the participant's total.
    void ShowScore();
    /// Fades the eliminated overlay in after `delay` seconds.
    void Eliminate(float delay);
    /// The eliminated overlay at once (a row out of view).
    void ShowEliminated();
};

/// The popup of round 4's opening and of the unlimited throws.
class BattleRoyalePopup : public engine::Component {
public:
    /// Background of the waiting and get-ready states, and of the final timer.
    engine::Ref<engine::GameObject> TimerBg, TimerBg2;
    /// The unlimited-throws get-ready group.
    engine::Ref<engine::GameObject> GetReadyUnlimited;
    engine::Ref<engine::Text> Text, Timer1, GetReadyUnlimitedTimer, Timer2Text;
    /// The final timer's bar, 0 to 10.
    engine::Ref<engine::Slider> Timer2;
    bool isTimerActive = false;
    float timer = 10;

    void FirstOpen(bool isActive);
    void Prepare();
    void SecondOpen(bool isActive);
    void SetTimer1(int value);
    void ThirdOpen(bool isActive);
    /// Runs the final timer down.
    void Update() override;
};

/// The stamp shown when the player loses a battle royale.
class EliminatedStamp : public engine::Component {
public:
    engine::Ref<engine::Image> Image1, Image2;
    void Open();
    void Close();
};

class BattleRoyaleView : public engine::Component {
public:
    BattleRoyaleView();

    // Scene references -----------------------------------------------------------------------------------
    /// Makes one row under the table's content (the row template).
    std::function<BattleRoyalePlayer*(engine::RectTransform* parent)> BattleRoyalePlayerItem;
    engine::Ref<engine::RectTransform> BattleRoyalePlayerItemParent;
    engine::Ref<engine::ScrollRect> BattleRoyalePlayersScrollView;
    engine::Ref<engine::GameObject> Projector, InfinitiSign, CobraBlock;
    std::vector<engine::Ref<engine::GameObject>> FlashEffectObjects;
    engine::Ref<vq::BattleRoyalePopup> BattleRoyalePopup;
    engine::Ref<EliminatedStamp> EliminatedStampPopup;
    /// Height of a row in the table.
    float rowHeight = 96;
    const std::vector<Character>* characters = nullptr;

    // State ----------------------------------------------------------------------------------------------
    /// The rows in ranking order.
    std::vector<engine::Ref<BattleRoyalePlayer>> BattleRoyalePlayers;
    BattleRoyaleTable* table = nullptr;
    /// The round the elimination marks are drawn for.
    int round = 1;
    /// A re-sort happened less than 0.5 s ago.
    bool isSnapActive = false;
    /// The user scrolled less than scrollDelay ago.
    bool isScrolling = false;
    float scrollDelay = 3;
    bool isFlashActrive = false;
    float flashDelay = -1;
    float flashDuration = 0.1f;
    int flashId = 0;

    /// Builds a row per participant in table order and listens to the table.
    void Bind(BattleRoyaleTable* t);
    /// The table's score handler: re-sorts, marks the cut and snaps, at most once per 0.5 s.
    void OnScoreUpdated();
    void SnapComplete();
    /// Round end: re-sorts and marks at once, even inside a 0.5-s window.
    void Ranked(int modelRound);
    /// The red line and the eliminated background of `modelRound`, in the current order.
    void SetBattleRoyaleRedLine(int modelRound);
    /// Brings the player's row into view unless the user scrolled in the last 3 s.
    void SnapToPlayer();
    void OnScroll();

    void ShowProjector();
    void HideProjector();
    void FlashActive(bool isActive);
    void SetInfinitiSignState(bool isActive);
    void SetCobraBlock(bool shown);

    /// The row of a participant; null when there is none.
    BattleRoyalePlayer* RowOf(const BattleRoyalePlayerModel* model) const;

    void Update() override;
    void OnDestroy() override;

private:
    /// Re-sorts the table, numbers and marks the rows and lays them out in order.
    void Layout();
    /// Whole rows the viewport holds.
    int VisibleRows() const;
    /// Only the rows in view are drawn (all of them while the user drags).
    void CullRows();
    void OnRowEliminated(BattleRoyalePlayerModel* row, float delay);

    engine::Ref<BattleRoyaleTable> tableRef_;
    engine::Connection scoreUpdated_, rowEliminated_;
    /// Which light flashes and for how long; apart from the rules' stream.
    engine::SystemRandom flashRandom_{61};
};

}  // namespace vq
