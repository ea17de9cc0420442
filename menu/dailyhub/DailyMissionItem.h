#pragma once
// One row of the missions tab: the mission's name, text, progress bar and prize, its look by state (locked,
// in progress, ready to claim, claimed), the set's countdown, and the coin fly of a claim.

#include <memory>
#include <string>
#include <vector>

#include "app/records/DailyMission.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/daily/DailyMissions.h"

namespace vq {
class CoinsFly;
}

namespace vq::Daily {

class HubScreensPort;

class DailyMissionItem : public engine::Component {
public:
    /// Objects shown by state.
    engine::Ref<engine::GameObject> LockBg, TimerBg, ClaimBtn, Claimed;
    engine::Ref<engine::Text> TimerTxt, NameTxt, DescriptionTxt, SliderTxt, PrizeTxt;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Image> Icon;
    std::vector<engine::Ref<engine::Image>> Stars;
    /// Images re-skinned by state, with their pictures for each state (parallel to ChangeStateIcons).
    std::vector<engine::Ref<engine::Image>> ChangeStateIcons;
    std::vector<std::shared_ptr<engine::Sprite>> ActiveStateSprites, InactiveStateSprites, FinishedStateSprites;
    /// The mission's icon by mission type, open and locked.
    std::vector<std::shared_ptr<engine::Sprite>> IconActiveStateSprites, IconInactiveStateSprites;
    /// The claim's coin fly (header form), on the row's object.
    engine::Ref<vq::CoinsFly> Fly;
    /// The menu's side (sounds, badges); set by the scene.
    HubScreensPort* Port = nullptr;

    /// Fills the row from a mission and picks its state.
    void Init(const DailyMission& mission);
    void SetupState(MissionState state, DailyMissionsType missionType);
    void UpdateTimer(const std::string& text);
    /// The claim's feedback once the hub has paid: sounds, the badges off, the coins flying to the header.
    void OnClaimBtnClick();
    MissionState State() const { return state_; }

    /// The texts of a locked row.
    static constexpr float LockedText[4] = {33 / 255.0f, 134 / 255.0f, 196 / 255.0f, 1};

private:
    void Skin(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    void SetIcon(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, DailyMissionsType type);
    MissionState state_ = MissionState::Locked;
};

}  // namespace vq::Daily
