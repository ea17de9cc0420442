/*
 * Assembles a player card as a tree of rectangles, images and labels, and hands each part to the
 * MenuPlayer component on the card's root, which is returned. Parts that the look switches off are
 * not created, so their fields on the card are left as they were. Positions are offsets from the
 * parent's centre. The card comes out in its found look, with the VIP frame, flag, league badge
 * and search parts hidden until other code shows them.
 */
#include "match_view/card/MenuPlayerBuilder.h"

#include "engine/ui/RectMask2D.h"
#include "match_view/card/UiParts.h"

namespace vq {

using engine::Color;
using engine::RectTransform;

MenuPlayer* BuildMenuPlayer(RectTransform* parent, const std::string& name, engine::Vector2 position,
                            const MenuPlayerLook& look) {
    RectTransform* root = UiParts::Box(name, parent, {300, 420}, position);
    auto* card = root->gameObject()->AddComponent<MenuPlayer>();
    // Slot 0 takes the searching art and slot 1 the found art; code that switches the card's state
    // relies on this order.
    for (int i = 0; i < 2; ++i) {
        const std::string frame = i ? "Lobby/FrameFound" : "Lobby/FrameSearching";
        const std::string decal = i ? "Lobby/DecalFound" : "Lobby/DecalSearching";
        card->FrameSprites[i] = engine::Sprite::LoadOrPanel(frame, frame, 300, 420);
        card->DecalFrameSprites[i] = engine::Sprite::LoadOrPanel(decal, decal, 260, 260);
    }
    card->Frame = UiParts::Panel("Frame", root, {300, 420}, {0, 0}, Color::white());
    card->Frame->SetSprite(card->FrameSprites[1]);
    // The portrait and its ring stand above the name's panel.
    card->DecalFrame = UiParts::Panel("DecalFrame", root, {240, 240}, {0, 72}, Color::white());
    card->DecalFrame->SetSprite(card->DecalFrameSprites[1]);
    // The ring is 240 wide and the portrait 216 on the same centre, which leaves a rim of 12 on
    // each side.
    card->Avatar = UiParts::Panel("Avatar", root, {216, 216}, {0, 72}, Color::white());
    // Until a player fills the card: the unknown opponent's shadow.
    card->Avatar->SetSprite(engine::Sprite::LoadOrPanel("Lobby/OpponentUnknown", "Lobby/OpponentUnknown", 216, 216));
    card->VipFrame = UiParts::Panel("VipFrame", root, {270, 270}, {0, 72}, Color::white());
    card->VipFrame->SetSprite(engine::Sprite::LoadOrPanel("Match/VipFrame", "VipFrame", 300, 300));
    card->VipFrame->gameObject()->SetActive(false);

    // Centred 130 below the card's middle and 160 high, the block spans -210 to -50 and so ends on
    // the bottom edge of the 420 high card.
    RectTransform* info = UiParts::Box("PlayerInfo", root, {300, 160}, {0, -130});
    card->PlayerInfo = info->gameObject();
    if (look.name) card->Name = UiParts::Label("Name", info, {280, 40}, {0, 50}, 30);
    if (look.cups) card->Wins = UiParts::Label("Cups", info, {140, 36}, {-60, 5}, 26);
    if (look.flag) {
        // Shown once a player with a known country fills the card.
        card->Flag = UiParts::Panel("Flag", info, {60, 40}, {80, 5}, Color::white());
        card->Flag->gameObject()->SetActive(false);
    }
    if (look.score) card->Score = UiParts::Label("Score", info, {280, 44}, {0, -45}, 34);

    if (look.league) {
        // The badge lies outside the card: centred at 250 and 80 high, it starts at 210, the
        // card's top edge.
        RectTransform* badge = UiParts::Box("LeagueBg", root, {300, 80}, {0, 250});
        card->LeagueBg = badge->gameObject();
        card->LeagueIcon = UiParts::Panel("LeagueIcon", badge, {75, 75}, {-90, 0}, Color::white());
        card->LeagueTxt = UiParts::Label("LeagueTxt", badge, {190, 40}, {45, 0}, 24);
        badge->gameObject()->SetActive(false);
    }

    if (look.search) {
        RectTransform* search = UiParts::Box("Search", root, {240, 240}, {0, 72});
        // The mask clips the reel to this 240 square, so images stacked outside it stay unseen
        // until they move in.
        search->gameObject()->AddComponent<engine::RectMask2D>();
        for (int i = 0; i < look.reelImages; ++i) {
            engine::Image* reel = UiParts::Panel("Reel" + std::to_string(i), search, {240, 240}, {0, 0}, Color::white());
            // Each image sits one window height above the last: with four images they stand at 0,
            // 240, 480 and 720.
            reel->transform()->SetLocalPosition({0, 240.0f * static_cast<float>(i), 0});
            card->ReelImgs.emplace_back(reel);
        }
        card->Search = search->gameObject();
        // A child of the root and not of the masked reel, so the mask does not cut it; it
        // therefore has to be shown and hidden separately.
        engine::Image* glass = UiParts::Panel("Glass", root, {90, 90}, {50, 72}, Color::white());
        glass->SetSprite(engine::Sprite::LoadOrPanel("Lobby/Glass", "Lobby/Glass", 90, 90));
        card->Glass = glass->gameObject();
        auto* stars = UiParts::Box("Stars", root, {300, 420}, {0, 0})->gameObject()->AddComponent<engine::ParticleSystem>();
        // The object stays active, so without this the stars could play before the opponent is
        // found.
        stars->main().playOnAwake = false;
        card->Stars = stars;
        search->gameObject()->SetActive(false);
        card->Glass->SetActive(false);
    }
    return card;
}

}  // namespace vq
