/*
 * Looks up the needed service singleton inside each call and forwards the request to it, so no
 * service pointer is kept between calls. Traffic from the friend's device runs the other way:
 * ListenToFriend subscribes to the network client's events and raises each message again on the
 * events held in this object. Each subscription leaves an undo function in a list, which is run
 * before a new subscription and at destruction.
 */
#include "match/services/MatchServices.h"

#include "engine/core/Debug.h"
#include "framework/audio/AudioController.h"
#include "services/ads/AdsService.h"
#include "services/attribution/AttributionService.h"
#include "services/realtime/NetworkClient.h"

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

// Without an ads service the callback runs before this call returns, so callers must be ready for
// it by then. An empty callback is skipped, because calling an empty std::function throws.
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
    if (NetworkClient* client = NetworkClient::Instance()) {
        // Every caller builds the message for this call, so stamping it changes nothing it keeps.
        client->SendMessage(const_cast<Message&>(message));
        return;
    }
    // The message is dropped here, not queued for a later client.
    engine::Debug::LogWarning("No real-time client for the \"" + message.name + "\" message");
}

// The flag lives on the network client, so without one the answer is false and a value passed to
// SetIsOpponentReady is lost.
bool MatchServices::IsOpponentReady() {
    NetworkClient* client = NetworkClient::Instance();
    return client && client->IsReady;
}

void MatchServices::SetIsOpponentReady(bool ready) {
    if (NetworkClient* client = NetworkClient::Instance()) client->IsReady = ready;
}

void MatchServices::SetIsRematch(bool isRematch) {
    if (NetworkClient* client = NetworkClient::Instance()) client->IsRematch = isRematch;
}

void MatchServices::DisconnectFromServer() {
    if (NetworkClient* client = NetworkClient::Instance()) client->DisconnectFromServer();
}

// The subscriptions refer to friend_, so they are removed before the members are destroyed. The
// qualified call states that no override of a derived class runs here.
MatchServices::~MatchServices() { MatchServices::ListenToFriend(false); }

void MatchServices::ListenToFriend(bool on) {
    // Earlier subscriptions go first, so listening twice does not deliver each message twice.
    for (auto& undo : unlisten_) undo();
    unlisten_.clear();
    NetworkClient* client = on ? NetworkClient::Instance() : nullptr;
    if (!client) return;
    engine::Ref<NetworkClient> ref(client);
    auto pass = [&](auto& from, auto& to) {
        const engine::Connection c = from.Add([&to](const auto& message) { to(message); });
        // `from` refers to an event inside the client, so the handle is tested before the event is
        // touched.
        unlisten_.push_back([ref, &from, c] {
            if (ref) from.Remove(c);
        });
    };
    pass(client->Ready, friend_.Ready);
    pass(client->Shoot, friend_.Shoot);
    pass(client->Score, friend_.Score);
    pass(client->ChangeTurn, friend_.ChangeTurn);
    pass(client->Emote, friend_.Emote);
    pass(client->SetHolesColor, friend_.SetHolesColor);
    pass(client->SpawnDrop, friend_.SpawnDrop);
    pass(client->Magic, friend_.Magic);
    pass(client->Rematch, friend_.Rematch);
    // Surrender carries no message, so it cannot go through `pass`, whose handler forwards one
    // argument.
    const engine::Connection surrender = client->Surrender.Add([this] { friend_.Surrender(); });
    unlisten_.push_back([ref, surrender] {
        if (NetworkClient* n = ref.get()) n->Surrender.Remove(surrender);
    });
}

void MatchServices::Stop(engine::Ref<AudioSourceController>& handle) {
    if (AudioSourceController* s = handle.get()) s->Stop(0);
    // The handle is cleared even when its source is already gone, so a second Stop does nothing.
    handle.reset();
}

}  // namespace vq
