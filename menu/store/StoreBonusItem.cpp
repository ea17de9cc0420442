/*
 * Runs one bonus tile from three facts: the wait since prizeTime, whether an ad is loaded, and
 * whether an ad of this tile is still owed a reward. ChangeState turns them into the label,
 * button, block and ad mark. A press shows an ad, whose callback reaches OnRewardTaken; that
 * restarts the wait, pays the profile and saves it. Types 0 and 1 keep their time in the profile
 * through StoredTime, so Port has to be set before Init for a corrected time to be saved.
 */
#include "menu/store/StoreBonusItem.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "menu/characters/FreeCharactersEvery36hPopup.h"
#include "menu/grants/CoinsFly.h"
#include "menu/store/BonusBags.h"
#include "menu/store/BonusClock.h"

namespace vq::store {

using platform::DateTime;

// Points into the live profile: a write through it changes the profile in memory and needs a
// SaveProfile to last. Null for type 2, which has no wait, and when there is no profile.
platform::DateTime* StoreBonusItem::StoredTime() const {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return nullptr;
    if (prizeType == 0) return &p->StoreBonus24HTime;
    if (prizeType == 1) return &p->StoreBonus3HTime;
    return nullptr;
}

void StoreBonusItem::Init(DateTime time, int type, bool isLoaded) {
    prizeTime = time;
    // Set before StoredTime is called below, since the type picks the profile field.
    prizeType = type;
    isAdLoaded = isLoaded;
    // A time dated ahead of now would keep the tile locked past its wait.
    if (prizeType != 2 && BonusClock::BringBack(prizeTime, DateTime::Now())) {
        if (DateTime* stored = StoredTime()) {
            *stored = prizeTime;
            if (Port) Port->SaveProfile();
        }
    }
    ChangeState();
}

// A false leaves waitingForAd_ alone, so the reward of an ad still on screen is accepted even if
// no further ad is loaded.
void StoreBonusItem::SetAdState(bool isLoaded) {
    isAdLoaded = isLoaded;
    // A new ad loaded: an earlier one that never paid out will not pay now.
    if (isLoaded) waitingForAd_ = false;
    ChangeState();
}

// Any type but 1 gets the coins hours, type 2 included, so callers check the type or isTimerActive
// first.
platform::TimeSpan StoreBonusItem::Left() const {
    const int hours = prizeType == 1 ? BonusClock::CharacterBonusHours : BonusClock::CoinsBonusHours;
    return BonusClock::Left(prizeTime, hours, DateTime::Now());
}

void StoreBonusItem::ChangeState() {
    isTimerActive = prizeType != 2 && !BonusClock::IsOver(Left());
    // While an ad is pending the tile is not ready even if another is loaded, so it reads "NOT
    // AVAILABLE" and cannot be pressed twice.
    const bool ready = !isTimerActive && isAdLoaded && !waitingForAd_;
    if (isTimerActive) {
        if (BottomText) BottomText->SetText(BonusClock::Text(Left()));
    } else if (BottomText) {
        BottomText->SetText(ready ? "FREE" : "NOT AVAILABLE");
    }
    if (Button) Button->SetInteractable(ready);
    if (Block) Block->SetActive(!ready);
    if (AdImg) AdImg->SetActive(ready);
}

void StoreBonusItem::Update() {
    if (!isTimerActive) return;
    const platform::TimeSpan left = Left();
    if (BottomText) BottomText->SetText(BonusClock::Text(left));
    // ChangeState clears isTimerActive, so the following frames leave at the first line.
    if (BonusClock::IsOver(left)) ChangeState();
}

void StoreBonusItem::OnStoreBonusButtonClick() {
    if (isAnimActive || waitingForAd_ || isTimerActive || !isAdLoaded || !Port) return;
    Port->PlaySFX("Click");
    // Raised before the ad is asked for, because OnRewardTaken ignores a reward that finds it
    // down.
    waitingForAd_ = true;
    // The callback asks the Ref for the tile when the reward arrives, so a tile gone by then is
    // skipped.
    engine::Ref<StoreBonusItem> self = this;
    if (!Port->ShowRewardedAd([self] {
            if (StoreBonusItem* tile = self.get()) tile->OnRewardTaken();
        })) {
        // No ad could be shown: nothing was taken.
        waitingForAd_ = false;
    }
    ChangeState();
}

void StoreBonusItem::OnRewardTaken() {
    if (!waitingForAd_) return;
    // Lowered before anything is paid, so a second call for the same ad returns above.
    waitingForAd_ = false;
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    // One clock reading serves the tile and the profile, so both count the same wait.
    const DateTime now = DateTime::Now();
    prizeTime = now;
    if (DateTime* stored = StoredTime()) *stored = now;
    switch (prizeType) {
        case 0:
            lastPrize = BonusBags::DrawCoins();
            p->Coins += lastPrize;
            break;
        case 1: {
            lastPrize = BonusBags::DrawCharacter();
            if (!p->AvailableCharacters) p->AvailableCharacters = NewDictionary<int, int>();
            (*p->AvailableCharacters)[lastPrize] += 1;
            StartCoroutine(LoadPortrait(lastPrize));
            // A character has no coin fly, so this case refreshes the tile, saves and leaves on
            // its own.
            ChangeState();
            Port->SaveProfile();
            return;
        }
        default:
            lastPrize = AnyTimeCoins;
            p->Coins += AnyTimeCoins;
            break;
    }
    PlayCoinsFly();
    ChangeState();
    Port->SaveProfile();
}

void StoreBonusItem::PlayCoinsFly() {
    // Blocks presses until the fly's end callback; set before PlayHeader so that an early callback
    // is not overwritten.
    isAnimActive = true;
    engine::Ref<StoreBonusItem> self = this;
    auto end = [self] {
        if (StoreBonusItem* tile = self.get()) tile->isAnimActive = false;
    };
    if (Fly) {
        Fly->settings.finalWait = CoinsFlyWait;
        if (Fly->PlayHeader(end)) return;
    }
    // No fly to show: the header's counter catches up at once.
    isAnimActive = false;
    if (Port) Port->UpdateHeaderCoins(true);
}

engine::Routine StoreBonusItem::LoadPortrait(int id) {
    if (portrait_.Result()) {
        // The popup lets go of the old sprite before its handle is released.
        if (CharacterPopup && CharacterPopup->Character) CharacterPopup->Character->SetSprite(nullptr);
        ReleasePortrait();
    }
    if (id < 0 || id >= static_cast<int>(CharacterImgSprites.size())) co_return;
    portrait_ = engine::Assets::LoadAssetAsync<engine::Sprite>(CharacterImgSprites[static_cast<std::size_t>(id)]);
    co_await portrait_.operation();
    if (portrait_.Status() != engine::AsyncOperationStatus::Succeeded) {
        // The play is granted and saved already; only the popup is not shown.
        engine::Debug::LogError("Store bonus: the portrait of character " + std::to_string(id) + " failed to load.");
        co_return;
    }
    if (!CharacterPopup) co_return;
    // The aliasing shared_ptr points at the sprite but shares ownership of the loaded asset, which
    // stays alive while the image holds it.
    if (CharacterPopup->Character)
        CharacterPopup->Character->SetSprite(std::shared_ptr<engine::Sprite>(portrait_.request()->asset, portrait_.Result()));
    CharacterPopup->Open(true, 0);
}

void StoreBonusItem::OnClaimCharacterClick() {
    if (isAnimActive || !CharacterPopup) return;
    if (Port) Port->PlaySFX("Click");
    CharacterPopup->ShowCharacterAnim(this);
}

void StoreBonusItem::ResetStoreBonus() {
    const DateTime now = DateTime::Now();
    // Dated back beyond the wait: five hours against the character's three, two days against the
    // coins' 24 hours. Type 2 keeps its time.
    if (prizeType == 1) prizeTime = now.AddHours(-5);
    else if (prizeType == 0) prizeTime = now.AddDays(-2);
    if (DateTime* stored = StoredTime()) *stored = prizeTime;
    if (Port) Port->SaveProfile();
    ChangeState();
}

void StoreBonusItem::ReleasePortrait() {
    engine::Assets::Release(portrait_);
    portrait_ = {};
}

void StoreBonusItem::OnDestroy() {
    // Releasing goes through the engine's assets, so it is skipped when no engine is current.
    if (engine::Engine::TryCurrent()) ReleasePortrait();
}

}  // namespace vq::store
