// The claw machine the store loads by key: a glass case with its prize bed, walls and lid, the claw hanging from
// its cable (head, trigger, two hinged arms and the inside), the two hold-to-move buttons and the pull, and the
// prize panel; its prize objects and panel rows; and the store window's button that opens it. The case is the
// frame of its own 2D world, so the physics keeps the layout's units however the canvas is scaled.

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "menu/claw/ClawController.h"
#include "menu/claw/ClawMachineLoader.h"
#include "menu/claw/GameController.h"
#include "menu/frame/HeaderFooterElements.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using ClawMachine::ClawController;
using ClawMachine::GameController;
using ClawMachine::RewardEnum;
using engine::BodyType2D;
using engine::Vector2;

// Each key is used twice, for the machine's row fields and for the registration at the end, and
// the two must agree.
constexpr const char* RowTemplate = "ClawMachineRow";
constexpr const char* CardRowTemplate = "ClawMachineCardRow";
// Units of the case, measured from its centre. BedTop follows from the bed built below: its centre
// is at -575 + 80 = -495 and its height 160, so its top is at -415. A bed of another height needs
// another BedTop.
constexpr float CaseHalfWidth = 450, CaseHalfHeight = 575, BedTop = -415, ClawTop = 420;
constexpr float CoinRadius = 40, PrizeSize = 80;

/// A body of the case world on the object, with one collider shaped by `shape`.
template <class Shape>
engine::Collider2D* Body(engine::GameObject* go, BodyType2D type, GameController* machine, Shape&& shape) {
    // An object keeps a single body: a further call adds its collider to the body already there,
    // but also sets that body's type anew.
    auto* body = go->GetComponent<engine::Body2D>() ? go->GetComponent<engine::Body2D>()
                                                    : go->AddComponent<engine::Body2D>();
    body->SetType(type);
    auto* col = go->AddComponent<engine::Collider2D>();
    shape(*col);
    // The collider is shaped before the body enters the world. Prize templates pass no machine, so
    // their bodies stay out of any world until something attaches them.
    if (machine) body->Attach(machine->world);
    return col;
}

/// A static part of the case, drawn with its picture stretched to its shape.
void Solid(const std::string& name, engine::RectTransform* box, Vector2 size, Vector2 at, const std::string& picture,
           GameController* machine) {
    engine::Image* look = ui::Picture(name, box, size, at, picture);
    // The picture has to fill the whole rectangle, because the collider has exactly that size; a
    // kept aspect would make the drawn edge differ from the solid one.
    look->SetPreserveAspect(false);
    Body(look->gameObject(), BodyType2D::Static, machine, [size](engine::Collider2D& col) { col.SetBox(size); });
}

/// One arm on its hinge: the bar hanging down and the foot turned inwards (towards +x for the left arm).
engine::GameObject* Arm(const std::string& name, engine::RectTransform* claw, float side, GameController* machine) {
    // `side` is -1 for the left arm and 1 for the right. The hinge moves outwards with it, while
    // the look and the foot use -side and so lean back towards the middle.
    engine::RectTransform* hinge = ui::Box(name, claw, {20, 20}, {side * 60, -35});
    engine::Image* look = ui::Picture("Look", hinge, {70, 200}, {-side * 25, -95},
                                      side < 0 ? "ClawMachine/ArmL" : "ClawMachine/ArmR");
    look->SetPreserveAspect(false);
    engine::GameObject* go = hinge->gameObject();
    // The box is 190 high and centred 95 below the hinge, so it begins at the hinge itself.
    // Turning the object therefore swings the bar about its upper end.
    Body(go, BodyType2D::Kinematic, machine, [](engine::Collider2D& col) { col.SetBox({20, 190}, {0, -95}); });
    auto* foot = go->AddComponent<engine::Collider2D>();
    // A second collider on the same object, so the foot turns with the bar. With the arms
    // unturned, the left foot's centre is at -60 + 32 = -28 from the claw's middle, and its inner
    // edge at -5.5; the right one mirrors it, leaving a gap of 11.
    foot->SetBox({45, 20}, {-side * 32, -180});
    return go;
}

