// The coin-drop machine the popup chain loads by key: a board of pegs between two walls over five prize slots,
// the sweeping coin, the drop button, the gold counter and the prize panel. The board is the frame of its own
// 2D world, so the physics keeps the layout's units however the canvas is scaled.

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "menu/coindrop/GameController.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using DropGame::GameController;
using DropGame::MultiDimensionalArray;
using DropGame::RewardEnum;
using engine::BodyType2D;
using engine::Vector2;

// This key and the next tie the machine to the builders registered at the end of the file. The
// controller receives the keys, not the objects, so a key changed in only one place would leave it
// asking for a template that is not registered.
constexpr const char* CoinTemplate = "CoinDropCoin";
constexpr const char* GoldPrizeTemplate = "CoinDropGoldPrize";
// The five slots take 5 * 180 = 900 units of the 920 between the walls, which leaves 10 spare at
// each side. Changing SlotWidth or BoardHalfWidth means checking that sum again.
constexpr float CoinRadius = 26, PegRadius = 13, SlotWidth = 180, BoardHalfWidth = 460;
constexpr float SlotTop = -430, FloorY = -620;

/// A static shape of the board: a picture with a body and one collider, shaped by `shape`.
template <class Shape>
engine::GameObject* Solid(const std::string& name, engine::RectTransform* board, Vector2 size, Vector2 at,
                          const std::string& picture, GameController* machine, Shape&& shape) {
    // An empty picture name leaves a plain box with no image, which is how the prize slots are
    // made.
    engine::RectTransform* r = ui::Box(name, board, size, at);
    if (!picture.empty()) {
        // Walls and dividers stretch their picture to their long shape.
        r = ui::Picture(name, board, size, at, picture)->rectTransform();
        r->GetComponent<engine::Image>()->SetPreserveAspect(false);
    }
    engine::GameObject* go = r->gameObject();
    go->AddComponent<engine::Body2D>();
    // The caller's function gives the collider its shape before the body joins the world. The
    // machine's world must therefore exist before the first call. The body type is left at its
    // default, unlike the coin's.
    shape(*go->AddComponent<engine::Collider2D>());
    go->GetComponent<engine::Body2D>()->Attach(machine->world);
    return go;
}

void BuildBoard(engine::RectTransform* board, GameController* machine) {
    auto box = [](Vector2 size) { return [size](engine::Collider2D& col) { col.SetBox(size); }; };
    // Nine rows of pegs, every other row shifted by half a step.
    for (int row = 0; row < 9; ++row) {
        // Rows run from y 420 down to 420 - 8 * 95 = -340. The lowest pegs end at -353, 77 units
        // above the divider tops at -430, so a coin 52 wide can still pass sideways there.
        float y = 420.0f - row * 95.0f;
        // Even rows hold pegs from -385 to 385 and odd rows from -327 to 333. Neighbours are 110
        // apart, so the clear gap is 110 - 26 = 84 against a coin of 52. Between an outer peg of
        // an even row and the wall it is 62.
        int count = row % 2 == 0 ? 8 : 7;
        // No peg sits on the sweep's 10-unit grid, so a coin never drops dead onto a peg's top and balances.
        float first = row % 2 == 0 ? -385.0f : -327.0f;
        for (int i = 0; i < count; ++i)
            Solid("Peg", board, {2 * PegRadius, 2 * PegRadius}, {first + 110.0f * i, y}, "CoinDrop/Peg", machine,
                  [](engine::Collider2D& col) {
                      col.SetCircle(PegRadius);
                      col.SetBounciness(0.3f);
                  });
    }
    // Each wall is 40 thick and centred 20 units beyond the half width, so its inner face lies
    // exactly at 460 or -460.
    for (float x : {-BoardHalfWidth - 20, BoardHalfWidth + 20})
        Solid("Wall", board, {40, 1300}, {x, -20}, "CoinDrop/Wall", machine, box({40, 1300}));
    // The floor is 40 thick, so its top is at -600. The dividers and slots below are placed from
    // FloorY to stand on that top.
    Solid("Floor", board, {2 * BoardHalfWidth + 80, 40}, {0, FloorY}, "CoinDrop/Wall", machine,
          box({2 * BoardHalfWidth + 80, 40}));
    // Four dividers part five slots, at x -270, -90, 90 and 270. The outer slots are closed by the
    // board's walls instead.
    for (int i = 1; i < 5; ++i)
        Solid("Divider", board, {16, 170}, {-2.5f * SlotWidth + SlotWidth * i, FloorY + 105}, "CoinDrop/Wall", machine,
              box({16, 170}));
    for (int i = 0; i < 5; ++i) {
        float x = -2.0f * SlotWidth + SlotWidth * i;
        // The slot is 160 wide between dividers that leave 164, so it touches neither. Its top is
        // at -480, 50 below the divider tops, so a coin is already between two dividers when it
        // reaches the slot.
        engine::GameObject* slot = Solid("Slot0" + std::to_string(i + 1), board, {SlotWidth - 20, 120},
                                         {x, FloorY + 80}, "", machine, box({SlotWidth - 20, 120}));
        slot->tag = "Slot0" + std::to_string(i + 1);
        // As a trigger the slot reports the coin without stopping it; the floor beneath does the
        // stopping.
        slot->GetComponent<engine::Collider2D>()->SetIsTrigger(true);
        // Anchors are added from left to right, the same order as the slot tags Slot01 to Slot05
        // and the machine's RewardSlots. Reordering one of them alone would pair a slot with
        // another slot's prize.
        machine->rewardSpawnPosition.emplace_back(ui::Box("Anchor" + std::to_string(i + 1), board, {SlotWidth, 150},
                                                          {x, FloorY + 90})->gameObject());
    }
}

