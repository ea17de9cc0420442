#pragma once
// A mode button of the home view that stays locked until the player has enough trophies.

#include <array>
#include <memory>

#include "app/records/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Button.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/view/MenuView.h"

namespace vq {

class MenuButton : public engine::Component {
public:
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;
    engine::Ref<vq::MenuView> MenuView;
    engine::Ref<engine::Button> Btn;
    /// Shown while locked.
    engine::Ref<engine::GameObject> Lock;
    /// Locked look, unlocked look.
    std::array<std::shared_ptr<engine::Sprite>, 2> BgSprites;
    /// Trophies needed; -1 marks a mode that is not available yet.
    int CupsLimit = 0;
    vq::GameType GameType = vq::GameType::OneVsOne;

    void UpdateState();
    void OnMenuBtnClick();
    void PlayClickSound();
    bool IsLocked() const;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace vq
