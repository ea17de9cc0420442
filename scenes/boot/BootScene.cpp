/*
 * Registers the boot scene and builds its objects when the scene is made. The loading screen is
 * built first, then the audio and other services, then an optional caller's hook, and the
 * application controller last. That order matters because the controller looks for the services as
 * soon as it wakes. Registration also puts the theme and ball materials in place and makes sure
 * that a menu scene exists to go to.
 */
#include "scenes/boot/BootScene.h"

#include "app/shell/ApplicationController.h"
#include "app/shell/BootStrapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioServices.h"
#include "scenes/catalog/ThemeCatalog.h"
#include "services/ads/AdsService.h"
#include "services/attribution/AttributionService.h"
#include "services/backend/BackendService.h"
#include "services/notifications/NotificationService.h"
#include "services/realtime/NetworkClient.h"
#include "services/social/SocialSdkService.h"

namespace vq::scenes {
namespace {

using engine::RectTransform;
using engine::Vector2;

// Anchors are fractions of the parent. With both at {0.5, 0.5} the size is absolute; with {0, 0}
// to {1, 1} the box stretches and the size is added to the parent's, so {0, 0} fills it.
RectTransform* Box(const char* name, RectTransform* parent, Vector2 size, Vector2 anchored, Vector2 anchorMin,
                   Vector2 anchorMax) {
    auto* r = RectTransform::Create(name, parent);
    r->SetAnchors(anchorMin, anchorMax);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(anchored);
    return r;
}

/// The loading screen: background, progress bar, label and the hidden connection-error panel.
BootStrapView* BuildBootScreen() {
    auto* canvasObject = engine::GameObject::Create("BootCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    RectTransform* root = canvas->rectTransform();

    auto* background = Box("Background", root, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    background->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.12f, 0.16f, 0.35f));

    auto* bar = Box("LoadingSlider", root, {800, 48}, {0, -600}, {0.5f, 0.5f}, {0.5f, 0.5f});
    bar->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.05f, 0.05f, 0.1f));
    // The fill sits in a stretched area inside the bar, so its full extent is the bar's own size.
    auto* area = Box("Fill Area", bar, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    auto* fill = Box("Fill", area, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.98f, 0.76f, 0.2f));
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    // The limits are set before the value, and progress is given on a 0 to 100 scale: 50 is a
    // half-filled bar.
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    slider->SetValue(0);
    // The bar only shows progress; the player must not be able to drag it.
    slider->SetInteractable(false);

    // Narrow enough that "Please wait" and "Still loading..." stand on two lines, centred over the bar.
    auto* label = Box("LoadingText", root, {320, 120}, {0, -500}, {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    // The starting label comes from the view's own list, so the first text is kept in one place.
    text->SetText(BootStrapView::LabelTexts[0]);
    text->SetFontSize(44);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color::white());

    auto* error = Box("ConnectionError", root, {900, 400}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f});
    error->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.6f, 0.1f, 0.1f, 0.95f));
    // The negative size leaves a margin: inside the 900 by 400 panel the text gets 860 by 360.
    auto* errorText = Box("Message", error, {-40, -40}, {0, 0}, {0, 0}, {1, 1})->gameObject()->AddComponent<engine::Text>();
    errorText->SetText("No connection. Check your internet connection and restart the game.");
    errorText->SetFontSize(40);
    errorText->SetAlignment(engine::TextAnchor::MiddleCenter);
    errorText->SetColor(engine::Color::white());
    // The panel is built complete but inactive, so showing the error later needs no more than
    // activating it.
    error->gameObject()->SetActive(false);

    // The view sits on the canvas object and gets direct pointers to the widgets, so it does not
    // search for them by name. A widget that is replaced above must be assigned here too.
    auto* view = canvasObject->AddComponent<BootStrapView>();
    view->LoadingSlider = slider;
    view->LoadingText = text;
    view->ConnectionError = error->gameObject();
    view->ConnectionErrorText = errorText;
    return view;
}

}  // namespace

void BuildBootObjects(const std::function<void()>& beforeHub) {
    BootStrapView* view = BuildBootScreen();
    AudioServices::Build();
    // Each service gets a game object of its own, named after its class. A new service that
    // start-up relies on belongs in this block, above the hook and the hub.
    engine::GameObject::Create("BackendService")->AddComponent<BackendService>();
    engine::GameObject::Create("NetworkClient")->AddComponent<NetworkClient>();
    engine::GameObject::Create("AdsService")->AddComponent<AdsService>();
    engine::GameObject::Create("NotificationService")->AddComponent<NotificationService>();
    engine::GameObject::Create("AttributionService")->AddComponent<AttributionService>();
    engine::GameObject::Create("SocialSdkService")->AddComponent<SocialSdkService>();
    // An empty std::function throws when called, and the default argument is an empty one, so it
    // is tested first.
    if (beforeHub) beforeHub();
    // The hub comes last: its awake starts the start-up, which finds every service above.
    auto* hub = engine::GameObject::Create("ApplicationController")->AddComponent<ApplicationController>();
    hub->BootStrapView = view;
}

// Material registration reports failure by logging and returning false; the results are not used
// here, so the scenes are registered even when a table is bad. A menu scene registered earlier is
// kept.
void RegisterBootScene() {
    AudioServices::RegisterSourceTemplate();
    RegisterThemeMaterials();
    RegisterBallMaterials();
    // Only the builder is stored here; the objects are made when it runs, with no hook before the
    // hub.
    engine::SceneManager::RegisterScene(BootSceneName, [] { BuildBootObjects(); });
    // The menu scene fills in as the menu is built.
    if (!engine::SceneManager::HasScene(MenuSceneName))
        engine::SceneManager::RegisterScene(MenuSceneName, [] { engine::GameObject::Create("Menu"); });
}

}  // namespace vq::scenes
