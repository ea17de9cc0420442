#include "menu/characters/FreeCharacterOffer.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "menu/common/MenuHub.h"

namespace vq {

bool FreeCharacterOffer::StartOffer(int rerolls) {
    if (loading_ || offered_ || !Services().Player1()) return false;
    freeCharRtyesLeft = rerolls;
    // The draw runs at once, up to the portrait's load: an offer with nothing to draw ends here.
    StartCoroutine(LoadFreeCharactersPopup());
    return loading_;
}

engine::Routine FreeCharacterOffer::LoadFreeCharactersPopup() {
    Player* p = Services().Player1();
    if (!p) co_return;
    loading_ = true;
    if (currentCharacterImgSprites.Result()) {
        if (FreeCharactersPopup && FreeCharactersPopup->Character) FreeCharactersPopup->Character->SetSprite(nullptr);
        ReleasePortrait();
    }
    const int count = static_cast<int>(CharacterImgSprites.size());
    auto drawn = FreeCharacterDraw::Draw(*p, previousFreeCharId, freeCharRtyesLeft, count, Random());
    if (!drawn) {
        engine::Debug::LogError("Free character: the profile holds no character to offer.");
        loading_ = false;
        co_return;
    }
    freeCharId = *drawn;
    previousFreeCharId = freeCharId;
    currentCharacterImgSprites =
        engine::Assets::LoadAssetAsync<engine::Sprite>(CharacterImgSprites[static_cast<std::size_t>(freeCharId)]);
    co_await currentCharacterImgSprites.operation();
    loading_ = false;
    if (currentCharacterImgSprites.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError("Free character: the portrait of character " + std::to_string(freeCharId) +
                                " failed to load.");
        if (!offered_) NotOpened.Invoke();
        co_return;
    }
    if (!FreeCharactersPopup) co_return;
    if (FreeCharactersPopup->Character) {
        // The image shares the loaded sprite without owning it; the handle keeps it alive until release.
        FreeCharactersPopup->Character->SetSprite(std::shared_ptr<engine::Sprite>(
            currentCharacterImgSprites.request()->asset, currentCharacterImgSprites.Result()));
    }
    offered_ = true;
    FreeCharactersPopup->Open(false, freeCharRtyesLeft);
}

void FreeCharacterOffer::OnFreeCharCloseClick() {
    CharacterGrantServices& services = Services();
    services.PlaySFX("Click");
    Player* p = services.Player1();
    // One claim per offer: a second tap, or a tap while a new portrait loads, grants nothing.
    if (!p || !offered_ || loading_ || !FreeCharactersPopup) return;
    offered_ = false;
    awaitingAd_ = false;
    MenuHub::AddPlays(*p, freeCharId, 1);
    previousFreeCharId = -1;
    services.SaveProfile();
    FreeCharactersPopup->ShowCharacterAnim(this);
}

void FreeCharacterOffer::OnFreeCharWatchAdClick() {
    CharacterGrantServices& services = Services();
    services.PlaySFX("Click");
    if (!services.IsRewardedAdLoaded()) return;
    // The button shows only while re-rolls are left; a press that comes anyway changes nothing.
    if (freeCharRtyesLeft <= 0 || !offered_ || loading_) return;
    const int request = ++adRequest_;
    awaitingAd_ = true;
    engine::Ref<FreeCharacterOffer> self = this;
    services.ShowRewardedAd(
        [self, request] {
            FreeCharacterOffer* offer = self.get();
            if (offer && request == offer->adRequest_) offer->OnAdsWatched();
        },
        false);
}

void FreeCharacterOffer::OnAdsWatched() {
    if (!awaitingAd_ || !offered_ || freeCharRtyesLeft <= 0) return;
    awaitingAd_ = false;
    freeCharRtyesLeft -= 1;
    StartCoroutine(LoadFreeCharactersPopup());
}

void FreeCharacterOffer::HideFreeCharactersPopup() { Services().PlaySFX("BonusCharacter"); }

void FreeCharacterOffer::ReleasePortrait() {
    engine::Assets::Release(currentCharacterImgSprites);
    currentCharacterImgSprites = {};
}

void FreeCharacterOffer::OnDestroy() {
    // A portrait still loading is dropped with the menu.
    if (engine::Engine::TryCurrent()) ReleasePortrait();
}

}  // namespace vq
