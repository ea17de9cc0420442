/*
 * Builds the hall's season rows from the data the port holds, at most once per component. The hub
 * calls Init when it opens and Open calls it again, so data that arrives between the two is still
 * picked up.
 */
#include "menu/dailyhub/HallOfFamePopup.h"

#include "app/records/HallOfFame.h"
#include "menu/daily/DailyClock.h"
#include "menu/dailyhub/HubScreensPort.h"
#include "platform/time/DateTime.h"

namespace vq::Daily {

HallOfFamePopup::HallOfFamePopup() {
    BindMethod("Open", &HallOfFamePopup::Open);
    BindMethod("Close", &HallOfFamePopup::Close);
}

void HallOfFamePopup::Init() {
    if (isInitialized || !Port) return;
    if (Season) Season->SetText(Daily::SeasonName(platform::DateTime::Now()));
    if (Rank && Tour) Rank->SetText(Tour->RankText());
    const HallOfFame* hall = Port->Hall();
    // Read before the backend answered (or offline): the next opening of the hub tries again.
    if (!hall) return;
    // Set only once the data is there, and before the layout check, so a popup without a parent or
    // row maker counts as built and later calls return at once.
    isInitialized = true;
    if (!HallItemsParent || !MakeRow) return;
    const std::vector<HallRow> rows = HallRows(*hall, SlotsPerRow, Port->CharacterCount());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        HallOfFameItem* item = MakeRow(HallItemsParent.get(), static_cast<int>(i));
        if (!item) continue;
        item->Init(rows[i], *Port);
        rows_.emplace_back(item);
    }
}

void HallOfFamePopup::Open() {
    if (Port) Port->PlaySFX("Click");
    Init();
    gameObject()->SetActive(true);
}

void HallOfFamePopup::Close() {
    if (Port) Port->PlaySFX("CloseWindow");
    gameObject()->SetActive(false);
}

}  // namespace vq::Daily