// The bodies join machine->world as they are built, so the world must exist before this call.
ClawController* BuildClaw(engine::RectTransform* box, GameController* machine) {
    engine::RectTransform* claw = ui::Box("Claw", box, {140, 70}, {0, ClawTop});
    engine::Image* cable = ui::Picture("Cable", claw, {14, 700}, {0, 380}, "ClawMachine/Cable");
    cable->SetPreserveAspect(false);
    auto* controller = claw->gameObject()->AddComponent<ClawController>();
    controller->clawArmL = Arm("ClawArmL", claw, -1, machine);
    controller->clawArmR = Arm("ClawArmR", claw, 1, machine);
    ui::Picture("Head", claw, {150, 80}, {0, 0}, "ClawMachine/Head")->SetPreserveAspect(false);
    Body(claw->gameObject(), BodyType2D::Kinematic, machine, [](engine::Collider2D& col) { col.SetBox({140, 70}); });
    // Shares the head's body but doesn't push anything. The head's box ends 35 below the claw's
    // centre and this one spans 35 to 65 below, so it senses what comes right under the head.
    controller->clawTrigger = claw->gameObject()->AddComponent<engine::Collider2D>();
    controller->clawTrigger->SetBox({80, 30}, {0, -50});
    controller->clawTrigger->SetIsTrigger(true);
    // A sensor for the space between the arms. It reaches from 45 to 195 below the claw's centre
    // and so stops 10 above the feet, whose upper side is at 35 + 170 = 205 while the arms hang
    // straight. The tag tells it from the claw's other trigger.
    engine::GameObject* inside = ui::Box("ClawInside", claw, {90, 150}, {0, -120})->gameObject();
    inside->tag = "clawInside";
    Body(inside, BodyType2D::Kinematic, machine, [](engine::Collider2D& col) {
        col.SetBox({90, 150});
        col.SetIsTrigger(true);
    });
    controller->clawInside = inside;
    // Must match the height at which the claw's box was placed above.
    controller->startPositionY = ClawTop;
    controller->yMinValue = BedTop;
    // At 280 the head's edge is at 280 + 70 = 350, which leaves 100 units to the wall at 450 for
    // an arm that swings outwards.
    controller->xMinValue = -280;
    controller->xMaxValue = 280;
    return controller;
}

/// A button that moves the claw while it is held.
engine::Button* MoveButton(const std::string& name, engine::RectTransform* frame, float x, const std::string& caption,
                           const std::string& direction, ClawController* claw) {
    // The click does nothing on purpose: the movement hangs on pressing and releasing, which a
    // click can't tell apart.
    engine::Button* b = ui::Button(name, frame, {200, 150}, {x, -700}, caption, c::Orange, [] {}, claw, 72);
    auto* hold = b->gameObject()->AddComponent<engine::EventTrigger>();
    engine::Ref<ClawController> ref = claw;
    // The direction is copied into the handler, since the caller's string may be gone by the time
    // the button is pressed.
    hold->pointerDown().Add([ref, direction](engine::PointerEventData&) {
        if (ClawController* c = ref.get()) c->ControlButtons(direction);
    });
    // Ends what the press began; without it the claw would get no word that the button was let go.
    hold->pointerUp().Add([ref](engine::PointerEventData&) {
        if (ClawController* c = ref.get()) c->ControlButtonPointUp();
    });
    return b;
}

