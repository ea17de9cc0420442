/*
 * Builds the sticker banner and the options panel with its opening button. Both roots start at
 * zero scale, so they exist and are wired from the start but take no room until their components
 * show them. Presses inside the panel go to GameOptions, while the button that opens it goes
 * through GameView. Local helpers separate decoration, which lets presses through, from pictures
 * that act as buttons.
 */
#include "match_view/game/GameViewFxBuilder.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/fx/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "match_view/effects/SmallEffects.h"
#include "match_view/player/ScreenParts.h"

namespace vq {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;

namespace {

/// A picture that lets presses through.
Image* Decal(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at, const std::string& path) {
    Image* image = screen::Picture(name, parent, size, at, path);
    image->SetRaycastTarget(false);
    return image;
}

engine::ParticleSystem* Stars(const std::string& name, RectTransform* parent, Vector2 at) {
    auto* ps = screen::Box(name, parent, {200, 200}, at)->gameObject()->AddComponent<engine::ParticleSystem>();
    // A single burst that waits to be played: without looping or playing on awake, it emits for
    // 0.4 seconds and its last stars fade by about 1.6 seconds (0.4 + 1.2).
    ps->main().loop = false;
    ps->main().duration = 0.4f;
    ps->main().startLifetime = 1.2f;
    ps->main().playOnAwake = false;
    return ps;
}

/// A pressable picture.
engine::Button* PictureButton(const std::string& name, RectTransform* parent, Vector2 size, Vector2 at,
                              const std::string& path) {
    return screen::Picture(name, parent, size, at, path)->gameObject()->AddComponent<engine::Button>();
}

}  // namespace

StickerAnimItem* BuildSticker(RectTransform* screen) {
    // Over the lane, clear of the player displays under the header.
    RectTransform* root = screen::Box("Sticker", screen, {560, 300}, {0, -200});
    // Children are placed at full size and inherit this zero scale, so showing the banner only
    // takes scaling the root.
    root->transform()->SetLocalScale({0, 0, 0});
    auto* sticker = root->gameObject()->AddComponent<StickerAnimItem>();
    sticker->RotateLines = Decal("RotateLines", root, {520, 520}, {0, 0}, "Stickers/Rays");
    sticker->Bg = Decal("Bg", root, {560, 300}, {0, 0}, "Stickers/Bg");
    sticker->Text = Decal("Text", root, {528, 165}, {0, 0}, "Stickers/Masterful");
    // The order here sets the sprite index: TextSprites[0] is Masterful and TextSprites[5] is
    // Amazing. The loop runs to kCount, so the list needs at least that many words, and inserting
    // one in the middle shifts the ids after it.
    static const char* words[] = {"Masterful", "Insane", "Super", "Awesome", "OnFire", "Amazing"};
    for (std::size_t i = 0; i < StickerAnimItem::kCount; ++i)
        sticker->TextSprites[i] = screen::PictureSprite(std::string("Stickers/") + words[i], {640, 200});
    sticker->Stars = {Stars("StarsLeft", root, {-240, 60}), Stars("StarsRight", root, {240, 60})};
    return sticker;
}

vq::GameOptions* BuildGameOptions(RectTransform* screen, GameView& view) {
    // A soft halo pulses behind the panel, and a sparkle of turning colours sits by its title.
    RectTransform* root = screen::Box("GameOptions", screen, {820, 680}, {0, 100});
    root->transform()->SetLocalScale({0, 0, 0});
    auto* halo = root->gameObject()->AddComponent<ChangeColorEffect>();
    halo->m_image = Decal("Halo", root, {820, 680}, {0, 0}, "Stickers/Bg");
    halo->m_colorFrom = 0.15f;
    halo->m_colorTo = 0.45f;
    halo->m_durationMin = 0.8f;
    halo->m_durationMax = 1.6f;
    auto* panelPicture = screen::Picture("Panel", root, {760, 620}, {0, 0}, "Options/Panel");
    RectTransform* panel = panelPicture->rectTransform();
    // The closed panel must not swallow presses meant for the match, so its group starts with
    // raycasts off. Opening has to turn them on for the switches to respond.
    root->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* options = root->gameObject()->AddComponent<vq::GameOptions>();

    RectTransform* sparkle = screen::Box("Sparkle", panel, {80, 80}, {-250, 230});
    auto* hue = sparkle->gameObject()->AddComponent<ChangeColorDinamic>();
    // The particle system and light share the sparkle's object, and both are handed to the colour
    // effect that drives them.
    hue->ParticleSystem = sparkle->gameObject()->AddComponent<engine::ParticleSystem>();
    hue->ParticleSystem->main().startColor = Color(1, 0.3f, 0.3f);
    hue->ParticleSystem->main().startLifetime = 1.0f;
    hue->Light = sparkle->gameObject()->AddComponent<engine::Light>();
    hue->speed = 40;

    engine::Ref<vq::GameOptions> self(options);
    // Hooks a button to an action on the options panel and returns its object for storing. The
    // handler copies both the Ref and the action, since it outlives this function, and skips the
    // action when the panel is gone.
    auto bind = [&](engine::Button* b, std::function<void(vq::GameOptions&)> press) {
        b->onClick().Add([self, press] {
            if (vq::GameOptions* o = self.get()) press(*o);
        });
        return b->gameObject();
    };
    const Vector2 switchSize{220, 110};
    // Each switch is two pictures in one spot, named for the current state, so a press asks for
    // the opposite: MusicOn passes false and MusicOff passes true. The sound effects pair works
    // the same way.
    options->MusicOn = bind(PictureButton("MusicOn", panel, switchSize, {150, 60}, "Options/MusicOn"),
                            [](vq::GameOptions& o) { o.ChangeMusicState(false); });
    options->MusicOff = bind(PictureButton("MusicOff", panel, switchSize, {150, 60}, "Options/MusicOff"),
                             [](vq::GameOptions& o) { o.ChangeMusicState(true); });
    options->SFXOn = bind(PictureButton("SFXOn", panel, switchSize, {150, -110}, "Options/SfxOn"),
                          [](vq::GameOptions& o) { o.ChangeSFXState(false); });
    options->SFXOff = bind(PictureButton("SFXOff", panel, switchSize, {150, -110}, "Options/SfxOff"),
                           [](vq::GameOptions& o) { o.ChangeSFXState(true); });
    bind(PictureButton("CloseBtn", panel, {100, 100}, {330, 260}, "Options/Close"), [](vq::GameOptions& o) { o.CLoseOptions(); });
    // Runs after all four switch objects are assigned, since it settles which of each overlapping
    // pair is seen.
    options->SetButtonsState();

    // The button hangs on the screen rather than on the panel, otherwise the panel's zero scale
    // would hide the only control here that opens it.
    view.OptionsBtn = PictureButton("OptionsBtn", screen, {110, 110}, {455, -830}, "Options/OptionsBtn");
    // The caption sits on a dark strip: the lane under it is light in some themes.
    Image* strip = screen::Panel("Caption", RectTransform::Of(view.OptionsBtn->gameObject()), {130, 34}, {0, -76},
                                 Color(0, 0, 0, 0.65f));
    strip->SetRaycastTarget(false);
    screen::Label("Text", strip->rectTransform(), {130, 34}, {0, 0}, 24, "OPTIONS")->SetRaycastTarget(false);
    engine::Ref<GameView> v(&view);
    // Opening goes through GameView::OpenOptions rather than straight to the panel, so its check
    // for a finished game applies and the panel stays shut after the match ends.
    view.OptionsBtn->onClick().Add([v] {
        if (GameView* g = v.get()) g->OpenOptions();
    });
    return options;
}

}  // namespace vq
