#pragma once
// The boot scene's loading screen: a progress bar and an animated "please wait" label while the hub starts
// up, "Complete" when loading has finished, and a connection-error panel when it failed.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vq {

class BootStrapView : public engine::Component {
public:
    static constexpr std::array<const char*, 4> LabelTexts = {
        "Please wait Still loading", "Please wait Still loading.", "Please wait Still loading..",
        "Please wait Still loading..."};

    engine::Ref<engine::Slider> LoadingSlider;
    engine::Ref<engine::GameObject> ConnectionError;
    engine::Ref<engine::Text> ConnectionErrorText;
    engine::Ref<engine::Text> LoadingText;

    /// Launches the progress and label routines (called once by the hub).
    void StartLoading();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Progress();
    engine::Routine Label();
    void OnConnectionError();
    void OnLoadingComplete();
};

}  // namespace vq