// The order of the steps counts twice. The world has to exist before the first body is attached,
// and later children are drawn over earlier ones, which decides what hides what.
engine::GameObject* BuildClawMachine() {
    engine::RectTransform* frame = ui::Popup("ClawMachine", nullptr, {1040, 1800}, c::Deep);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* machine = root->AddComponent<GameController>();
    machine->Popup = root;
    engine::Image* back = ui::Picture("Case", frame, {2 * CaseHalfWidth, 2 * CaseHalfHeight}, {0, 90}, "ClawMachine/Case");
    back->SetPreserveAspect(false);
    engine::RectTransform* box = ui::Box("Box", frame, {2 * CaseHalfWidth, 2 * CaseHalfHeight}, {0, 90});
    // Created before the claw and the case's solid parts, whose bodies attach to it while they are
    // being built.
    machine->world = engine::PhysicsWorld2D::Create(engine::Engine::Current(), 100.0f, {0, -9.81f});
    machine->world->SetFrame(box->transform());
    // Made before the claw and the bed, so that both are drawn over the prizes.
    machine->rewardsContainer = ui::Box("Prizes", box, {10, 10})->gameObject();
    ClawController* claw = BuildClaw(box, machine);
    machine->clawController = claw;
    // The bed is drawn over the claw's feet, which reach into it to pass under a prize lying there.
    Solid("Bed", box, {2 * CaseHalfWidth, 160}, {0, -CaseHalfHeight + 80}, "ClawMachine/Bed", machine);
    // The walls stand outside the case: centred at 450 + 20 with a width of 40, their inner faces
    // are exactly at 450. The lid does the same above, and its width of 980 reaches the outer
    // edges of both walls.
    for (float side : {-1.0f, 1.0f})
        Solid("Wall", box, {40, 2 * CaseHalfHeight}, {side * (CaseHalfWidth + 20), 0}, "CoinDrop/Wall", machine);
    Solid("Lid", box, {2 * CaseHalfWidth + 80, 40}, {0, CaseHalfHeight + 20}, "CoinDrop/Wall", machine);
    // The frame above the case, up to the top of the screen, hides the cable's upper part however low the claw
    // hangs.
    constexpr float lidTop = 90 + CaseHalfHeight + 40, screenTop = 960;
    // lidTop is 90 + 575 + 40 = 705, so the panel is 255 high with its centre at 832.5. It comes
    // after the box and is therefore drawn over it.
    ui::Panel("Top", frame, {1040, screenTop - lidTop}, {0, (screenTop + lidTop) / 2}, c::Deep);
    ui::Label("Title", frame, {900, 90}, {0, 820}, "CLAW MACHINE", 64, engine::Color::white());
    machine->spawnPositionL = ui::Box("SpawnL", box, {10, 10}, {-150, 380})->gameObject();
    machine->spawnPositionR = ui::Box("SpawnR", box, {10, 10}, {150, 380})->gameObject();
    machine->jumpForce = 20;

    // Fills one entry of the prize table; the template is the object in the case, the icon a
    // picture path.
    auto slot = [](RewardEnum kind, const std::string& prize, const std::string& icon, int minCount, int maxCount) {
        ClawMachine::MultiDimensionalArray s;
        s.rewardType = kind;
        s.prizeTemplate = prize;
        s.icon = icon;
        s.minCount = minCount;
        s.maxCount = maxCount;
        return s;
    };
    // The template names must match the keys set in RegisterClawMachine. Cards count from 1 in
    // their names and from 0 in their portraits, so "ClawPrizeCard1" goes with character 0.
    machine->Rewards = {
        slot(RewardEnum::Coins, "ClawPrizeCoins", "Common/Coin", 4, 8),
        slot(RewardEnum::Card1, "ClawPrizeCard1", CharacterPortrait(0), 1, 3),
        slot(RewardEnum::Card2, "ClawPrizeCard2", CharacterPortrait(1), 1, 3),
        slot(RewardEnum::Card3, "ClawPrizeCard3", CharacterPortrait(2), 1, 3),
        slot(RewardEnum::Card4, "ClawPrizeCard4", CharacterPortrait(3), 1, 3),
        slot(RewardEnum::Bomb, "ClawPrizeBomb", "ClawMachine/Bomb", 1, 3),
        slot(RewardEnum::Magnet, "ClawPrizeMagnet", "ClawMachine/Magnet", 1, 3),
        slot(RewardEnum::Matching, "ClawPrizeMatching", "ClawMachine/Matching", 1, 2),
        slot(RewardEnum::Moves, "ClawPrizeMoves", "ClawMachine/Moves", 1, 2),
    };

    claw->clawMoveButtonL = MoveButton("MoveLeftBtn", frame, -330, "<", "Left", claw);
    claw->clawMoveButtonR = MoveButton("MoveRightBtn", frame, 330, ">", "Right", claw);
    // The pull goes to the machine, while the two move buttons talk to the claw directly.
    claw->pullButton = ui::Button("PullBtn", frame, {300, 150}, {0, -700}, "PULL", c::Green,
                                  Call(machine, &GameController::PullReward), machine, 56);

    // Added after the case and the buttons, so it covers them when it is shown.
    engine::RectTransform* panel = ui::Popup("PrizePanel", frame, {940, 760}, c::Panel);
    ui::Label("Title", panel, {860, 90}, {0, 290}, "YOU WON", 60, c::Ink);
    machine->popupParent = ui::Box("Rows", panel, {900, 260}, {0, 60})->gameObject();
    machine->popupRewardItem = RowTemplate;
    machine->popupCardRewardItem = CardRowTemplate;
    // Eight units more than the width of a row made by Row.
    machine->rowWidth = 128;
    machine->ClaimBtn = ui::Button("ClaimBtn", panel, {320, 120}, {-190, -250}, "CLAIM", c::Green,
                                   Call(machine, &GameController::ClaimRewards), machine);
    machine->Claimx2Btn = ui::Button("Claimx2Btn", panel, {320, 120}, {190, -250}, "AD +100", c::Orange,
                                     Call(machine, &GameController::CallRewardedAd), machine);
    auto* confetti = ui::Box("Confetti", panel, {10, 10}, {0, 120})->gameObject()->AddComponent<engine::ParticleSystem>();
    confetti->main().playOnAwake = false;
    confetti->main().loop = false;
    machine->confetiEffect = confetti;
    // The root is kept, not the frame, so that switching it hides the whole panel. It starts
    // hidden, as there is no prize to show yet.
    machine->popupPanel = ui::PopupRoot(panel);
    machine->popupPanel->SetActive(false);
    return root;
}