// Makes one coin with no parent and, unlike the board's shapes, does not attach its body to a
// world. The body starts kinematic, so gravity does not pull on it while it is in that state.
engine::GameObject* BuildCoin() {
    engine::Image* coin = ui::Picture("Coin", nullptr, {2 * CoinRadius, 2 * CoinRadius}, {}, "Common/Coin");
    engine::GameObject* go = coin->gameObject();
    go->AddComponent<engine::Body2D>()->SetType(BodyType2D::Kinematic);
    auto* col = go->AddComponent<engine::Collider2D>();
    col->SetCircle(CoinRadius);
    col->SetBounciness(0.25f);
    col->SetFriction(0.1f);
    go->AddComponent<DropGame::CoinObject>();
    return go;
}

/// The prize's two states: at rest in its slot, and flying (looping) while its prize is shown.
std::shared_ptr<engine::AnimatorController> PrizeStates() {
    using Mode = engine::AnimatorController::Condition::Mode;
    // The graph switches on one bool, isRewardFly: true leads to RewardFly and false back to Idle.
    // The clip is given only a name, a length of 0.8 seconds and looping; the visible movement
    // comes from PrizeFlyMotion, which reads the animator's time.
    auto graph = std::make_shared<engine::AnimatorController>("CoinDropPrize");
    graph->AddParameter({.name = "isRewardFly", .type = engine::AnimatorController::ParameterType::Bool});
    graph->AddState({.name = "Idle", .loop = true});
    graph->AddState({.name = "RewardFly", .loop = true});
    graph->AddClip(std::make_shared<engine::AnimationClip>("RewardFly", 0.8f, engine::WrapMode::Loop));
    graph->AddTransition({.from = "Idle", .to = "RewardFly", .conditions = {{.parameter = "isRewardFly"}}});
    graph->AddTransition(
        {.from = "RewardFly", .to = "Idle", .conditions = {{.parameter = "isRewardFly", .mode = Mode::IfNot}}});
    return graph;
}

/// The fly clip's motion on the prize's picture: while its animator is in "RewardFly" the picture rises out
/// of the slot and back with a swell, once per loop of the clip; at rest it sits where the layout put it.
class PrizeFlyMotion : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    // The position the flight is measured from and returned to. It has to be set after the picture
    // is laid out.
    engine::Vector3 rest{};

    void Update() override {
        engine::Transform* t = transform();
        if (!animator || !animator->IsInState("RewardFly")) {
            // The reset runs once, on the first update after a flight, and not on each resting
            // frame. A missing animator counts as being at rest.
            if (flying_) {
                t->SetLocalPosition(rest);
                t->SetLocalScale(engine::Vector3::one());
                flying_ = false;
            }
            return;
        }
        flying_ = true;
        // Dropping the whole loops leaves the place within the current one. At time 2.25 the phase
        // is 0.25 and lift is about 0.71, so the picture is some 49 units up at scale 1.25. Lift
        // is zero at both ends of a loop, so the repeat shows no jump.
        float phase = animator->normalizedTime() - std::floor(animator->normalizedTime());
        float lift = std::sin(phase * std::numbers::pi_v<float>);
        t->SetLocalPosition(rest + engine::Vector3(0, 70.0f * lift, 0));
        float swell = 1.0f + 0.35f * lift;
        t->SetLocalScale({swell, swell, 1});
    }

private:
    bool flying_ = false;
};

