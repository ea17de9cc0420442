/*
 * Answers the daily hub's screens from the menu view, the application hub and the menu's sprites.
 * The view and the hub are looked up at each call and may be missing: actions then do nothing, the
 * count is 0 and pointers are null.
 */
#include "menu/view/MenuHubScreens.h"

#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/common/MenuSprites.h"
#include "menu/view/MenuView.h"

namespace vq {

void MenuHubScreens::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

void MenuHubScreens::OpenEvent(const Daily::EventEntry& entry) {
    MenuView* view = view_.get();
    if (!view) return;
    // Both kinds of event share the same two values; the flag alone picks the entry.
    if (entry.IsTournament) view->OpenTournamentPopup(entry.PlayersCount, entry.IsVIP);
    else view->OpenBattleRoyale(entry.PlayersCount, entry.IsVIP);
}

void MenuHubScreens::StartWorldTourMatch() {
    if (MenuView* view = view_.get()) view->OnMonthlyEventClick();
}

void MenuHubScreens::HideDailyMissionsIndicator() {
    MenuView* view = view_.get();
    if (view && view->HeaderFooterElements) view->HeaderFooterElements->HideDailyMissionsIndicator();
}

void MenuHubScreens::UpdateHeaderCoins() {
    if (MenuView* view = view_.get()) view->UpdateHeaderCoins();
}

int MenuHubScreens::CharacterCount() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? static_cast<int>(hub->Characters.size()) : 0;
}

std::shared_ptr<engine::Sprite> MenuHubScreens::Portrait(int index) {
    ApplicationController* hub = MenuHub::Hub();
    // The range is tested while the index is still signed: -1 cast to size_t would become a huge
    // index.
    if (!hub || index < 0 || index >= static_cast<int>(hub->Characters.size())) return nullptr;
    return MenuSprites::Find(hub->Characters[static_cast<std::size_t>(index)].PortraitImg());
}

std::shared_ptr<engine::Sprite> MenuHubScreens::Picture(const std::string& path) { return MenuSprites::Find(path); }

const vq::HallOfFame* MenuHubScreens::Hall() {
    ApplicationController* hub = MenuHub::Hub();
    // The hub keeps ownership; the caller only borrows the pointer and must expect null.
    return hub ? hub->HallOfFame.get() : nullptr;
}

}  // namespace vq
