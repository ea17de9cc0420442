#include "match/services/MatchServices.h"

#include "engine/core/Debug.h"
#include "framework/audio/AudioController.h"
#include "services/ads/AdsService.h"
#include "services/attribution/AttributionService.h"

namespace vq {

AudioSourceController* MatchServices::PlaySFX(const std::string& name) {
    AudioController* audio = AudioController::Instance();
    return audio ? audio->PlaySFX(name, 0, false, nullptr) : nullptr;
}

void MatchServices::PlayMusic(const std::string& name, float fadeInTime) {
    if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(name, fadeInTime);
}

void MatchServices::StopAllSounds() {
    if (AudioController* audio = AudioController::Instance()) audio->StopAll(0);
}

void MatchServices::StopAllMusic() {
    if (AudioController* audio = AudioController::Instance()) audio->StopAllMusic(0);
}

void MatchServices::LoadInterstitial() {
    if (AdsService* ads = AdsService::Instance()) ads->LoadInterstitialAd();
}

bool MatchServices::IsInterstitialLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsInterstitialAdLoaded();
}

void MatchServices::ShowInterstitial(std::function<void()> closed) {
    if (AdsService* ads = AdsService::Instance()) {
        ads->ShowInterstitialAd(std::move(closed));
        return;
    }
    if (closed) closed();
}

void MatchServices::SendAttributionEvent(int id) {
    if (AttributionService* attribution = AttributionService::Instance()) attribution->SendEvent(id, true, false);
}

void MatchServices::SendMessage(const Message& message) {
    engine::Debug::LogWarning("No real-time client for the \"" + message.name + "\" message");
}

bool MatchServices::IsOpponentReady() { return false; }
void MatchServices::SetIsRematch(bool) {}
void MatchServices::DisconnectFromServer() {}

void MatchServices::Stop(engine::Ref<AudioSourceController>& handle) {
    if (AudioSourceController* s = handle.get()) s->Stop(0);
    handle.reset();
}

}  // namespace vq
