/*
 * Builds the popups that give the player free plays of a character. The bonus popup is a template,
 * created through its key; the free character offer is created straight in the scene, with its
 * logic on the view's object. Both hand their portrait to a CharacterFly: the bonus gathers copies
 * at three points, the offer sends the portrait itself to one point low on the screen. The offer
 * is also a link of the menu's popup chain: the view starts it through a callback, and its two end
 * events call CheckPopups.
 */
#include <string>

#include "app/records/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "menu/characters/BonusCharacterPopup.h"
#include "menu/characters/FreeCharacterOffer.h"
#include "menu/characters/FreeCharactersEvery36hPopup.h"
#include "menu/grants/CharacterFly.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

/// The glow behind a portrait.
void Rays(engine::RectTransform* parent, Vector2 position, float side) {
    ui::Picture("Rays", parent, {side, side}, position, "Menu/CharacterRays");
}

// A marker with nothing drawn: only its position counts, as a target or as a place for an effect.
engine::RectTransform* Point(const std::string& name, engine::RectTransform* parent, Vector2 position) {
    return ui::Box(name, parent, {10, 10}, position);
}

engine::GameObject* BuildBonusCharacterPopup() {
    engine::RectTransform* frame = ui::Popup(BonusCharacterPopupKey, static_cast<engine::RectTransform*>(nullptr),
                                             {860, 1100}, c::Panel);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* popup = root->AddComponent<BonusCharacterPopup>();
    ui::Label("Title", frame, {800, 90}, {0, 460}, "BONUS CHARACTER", 60, c::Ink);
    ui::Label("Text", frame, {800, 70}, {0, 380}, "3 FREE PLAYS", 46, c::Green);
    Rays(frame, {0, 60}, 580);
    // The character is fixed by the popup's class, so the portrait is chosen while the template is
    // being built, with no later load by id.
    engine::Image* portrait =
        ui::Picture("Character", frame, {400, 400}, {0, 60}, CharacterPortrait(BonusCharacterPopup::CharacterId));
    popup->Character = portrait;
    // The copies are made over the portrait and gather at three points around it.
    engine::RectTransform* copies = ui::Box("Parent", frame, {860, 1100});
    // Left, top and right of the portrait. The box has the frame's size and centre, so these
    // offsets can be compared directly with the portrait's {0, 60}.
    engine::RectTransform* starts[] = {Point("StartPoint0", copies, {-250, 140}),
                                       Point("StartPoint1", copies, {0, 230}),
                                       Point("StartPoint2", copies, {250, 140})};
    auto* effect = Point("Effect", frame, {0, 60})->gameObject()->AddComponent<engine::ParticleSystem>();
    // The effect must wait until it is played; otherwise it would start as soon as the popup
    // appears.
    effect->main().playOnAwake = false;
    effect->main().loop = false;
    auto* fly = root->AddComponent<CharacterFly>();
    fly->Character = portrait->gameObject();
    fly->Parent = copies->gameObject();
    // The bound comes from the fly's array, so `starts` needs at least as many entries as
    // StartPoints has.
    for (std::size_t i = 0; i < fly->StartPoints.size(); ++i) fly->StartPoints[i] = starts[i]->gameObject();
    fly->Effect = effect;
    ui::Button("OkBtn", frame, {360, 110}, {0, -400}, "OK", c::Green, Call(popup, &BonusCharacterPopup::OnOkBtnClick),
               popup, 48);
    return root;
}

}  // namespace

void RegisterBonusCharacterPopup() {
    engine::Templates::Register(BonusCharacterPopupKey, [] { return BuildBonusCharacterPopup(); });
}

