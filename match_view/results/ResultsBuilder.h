#pragma once
// Builds the end-of-match screens under a user-interface parent: the ad notice, the win or lose banner, the
// rematch prompt, the 1v1 and Blitz reward popup with its two player cards, the casual and battle-royale reward
// popups, and the sequence component
// that drives them; registers the flying cup and coin templates.

#include "engine/ui/RectTransform.h"
#include "match_view/card/UiParts.h"
#include "match_view/results/BattleRoyaleRewardPopups.h"
#include "match_view/results/EndGamePopup.h"
#include "match_view/results/GameViewResults.h"

namespace vq {

/// Template keys of one flying cup and one flying coin of the reward grant.
inline constexpr const char* FlyingCupTemplateKey = "EndGameFlyingCup";
inline constexpr const char* FlyingCoinTemplateKey = "EndGameFlyingCoin";

/// Registers the flying cup and coin templates (once per engine; again does nothing new).
void RegisterRewardTemplates();

/// The 1v1 and Blitz reward popup, hidden, with its ad and close buttons bound.
vq::EndGamePopup* BuildEndGamePopup(engine::RectTransform* parent);
/// A hidden reward popup of type P on its backdrop, with the flying cup and coin templates.
template <class P>
P* NewRewardPopup(const char* name, engine::RectTransform* parent, engine::Color backdrop) {
    RegisterRewardTemplates();
    engine::Image* panel = UiParts::Panel(name, parent, {1000, 1500}, {0, 0}, backdrop);
    auto* popup = panel->gameObject()->AddComponent<P>();
    popup->CupTemplate = FlyingCupTemplateKey;
    popup->CoinTemplate = FlyingCoinTemplateKey;
    return popup;
}

/// The prize won (cups and coins with the anchors they fly from) and the profile's counters (with the anchors
/// they fly to) of a reward popup, and its sparkles.
engine::RectTransform* BuildRewardPrize(RewardPopup& popup, engine::RectTransform* root, float y);
void BuildRewardCounters(RewardPopup& popup, engine::RectTransform* root, float y);
engine::ParticleSystem* BuildRewardSparkles(engine::RectTransform* root);
/// The battle royale's reward popup (podium, place, prizes) and the casual match's, hidden, buttons bound.
vq::EndGamePopupBattleRoyale* BuildEndGamePopupBattleRoyale(engine::RectTransform* parent);
vq::EndGamePopupCasual* BuildEndGamePopupCasual(engine::RectTransform* parent);
vq::WinPopup* BuildWinPopup(engine::RectTransform* parent);
/// The rematch prompt, hidden; its buttons are for the scene builder to bind to the match controller.
vq::RematchPopup* BuildRematchPopup(engine::RectTransform* parent);

/// The whole end-of-match part of the match view, its screens hidden; Bind it to the match before the end.
GameViewResults* BuildGameViewResults(engine::RectTransform* parent);

}  // namespace vq
