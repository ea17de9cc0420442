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
    for (int i = 0; i < 2; ++i) {
        card->FrameSprites[i] = engine::Sprite::Create(i ? "FrameFound" : "FrameSearching", 300, 420);
        card->DecalFrameSprites[i] = engine::Sprite::Create(i ? "DecalFound" : "DecalSearching", 260, 260);
    }
    card->Frame = UiParts::Panel("Frame", root, {300, 420}, {0, 0}, Color(0.15f, 0.2f, 0.35f, 1));
    card->Frame->SetSprite(card->FrameSprites[1]);
    card->DecalFrame = UiParts::Panel("DecalFrame", root, {260, 260}, {0, 60}, Color(1, 0.85f, 0.3f, 1));
    card->DecalFrame->SetSprite(card->DecalFrameSprites[1]);
    card->Avatar = UiParts::Panel("Avatar", root, {240, 240}, {0, 60}, Color::white());
    card->VipFrame = UiParts::Panel("VipFrame", root, {300, 300}, {0, 60}, Color::white());
    card->VipFrame->SetSprite(engine::Sprite::LoadOrPanel("Match/VipFrame", "VipFrame", 300, 300));
    card->VipFrame->gameObject()->SetActive(false);

    RectTransform* info = UiParts::Box("PlayerInfo", root, {300, 160}, {0, -130});
    card->PlayerInfo = info->gameObject();
    if (look.name) card->Name = UiParts::Label("Name", info, {280, 40}, {0, 50}, 30);
    if (look.cups) card->Wins = UiParts::Label("Cups", info, {140, 36}, {-60, 5}, 26);
    if (look.flag) card->Flag = UiParts::Panel("Flag", info, {60, 40}, {80, 5}, Color::white());
    if (look.score) card->Score = UiParts::Label("Score", info, {280, 44}, {0, -45}, 34);

    if (look.league) {
        RectTransform* badge = UiParts::Box("LeagueBg", root, {300, 80}, {0, 250});
        card->LeagueBg = badge->gameObject();
        card->LeagueIcon = UiParts::Panel("LeagueIcon", badge, {75, 75}, {-90, 0}, Color::white());
        card->LeagueTxt = UiParts::Label("LeagueTxt", badge, {190, 40}, {45, 0}, 24);
        badge->gameObject()->SetActive(false);
    }

    if (look.search) {
        RectTransform* search = UiParts::Box("Search", root, {240, 240}, {0, 60});
        search->gameObject()->AddComponent<engine::RectMask2D>();
        for (int i = 0; i < look.reelImages; ++i) {
            engine::Image* reel = UiParts::Panel("Reel" + std::to_string(i), search, {240, 240}, {0, 0}, Color::white());
            reel->transform()->SetLocalPosition({0, 240.0f * static_cast<float>(i), 0});
            card->ReelImgs.emplace_back(reel);
        }
        card->Search = search->gameObject();
        card->Glass = UiParts::Panel("Glass", root, {90, 90}, {50, 60}, Color(0.8f, 0.9f, 1, 0.8f))->gameObject();
        auto* stars = UiParts::Box("Stars", root, {300, 420}, {0, 0})->gameObject()->AddComponent<engine::ParticleSystem>();
        stars->main().playOnAwake = false;
        card->Stars = stars;
        search->gameObject()->SetActive(false);
        card->Glass->SetActive(false);
    }
    return card;
}

}  // namespace vq
