#pragma once
// The social SDK stand-in: initialisation reported on the main thread, app activation, and the SDK's own
// screens that hide the game and show it again. Everything it does is logged.

#include <functional>
#include <memory>

namespace platform {

class SocialSdk : public std::enable_shared_from_this<SocialSdk> {
public:
    /// Hands work to the main thread.
    using Poster = std::function<void(std::function<void()>)>;

    /// With no poster, reports go to the running engine's main-thread queue.
    static std::shared_ptr<SocialSdk> Create(Poster post = {});
    /// The one the game uses; made on first use.
    static std::shared_ptr<SocialSdk> Current();
    /// Installs the one the game uses; null drops it.
    static void SetCurrent(std::shared_ptr<SocialSdk> sdk);

    bool IsInitialized() const { return initialized_; }
    /// Starts initialising. `onInitComplete` runs on the main thread when it has ended (ask IsInitialized
    /// whether it worked); `onHideGame` runs with false when the SDK's screen hides the game and with true when
    /// the game shows again. A call while initialised or initialising does nothing.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame);
    /// Reports the app's activation; false (and logged) when not initialised.
    bool ActivateApp();
    int activations() const { return activations_; }

    // Stand-in controls -----------------------------------------------------------------------------------
    /// Makes the next initialisations fail.
    void SetInitFails(bool fails) { initFails_ = fails; }
    /// The SDK's own screen opens over the game.
    void HideGame() { SetGameShown(false); }
    /// The SDK's own screen closes.
    void ShowGame() { SetGameShown(true); }
    bool gameShown() const { return gameShown_; }

private:
    explicit SocialSdk(Poster post) : post_(std::move(post)) {}
    void SetGameShown(bool shown);
    void Post(std::function<void()> fn);

    Poster post_;
    std::function<void(bool)> onHideGame_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool initFails_ = false;
    bool gameShown_ = true;
    int activations_ = 0;

    static inline std::shared_ptr<SocialSdk> current_;
};

}  // namespace platform