engine::GameObject* BuildGoldPrize() {
    engine::RectTransform* r = ui::Box("GoldPrize", nullptr, {SlotWidth, 150});
    engine::Image* icon = ui::Picture("Icon", r, {70, 70}, {0, 10}, "CoinDrop/GoldPile");
    // The animator and the motion sit on the icon, not on the prize's root, so the amount label
    // stays still while the icon flies.
    auto* animator = icon->gameObject()->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(PrizeStates());
    auto* motion = icon->gameObject()->AddComponent<PrizeFlyMotion>();
    motion->animator = animator;
    motion->rest = icon->transform()->localPosition();
    auto* reward = r->gameObject()->AddComponent<DropGame::Reward>();
    reward->rewardAmountText = ui::Label("Amount", r, {SlotWidth, 50}, {0, -50}, "0", 40, engine::Color::white());
    return r->gameObject();
}

engine::GameObject* BuildCoinDropMachine() {
    engine::RectTransform* frame = ui::Popup("CoinDropMachine", nullptr, {1040, 1800}, c::Deep);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* machine = root->AddComponent<GameController>();
    ui::Picture("BoardBack", frame, {1000, 1400}, {0, -60}, "CoinDrop/Board");
    engine::RectTransform* board = ui::Box("Board", frame, {1000, 1400}, {0, -60});
    // The world is made before BuildBoard runs, because Solid attaches each body to it.
    machine->world = engine::PhysicsWorld2D::Create(engine::Engine::Current(), 100.0f, {0, -9.81f});
    machine->world->SetFrame(board->transform());
    ui::Label("Title", frame, {900, 90}, {0, 820}, "COIN DROP", 64, engine::Color::white());
    ui::Picture("GoldIcon", frame, {60, 60}, {-60, 730}, "Common/Coin");
    machine->totalTexts[0] = ui::Label("TotalGold", frame, {200, 60}, {60, 730}, "0", 44, engine::Color::white());
    BuildBoard(board, machine);
    machine->coinContainer = ui::Box("CoinContainer", board, {10, 10}, {0, -160})->gameObject();
    machine->coinTemplate = CoinTemplate;
    // The container is centred on the board, so these limits read as board units. A coin at 400
    // reaches 426 with its radius, 34 short of the wall.
    machine->minXLimit = -400;
    machine->maxXLimit = 400;
    // One entry per slot from left to right, with the largest amount in the middle. The count must
    // stay equal to the five slots and anchors made in BuildBoard.
    for (int amount : {10, 30, 100, 30, 10})
        machine->RewardSlots.push_back({RewardEnum::Gold, GoldPrizeTemplate, "CoinDrop/GoldPile", "Common/Coin", amount});
    machine->dropButton = ui::Button("DropBtn", frame, {360, 120}, {0, -810}, "DROP", c::Green,
                                     Call(machine, &GameController::DropCoin), machine);

    engine::RectTransform* panel = ui::Popup("PrizePanel", frame, {760, 760}, c::Panel);
    ui::Label("Title", panel, {700, 90}, {0, 280}, "YOU WON", 60, c::Ink);
    machine->rewardIcon = ui::Picture("PrizeIcon", panel, {200, 200}, {0, 120}, "CoinDrop/GoldPile");
    machine->rewardAmount = ui::Label("PrizeAmount", panel, {400, 80}, {0, -30}, "0", 60, c::Ink);
    machine->claimButton = ui::Button("ClaimBtn", panel, {300, 110}, {-170, -240}, "CLAIM", c::Green,
                                      Call(machine, &GameController::ClaimReward), machine);
    machine->adButton = ui::Button("AdBtn", panel, {300, 110}, {170, -240}, "AD +50", c::Orange,
                                   Call(machine, &GameController::CallRewardedAd), machine);
    auto* confetti = ui::Box("Confetti", panel, {10, 10}, {0, 120})->gameObject()->AddComponent<engine::ParticleSystem>();
    // With both switched off the confetti waits to be started and then plays once.
    confetti->main().playOnAwake = false;
    confetti->main().loop = false;
    machine->confetiEffect = confetti;
    // The machine keeps the popup's root, not the frame inside it, so switching it hides the whole
    // popup. It starts hidden.
    machine->popupPanel = ui::PopupRoot(panel);
    machine->popupPanel->SetActive(false);
    return root;
}

void Register(const char* key, engine::Templates::Builder builder) {
    // A key that is already registered keeps its first builder, so registering the machine again
    // changes nothing.
    if (!engine::Templates::Has(key)) engine::Templates::Register(key, std::move(builder));
}

}  // namespace

void RegisterCoinDropMachine() {
    Register(CoinTemplate, BuildCoin);
    Register(GoldPrizeTemplate, BuildGoldPrize);
    Register("CoinDropMachine", BuildCoinDropMachine);
}

}  // namespace vq::scenes
