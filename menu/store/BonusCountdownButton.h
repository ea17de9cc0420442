#pragma once
// A bonus button that waits out a stored bonus clock: pressable once the wait since the bonus was last taken is
// over, its timer counting down until then.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/store/StorePort.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace vq::store {

class BonusCountdownButton : public engine::Component {
public:
    engine::Ref<engine::Text> TimerTxt;
    engine::Ref<engine::GameObject> TimerBg;
    engine::Ref<engine::Button> Btn;
    std::shared_ptr<StorePort> Port;
    bool isTimerActive = false;

    /// Counting down while the wait after the last take runs.
    void Start() override;
    void Update() override;
    /// The button pressable and the timer hidden once the wait is over, the other way round while it runs.
    virtual void ChangeState();

protected:
    /// The profile's time of the last take.
    virtual platform::DateTime& LastTaken(Player& profile) = 0;
    /// How many hours the bonus waits after it is taken.
    virtual int WaitHours() const = 0;
    /// What is left of the wait; a last take dated after now is brought back to now and saved.
    platform::TimeSpan Left();
};

}  // namespace vq::store
