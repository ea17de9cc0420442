#pragma once
// The coin fly of the menu screens: ten coin icons pop up around a start point and fly one after another to an
// end point, then a coin counter is brought up to date.
//
// Header form: the owner has already paid and saved; the fly only animates and then makes the header's coin
// counter count up to the profile's coins. Popup form: the owner is a popup with a coin label of its own; each
// arriving icon adds a tenth of the prize to that label, and the fly pays the prize, saves and sets the header's
// counter at its end.
//
// The component sits on the owner's object, so hiding or destroying the owner stops the fly. A popup-form prize
// is never lost that way: a fly cut short pays what it still owes at that moment, and the icons it made go with
// it. Each fly pays once, whatever else happens.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenArgs.h"
#include "engine/ui/Text.h"

namespace vq {

class HeaderFooterElements;
class Player;

class CoinsFly : public engine::Component {
public:
    enum class Form { Header, Popup };

    /// The numbers an owner sets (the owners' table).
    struct Settings {
        Form form = Form::Header;
        /// Icons scatter this far around the start point.
        float radius = 100;
        /// The scale an icon pops to (popup form).
        float iconScale = 1;
        /// The scale the popup's coin label pulses to on each arrival (popup form).
        float pulseScale = 1.2f;
        /// Seconds after the counter's refresh (header form) before the icons go and the end step runs.
        float finalWait = 0.75f;
    };

    CoinsFly();

    Settings settings;
    /// Where the icons start and where they fly to.
    engine::Ref<engine::GameObject> StartPoint, EndPoint;
    /// Template key of one coin icon.
    std::string IconTemplate;
    /// The menu header with the coin counter.
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;
    /// The popup's own coin label (popup form).
    engine::Ref<engine::Text> Coins;

    /// Header form: animates a grant the owner has made. `onEnd` is the owner's end step.
    bool PlayHeader(std::function<void()> onEnd = {});
    /// Popup form: flies and pays `winCoins`; the popup's label counts on from `coinsCount`. `beforeSave` runs on
    /// the profile with the payment, before the save; `onEnd` after. `from` replaces the start point when set.
    bool PlayPopup(int winCoins, int coinsCount, std::function<void(Player&)> beforeSave = {},
                   std::function<void()> onEnd = {}, engine::GameObject* from = nullptr);

    /// A fly is under way.
    bool IsRunning() const { return running_; }
    /// The value the popup's coin label shows.
    int CoinsCount() const { return coinsCount_; }
    /// The live icons.
    const std::vector<engine::Ref<engine::GameObject>>& Icons() const { return coins_; }

    /// An icon's flight ended (called by name by its tween).
    void OnMoveComplete(engine::TweenParams params);

    void OnDisable() override;
    void OnDestroy() override;

    /// Icons of every fly, as the owners' table has it.
    static constexpr int IconCount = 10;

private:
    engine::Routine HeaderRoutine();
    engine::Routine PopupRoutine();
    engine::GameObject* SpawnIcon(engine::Transform* parent);
    void Fly(engine::GameObject* icon);
    /// Pays the popup-form prize once.
    void Pay();
    void DestroyIcons();
    /// The fly ends: the icons go and the owner's end step runs (once).
    void Finish();

    std::vector<engine::Ref<engine::GameObject>> coins_;
    engine::Ref<engine::GameObject> from_;
    std::function<void(Player&)> beforeSave_;
    std::function<void()> onEnd_;
    int winCoins_ = 0;
    int coinsCount_ = 0;
    bool running_ = false;
    bool owed_ = false;
};

}  // namespace vq
