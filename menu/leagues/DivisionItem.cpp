/*
 * Fills a division card from the league entry that matches its Division field, which has to be set
 * before Setup. Cards of the divisions list also get the prize icon and the user's marker. Fields
 * left unbound are skipped.
 */
#include "menu/leagues/DivisionItem.h"

#include "menu/common/MenuSprites.h"
#include "menu/leagues/LeaguePlayerItem.h"
#include "menu/leagues/WeeklyLeague.h"

namespace vq {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void DivisionItem::Setup(bool isPlayer, const std::vector<LeagueInfo>& leagues, int profileCharacterId,
                         const std::vector<Character>& characters) {
    if (!IsLeagueItem) {
        // Relies on the enum listing the chest divisions from Champion onwards.
        const bool chest = static_cast<int>(Division) >= static_cast<int>(LeagueDivisions::Champion);
        Show(Coins, !chest);
        Show(Chest, chest);
        Show(Player, isPlayer);
        if (PlayerIcon) {
            if (auto sprite = LeaguePlayerItem::PortraitOf(profileCharacterId, characters)) PlayerIcon->SetSprite(sprite);
        }
    }
    const LeagueInfo* info = WeeklyLeague::InfoOf(leagues, Division);
    // Without an entry the card keeps its earlier texts and badge.
    if (!info) return;
    if (DivisionTxt) DivisionTxt->SetText(info->DivisionName());
    if (SideText) SideText->SetText(info->AdditionalText());
    if (StayPrixeTxt) StayPrixeTxt->SetText("STAY: " + std::to_string(info->StayPrize()));
    if (PromotePrizeTxt) {
        const bool top = Division == LeagueDivisions::UltimateChampion;
        PromotePrizeTxt->SetText((top ? "TOP-3: " : "PROMOTE: ") + std::to_string(info->PromotePrize()));
    }
    if (Icon) {
        Icon->SetSprite(MenuSprites::Picture(info->LeagueImg()));
        // The native size is that of the sprite just set, so the order matters.
        Icon->SetNativeSize();
    }
}

}  // namespace vq
