/*
 * Assembles the battle royale's screen parts and returns the BattleRoyaleView whose references
 * point at them. The fixed pieces are made once, while table rows come from a factory stored in
 * the view, so their number can follow the participants. Creation order matters, as siblings made
 * later are drawn over earlier ones. Effects, row overlays and the popup start switched off and
 * wait for the view to turn them on. No match data is read here: the view still has to be given
 * its table through Bind.
 */
#include "match_view/royale/BattleRoyaleViewBuilder.h"

#include <string>

#include "engine/ui/RectMask2D.h"
#include "match_view/player/ScreenParts.h"

namespace vq {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;
using screen::Box;
using screen::Label;
using screen::Panel;
using screen::Picture;
using screen::PictureSprite;

namespace {

constexpr Vector2 kRow{300, 96};
/// Whole rows in view.
constexpr int kVisibleRows = 9;

// Takes a picture out of pointer hit tests, so a press or drag on it reaches what lies beneath.
// Returns the same image so the call can wrap a Picture call in place.
engine::Image* Quiet(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

BattleRoyalePlayer* BuildRow(RectTransform* content) {
    RectTransform* rect = Box("BattleRoyalePlayerItem", content, kRow, {0, 0});
    // Hung from the top middle of the content, so a row's offset is measured from the top edge and
    // does not shift when the content's height changes.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    auto* row = rect->gameObject()->AddComponent<BattleRoyalePlayer>();
    row->FrameSprites = {PictureSprite("BattleRoyale/RowFrameBot", kRow), PictureSprite("BattleRoyale/RowFramePlayer", kRow)};
    // Slot i holds the badge of place i + 1: slot 0 loads Place1 and slot 2 loads Place3.
    for (int i = 0; i < 3; ++i) row->Top3PosSprites[static_cast<std::size_t>(i)] = PictureSprite("BattleRoyale/Place" + std::to_string(i + 1), {40, 40});
    row->Frame = Picture("Frame", rect, kRow, {0, 0}, "BattleRoyale/RowFrameBot");
    // 292 by 88, 4 units inside the row on each side, so the frame made before it stays visible
    // around the tint.
    engine::Image* zone = Panel("EliminateBg", rect, {kRow.x - 8, kRow.y - 8}, {0, 0}, Color(0.55f, 0.08f, 0.08f, 0.6f));
    row->EliminateBg = zone->gameObject();
    zone->gameObject()->SetActive(false);
    engine::Image* out = Picture("Eliminated", rect, kRow, {0, 0}, "BattleRoyale/RowEliminated");
    // Transparent as well as inactive, so a fade-in starts from nothing once the overlay is
    // activated.
    out->SetColor(Color(1, 1, 1, 0));
    out->gameObject()->SetActive(false);
    row->Eliminated = out;
    // Centred at 96 / 2 - 3 = 45 and 6 high, the line spans 42 to 48 and ends flush with the row's
    // top edge. It therefore marks the border above its row, not the one below.
    engine::Image* line = Panel("RedLine", rect, {kRow.x, 6}, {0, kRow.y / 2 - 3}, Color(0.95f, 0.1f, 0.1f, 1));
    row->RedLine = line->gameObject();
    line->gameObject()->SetActive(false);
    row->Position = Label("Position", rect, {36, 44}, {-130, 0}, 24, "1");
    row->Top3Pos = Picture("Top3Pos", rect, {36, 36}, {-95, 0}, "BattleRoyale/Place1");
    row->Avatar = Picture("Avatar", rect, {60, 60}, {-45, 4}, "Characters/Portraits/Elephant");
    row->Flag = Picture("Flag", rect, {30, 20}, {-22, -30}, "Flags/de");
    row->Name = Label("Name", rect, {160, 34}, {66, 18}, 21);
    row->Score = Label("Score", rect, {160, 32}, {66, -18}, 24, "0");
    row->Score->SetColor(Color(1, 0.86f, 0.3f, 1));
    for (engine::Image* i : {row->Frame.get(), row->Avatar.get(), row->Flag.get(), row->Top3Pos.get(), out}) Quiet(i);
    return row;
}

// Stacks the popup's states under one hidden root. TimerBg and the waiting text are left active
// inside it, so activating the root alone shows the waiting state; the other groups need switching
// on.
BattleRoyalePopup* BuildPopup(RectTransform* parent) {
    // Left of the table, over the lane.
    RectTransform* root = Box("BattleRoyalePopup", parent, {620, 420}, {-125, 330});
    auto* popup = root->gameObject()->AddComponent<BattleRoyalePopup>();
    engine::Image* bg = Picture("TimerBg", root, {620, 420}, {0, 0}, "BattleRoyale/PopupBg");
    popup->TimerBg = bg->gameObject();
    engine::Image* bg2 = Picture("TimerBg2", root, {600, 200}, {0, -40}, "BattleRoyale/TimerBg");
    popup->TimerBg2 = bg2->gameObject();
    auto* bar = Box("Timer2", bg2->rectTransform(), {520, 30}, {0, -50});
    auto* fill = RectTransform::Create("Fill", bar);
    // Corner anchors with a zero size delta make the fill cover the whole bar, whatever size the
    // bar is given.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(Color(1, 0.8f, 0.2f, 1));
    fillImage->SetType(engine::Image::Type::Filled);
    popup->Timer2 = bar->gameObject()->AddComponent<engine::Slider>();
    popup->Timer2->SetFillRect(fill);
    // The bar only displays the time left, so the user must not be able to drag it.
    popup->Timer2->SetInteractable(false);
    popup->Timer2Text = Label("Timer2Text", bg2->rectTransform(), {240, 70}, {0, 20}, 48, "00:10");
    bg2->gameObject()->SetActive(false);
    RectTransform* unlimited = Box("GetReadyUnlimited", root, {600, 300}, {0, -40});
    // The group sits at y -40, so +40 brings this background back to the root's centre, where it
    // exactly covers the equally large TimerBg.
    Quiet(Picture("UnlimitedBg", unlimited, {620, 420}, {0, 40}, "BattleRoyale/PopupBg"));
    Quiet(Picture("Infinity", unlimited, {180, 90}, {-150, 0}, "BattleRoyale/Infinity"));
    popup->GetReadyUnlimitedTimer = Label("GetReadyUnlimitedTimer", unlimited, {160, 140}, {90, 0}, 110, "5");
    popup->GetReadyUnlimited = unlimited->gameObject();
    unlimited->gameObject()->SetActive(false);
    // Made after the backgrounds and the unlimited group, so the message and the countdown are
    // drawn over them.
    popup->Text = Label("Text", root, {590, 100}, {0, 130}, 34, "WAITING FOR PLAYERS...");
    popup->Timer1 = Label("Timer1", root, {220, 160}, {0, -50}, 120, "5");
    popup->Timer1->gameObject()->SetActive(false);
    root->gameObject()->SetActive(false);
    return popup;
}

EliminatedStamp* BuildStamp(RectTransform* parent) {
    RectTransform* root = Box("EliminatedStampPopup", parent, {600, 300}, {-125, 250});
    auto* stamp = root->gameObject()->AddComponent<EliminatedStamp>();
    stamp->Image1 = Quiet(Picture("Image1", root, {600, 300}, {0, 0}, "BattleRoyale/StampFrame"));
    stamp->Image2 = Quiet(Picture("Image2", root, {520, 150}, {0, 0}, "BattleRoyale/StampWord"));
    // Both images are assigned before this call, so Close can reach them.
    stamp->Close();
    return stamp;
}

}  // namespace

// The character list is kept as a pointer, not copied, so it must outlive the view.
BattleRoyaleView* BuildBattleRoyaleView(RectTransform* parent, const std::vector<Character>* characters) {
    RectTransform* root = Box("BattleRoyaleScreen", parent, {1080, 1920}, {0, 0});
    auto* view = root->gameObject()->AddComponent<BattleRoyaleView>();
    view->characters = characters;
    // Replaces the view's own default, keeping its layout in step with the height the rows are
    // built with.
    view->rowHeight = kRow.y;

    // Behind the rest: the spotlight and the light flashes of the unlimited throws.
    engine::Image* projector = Quiet(Picture("Projector", root, {760, 760}, {0, 150}, "BattleRoyale/Projector"));
    projector->gameObject()->SetActive(false);
    view->Projector = projector->gameObject();
    // The order here becomes the index order of FlashEffectObjects, and the loop's count has to
    // match the number of entries.
    const Vector2 corners[] = {{-360, 560}, {360, 560}, {-360, -500}, {360, -500}};
    for (int i = 0; i < 4; ++i) {
        engine::Image* flash = Quiet(Picture("Flash" + std::to_string(i), root, {320, 320}, corners[i], "BattleRoyale/Flash"));
        flash->gameObject()->SetActive(false);
        view->FlashEffectObjects.emplace_back(flash->gameObject());
    }
    engine::Image* cobra = Quiet(Picture("CobraBlock", root, {360, 150}, {-120, -230}, "BattleRoyale/CobraBlock"));
    cobra->gameObject()->SetActive(false);
    view->CobraBlock = cobra->gameObject();

    // The ranking table beside the lane: whole rows in view.
    const float height = kRow.y * kVisibleRows;
    // 9 rows of 96 give a viewport height of 864; the panel adds 16 each way, making 316 by 880,
    // as a border around it.
    engine::Image* back = Panel("BattleRoyaleTable", root, {kRow.x + 16, height + 16}, {378, 110}, Color(0.05f, 0.06f, 0.14f, 0.72f));
    RectTransform* viewport = Box("Viewport", back->rectTransform(), {kRow.x, height}, {0, 0});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetViewport(viewport);
    RectTransform* content = Box("Content", viewport, {kRow.x, height}, {0, 0});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    // With anchors and pivot at the top edge, a taller content grows downwards and the first row
    // stays in place. The position is set after them because it is measured from both.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    view->BattleRoyalePlayersScrollView = scroll;
    view->BattleRoyalePlayerItemParent = content;
    // Captures nothing, so it stays valid after this function returns.
    view->BattleRoyalePlayerItem = [](RectTransform* parent) { return BuildRow(parent); };

    engine::Image* infinity = Quiet(Picture("InfinitiSign", root, {200, 100}, {0, -640}, "BattleRoyale/Infinity"));
    infinity->gameObject()->SetActive(false);
    view->InfinitiSign = infinity->gameObject();
    view->BattleRoyalePopup = BuildPopup(root);
    view->EliminatedStampPopup = BuildStamp(root);
    return view;
}

}  // namespace vq
