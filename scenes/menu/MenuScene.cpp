/*
 * Assembles the menu scene from parts built by other functions. RegisterMenuScene only stores a
 * builder under the scene's name; the work happens when that builder calls BuildMenuObjects. The
 * header frame is built early because most later parts take it, and its windows are then shared
 * with the view.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "menu/controller/MenuController.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {

void RegisterMenuScene() {
    engine::SceneManager::RegisterScene(MenuScene, [] { BuildMenuObjects(); });
}

MenuObjects BuildMenuObjects() {
    RegisterCharacterPictures();
    RegisterChainPopups();
    RegisterBonusCharacterPopup();
    RegisterCoinDropMachine();
    RegisterClawMachine();
    RegisterLuckyWheel();
    // The screen's component comes first and the controller's last, so that every part has started when the
    // controller's start-up calls into it.
    auto* view = engine::GameObject::Create("MenuView")->AddComponent<MenuView>();
    auto* canvasObject = engine::GameObject::Create("MenuCanvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    engine::RectTransform* root = canvas->rectTransform();
    // Created empty because BuildHome and BuildPopups need the object; its component is added at
    // the end.
    auto* controllerObject = engine::GameObject::Create("MenuController");

    engine::RectTransform* home = nullptr;
    // Also sets home, which three later builders use as their parent, so this call must precede
    // them.
    HeaderFooterElements* frame = BuildFrame(root, &home);
    view->HeaderFooterElements = frame;
    BuildHome(home, frame, view, controllerObject);
    BuildDailyHub(root, frame, view);
    view->OnlineGamePopup = BuildLobby(root, frame, view);
    view->BuyCharacterPopup = BuildCharacterPack(root, frame);
    view->ShopPopup = frame->ShopWindow;
    view->ProfilePopup = frame->ProfileWindow;
    view->DailyMissionsPopup = frame->DailyMissionsWindow;
    // Goes through the lobby pointer, so BuildLobby must have run.
    view->OnlineGamePopup->ShopPopup = frame->ShopWindow;
    BuildPopups(root, view, controllerObject);
    BuildChainPopups(root, view, frame);
    BuildDailyReward(root, home, view);
    // The offer is built before the store, which takes it as an argument.
    FreeCharacterOffer* offer = BuildFreeCharacterOffer(root, view);
    BuildStore(root, frame, view, offer);
    BuildLuckyWheelButton(home, view);
    auto* controller = controllerObject->AddComponent<MenuController>();
    controller->MenuView = view;
    return {view, controller};
}

}  // namespace vq::scenes