FreeCharacterOffer* BuildFreeCharacterOffer(engine::RectTransform* root, MenuView* view) {
    engine::RectTransform* frame = ui::Popup("FreeCharactersPopup", root, {860, 1260}, c::Panel);
    engine::GameObject* popupRoot = ui::PopupRoot(frame);
    auto* popup = popupRoot->AddComponent<FreeCharactersEvery36hPopup>();
    // The offer sits on the view's object, not on the popup, so hiding the popup's root doesn't
    // deactivate it.
    auto* offer = view->gameObject()->AddComponent<FreeCharacterOffer>();
    offer->FreeCharactersPopup = popup;
    // Holds keys, not sprites, in id order, so the index is the character's id. The keys need
    // RegisterCharacterPictures to have run.
    for (int id = 0; id < DataAssets::CharacterCount; ++id) offer->CharacterImgSprites.push_back(CharacterImageKey(id));

    engine::RectTransform* periodic = ui::Box("FreeCharacteItems", frame, {860, 1260});
    engine::RectTransform* store = ui::Box("StoreItems", frame, {860, 1260});
    popup->FreeCharacteItems = periodic->gameObject();
    popup->StoreItems = store->gameObject();
    // The two looks lie over each other and differ in their title. The claim and ad buttons
    // further down are children of the periodic look only, so they come and go with it.
    for (engine::RectTransform* items : {periodic, store}) {
        ui::Label("Title", items, {800, 90}, {0, 550}, items == periodic ? "FREE CHARACTER" : "CHARACTER BONUS", 60,
                  c::Ink);
        ui::Label("Text", items, {800, 70}, {0, 460}, "1 FREE PLAY", 46, c::Green);
    }
    Rays(frame, {0, 130}, 600);
    // The portrait rests a little off its holder's middle, enlarged; the fly puts it back there.
    engine::RectTransform* holder = ui::Box("CharacterHolder", frame, {400, 400}, {0, 130});
    engine::Image* portrait = ui::Panel("Character", holder, {400, 400}, {}, engine::Color::white());
    portrait->SetPreserveAspect(true);
    portrait->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    portrait->transform()->SetLocalPosition({15, 3, 0});
    popup->Character = portrait;
    // The portrait flies down to the home tab, where the character is played.
    popup->EndPos = Point("EndPos", root, {0, -880})->gameObject();
    auto* fly = popupRoot->AddComponent<CharacterFly>();
    fly->Character = portrait->gameObject();
    // The target hangs under the scene's root, not the popup's frame, so its place doesn't depend
    // on the popup's layout.
    fly->EndPoint = popup->EndPos;
    // The chain opens the offer, and runs again once its claim's fly has ended (or its portrait failed to load).
    engine::Ref<FreeCharacterOffer> ref = offer;
    // Gives false when the offer is gone, so the view is told that nothing was opened.
    view->OpenFreeCharacterOffer = [ref](int rerolls) { return ref && ref->StartOffer(rerolls); };
    // Both ways the offer can end need their link: with just one, the other ending would not call
    // the chain again.
    popup->AnimComplete.Add(view, &MenuView::CheckPopups);
    offer->NotOpened.Add(view, &MenuView::CheckPopups);

    ui::Button("ClaimBtn", periodic, {360, 110}, {0, -320}, "CLAIM", c::Green,
               Call(offer, &FreeCharacterOffer::OnFreeCharCloseClick), offer, 48);
    // The caption is empty because the icon, the word and the count are placed on the button
    // separately; the count's label is kept so that it can change on its own.
    engine::Button* ads = ui::Button("AdsBtn", periodic, {560, 110}, {0, -470}, "", c::Orange,
                                     Call(offer, &FreeCharacterOffer::OnFreeCharWatchAdClick), offer);
    popup->AdsBtn = ads->gameObject();
    ui::Picture("AdIcon", ui::Rect(ads), {90, 70}, {-210, 0}, "Menu/AdVideo");
    ui::Label("Caption", ui::Rect(ads), {300, 90}, {-20, 0}, "ANOTHER", 40, ui::CaptionOn(c::Orange));
    popup->AdsBtnTxt =
        ui::Label("AdsBtnTxt", ui::Rect(ads), {150, 90}, {190, 0}, "2 LEFT", 36, ui::CaptionOn(c::Orange));
    return offer;
}

}  // namespace vq::scenes
