/*
 * Keeps the SDK's initialised and shown state and reports changes through callbacks handed to
 * Post. ActivateApp succeeds only after the work queued by Init has run without failing.
 * SetGameShown changes the state at once, while its callback follows through the poster.
 */
#include "platform/social/SocialSdk.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace platform {

// The constructor is private, which rules out make_shared; shared ownership is needed because Post
// relies on weak_from_this.
std::shared_ptr<SocialSdk> SocialSdk::Create(Poster post) {
    return std::shared_ptr<SocialSdk>(new SocialSdk(std::move(post)));
}

std::shared_ptr<SocialSdk> SocialSdk::Current() {
    if (!current_) current_ = Create();
    return current_;
}

void SocialSdk::SetCurrent(std::shared_ptr<SocialSdk> sdk) { current_ = std::move(sdk); }

void SocialSdk::Post(std::function<void()> fn) {
    // Work still queued when the SDK is destroyed is dropped, because the queued callbacks capture
    // a plain `this`.
    std::weak_ptr<SocialSdk> self = weak_from_this();
    auto guarded = [self, fn = std::move(fn)] {
        if (self.lock()) fn();
    };
    if (post_)
        post_(std::move(guarded));
    else
        engine::MainThread::Post(std::move(guarded));
}

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    if (initialized_ || initializing_) {
        engine::Debug::Log("Social SDK: already initialised");
        return;
    }
    initializing_ = true;
    onHideGame_ = std::move(onHideGame);
    engine::Debug::Log("Social SDK: initialising");
    Post([this, done = std::move(onInitComplete)] {
        // The outcome is settled here, so SetInitFails still counts after Init was called. A
        // failure leaves both flags false, and Init can be tried again.
        initializing_ = false;
        initialized_ = !initFails_;
        engine::Debug::Log(initialized_ ? "Social SDK: initialised" : "Social SDK: initialisation failed");
        if (done) done();
    });
}

bool SocialSdk::ActivateApp() {
    if (!initialized_) {
        engine::Debug::LogError("Social SDK: cannot report the app's activation before initialising");
        return false;
    }
    ++activations_;
    engine::Debug::Log("Social SDK: app activated");
    return true;
}

void SocialSdk::SetGameShown(bool shown) {
    if (gameShown_ == shown) return;
    gameShown_ = shown;
    engine::Debug::Log(shown ? "Social SDK: game shown" : "Social SDK: game hidden");
    if (!onHideGame_) return;
    Post([this, shown] {
        if (onHideGame_) onHideGame_(shown);
    });
}

}  // namespace platform
