/*
 * Fills the trophy room from a profile and opens the detail popup when a trophy is tapped. Show
 * merges the profile's counts into the full trophy table and hands the entries to the item views
 * by position; each view's ShowInfo event then leads back to OnShowInfo. Wire may run from
 * OnEnable or Show, whichever first finds the views set.
 */
#include "menu/trophyroom/TrophyRoomPopup.h"

#include <algorithm>

#include "app/records/TrophyTable.h"
#include "menu/trophyroom/TrophyDescriptions.h"

namespace vq {

std::vector<TrophyRoomItem> TrophyRoomPopup::EntriesFor(const List<TrophyRoomItem>& list) {
    std::vector<TrophyRoomItem> entries = TrophyTable::Create();
    if (!list) return entries;
    // The table decides which trophies exist and in what order: the profile supplies counts only,
    // its unknown entries are ignored, and the first of any duplicates wins.
    for (TrophyRoomItem& slot : entries) {
        auto found = std::find_if(list->begin(), list->end(), [&](const TrophyRoomItem& e) {
            return e.TrophyType == slot.TrophyType && e.Id == slot.Id;
        });
        // A negative stored count becomes 0; a trophy missing from the profile keeps the table's
        // count.
        if (found != list->end()) slot.Count = std::max(0, found->Count);
    }
    return entries;
}

void TrophyRoomPopup::Wire() {
    // The views are set after the component is made: it subscribes once they are there.
    if (wired_ || TrophyItems.empty()) return;
    // Guards against a second subscription, which would handle one tap twice. Views added after
    // this point are not subscribed.
    wired_ = true;
    for (const auto& item : TrophyItems)
        if (item) item->ShowInfo.Add(this, &TrophyRoomPopup::OnShowInfo);
}

void TrophyRoomPopup::OnEnable() { Wire(); }

void TrophyRoomPopup::OnDestroy() {
    if (!wired_) return;
    // Takes this popup out of the events, since a view that outlives it would otherwise call a
    // destroyed object.
    for (const auto& item : TrophyItems)
        if (item) item->ShowInfo.Remove(this, &TrophyRoomPopup::OnShowInfo);
}

void TrophyRoomPopup::Show(const PublicProfile& shown, bool, const std::string&) {
    Wire();
    player = shown;
    // The views keep copies: the list a profile carries is the profile's own.
    if (player.TrophyRoomData) player.TrophyRoomData = std::make_shared<std::vector<TrophyRoomItem>>(*player.TrophyRoomData);
    const std::vector<TrophyRoomItem> entries = EntriesFor(player.TrophyRoomData);
    // View i shows table entry i, so the scene's order must match the table's. Surplus views or
    // entries are left alone.
    for (std::size_t i = 0; i < TrophyItems.size() && i < entries.size(); ++i)
        if (TrophyItem* item = TrophyItems[i].get()) item->Init(entries[i]);
}

void TrophyRoomPopup::OnShowInfo(TrophyRoomItem entry, std::shared_ptr<engine::Sprite> image) {
    if (!TrophyItemPopup) return;
    const std::string text = TrophyDescriptions::Of(entry.TrophyType, entry.Id).value_or("");
    TrophyItemPopup->Open(text, TrophyItem::Achieved(entry), std::move(image));
}

void TrophyRoomPopup::OnClosePopup() {
    if (Popup) Popup->SetActive(false);
    if (ClosePopupBtn) ClosePopupBtn->SetActive(false);
}

}  // namespace vq