/// A prize of the case: its picture, a dynamic body of its shape and its Reward.
engine::GameObject* Prize(engine::RectTransform* look, bool round) {
    // Turns any picture into a prize. The body gets no world here, because a template belongs to
    // no machine.
    engine::GameObject* go = look->gameObject();
    Body(go, BodyType2D::Dynamic, nullptr, [round](engine::Collider2D& col) {
        if (round) col.SetCircle(CoinRadius);
        else col.SetBox({PrizeSize, PrizeSize * 1.25f});
        col.SetFriction(0.6f);
    });
    // A round prize slides to rest instead of rolling across the bed for ever.
    if (round) go->GetComponent<engine::Body2D>()->SetFixedRotation(true);
    go->AddComponent<ClawMachine::Reward>();
    return go;
}

engine::GameObject* PicturePrize(const std::string& picture, bool round) {
    // The picture gets the measures of the collider that Prize adds: 80 by 80 for a round prize,
    // 80 by 100 for the others. A change to one has to be made to the other.
    float h = round ? 2 * CoinRadius : PrizeSize * 1.25f;
    return Prize(ui::Picture("Prize", nullptr, {round ? 2 * CoinRadius : PrizeSize, h}, {}, picture)->rectTransform(), round);
}

/// A character card: the card's back with the character's portrait on it.
engine::GameObject* CardPrize(int index) {
    // The index picks both the card's background and its portrait, so it must have a picture in
    // each set; the registration uses 0 to 3.
    engine::Image* card = ui::Picture("CardPrize", nullptr, {PrizeSize, PrizeSize * 1.25f}, {},
                                      "CharacterCard/Bg" + std::to_string(index));
    card->SetPreserveAspect(false);
    ui::Picture("Portrait", card->rectTransform(), {70, 70}, {0, 4}, CharacterPortrait(index));
    return Prize(card->rectTransform(), false);
}

// Both kinds of row fill the same two fields, so they can be set in the same way. The coin and the
// "0" are just starting values.
engine::GameObject* Row(bool card) {
    engine::RectTransform* r = ui::Box(card ? "CardRow" : "Row", nullptr, {120, 240});
    auto* item = r->gameObject()->AddComponent<ClawMachine::PopupRewardItem>();
    if (card) {
        engine::Image* back = ui::Picture("Card", r, {100, 125}, {0, 30}, "CharacterCard/Bg1");
        back->SetPreserveAspect(false);
        item->rewardIcon = ui::Picture("Icon", back->rectTransform(), {88, 88}, {0, 4}, "Common/Coin");
    } else {
        item->rewardIcon = ui::Picture("Icon", r, {100, 100}, {0, 30}, "Common/Coin");
    }
    item->rewardAmount = ui::Label("Amount", r, {120, 60}, {0, -75}, "0", 40, c::Ink);
    return r->gameObject();
}

// A key that is already taken keeps its builder, so the registration can be repeated when the
// scene is built again.
void Register(const std::string& key, engine::Templates::Builder builder) {
    if (!engine::Templates::Has(key)) engine::Templates::Register(key, std::move(builder));
}

}  // namespace

void RegisterClawMachine() {
    Register("ClawPrizeCoins", [] { return PicturePrize("Common/Coin", true); });
    // The names run from 1 to 4, the character indices from 0 to 3.
    for (int i = 0; i < 4; ++i) Register("ClawPrizeCard" + std::to_string(i + 1), [i] { return CardPrize(i); });
    // Capturing the bare pointer is enough, because string literals live as long as the program.
    // Of these four only the bomb is round; it shares the coin's radius.
    for (const char* kind : {"Bomb", "Magnet", "Matching", "Moves"})
        Register(std::string("ClawPrize") + kind,
                 [kind] { return PicturePrize(std::string("ClawMachine/") + kind, std::string(kind) == "Bomb"); });
    Register(RowTemplate, [] { return Row(false); });
    Register(CardRowTemplate, [] { return Row(true); });
    Register("ClawMachine", BuildClawMachine);
}

// Returns null and builds nothing when there is no store window or no parent for the button.
ClawMachine::ClawMachineLoader* BuildClawMachineButton(HeaderFooterElements* frame, engine::GameObject* popupsParent,
                                                       engine::RectTransform* parent, engine::Vector2 at) {
    engine::GameObject* window = frame->ShopWindow.get();
    if (!window || !parent) return nullptr;
    // The loader lives on the store window, while its icon and button are placed under `parent`.
    auto* loader = window->AddComponent<ClawMachine::ClawMachineLoader>();
    loader->PopupsParent = popupsParent;
    loader->header = frame;
    // `at` is the middle of the pair: the icon ends 90 below it and the button begins 130 below
    // it, which leaves 40 units between them.
    ui::Picture("ClawMachineIcon", parent, {260, 260}, {at.x, at.y + 40}, "ClawMachine/Icon");
    ui::Button("ClawMachineBtn", parent, {440, 120}, {at.x, at.y - 190}, "CLAW MACHINE", c::Green,
               Call(loader, &ClawMachine::ClawMachineLoader::LoadClawMachine), loader);
    return loader;
}

}  // namespace vq::scenes
