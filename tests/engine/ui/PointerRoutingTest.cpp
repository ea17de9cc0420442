/*
 * Sends scripted taps and drags at overlapping controls and checks which of them reacts. Two
 * overlapping buttons form the common scene, and each counts its clicks in an integer of the
 * fixture, so a test can tell a click that was taken by the upper button, passed to the lower one
 * or swallowed. Positions are measured from the middle of the canvas. Further tests cover the
 * tints a button gives its image, the order in which graphics are drawn, and the events of a held
 * press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class PointerRoutingTest : public UiTest {
protected:
    int lower = 0, upper = 0;
    // The bottom button covers x from -150 to 150 and the top one -50 to 150. So x = 50 lies on
    // both, x = -120 on the bottom one alone, and (400, 400) on neither.
    Button* bottom = MakeButton("bottom", root, {300, 300}, {0, 0}, &lower);
    Button* top = MakeButton("top", root, {200, 200}, {50, 0}, &upper);
};

/// Takes drags and records their length.
class DragPad : public Component, public IBeginDragHandler, public IDragHandler {
public:
    int begins = 0;
    Vector2 moved;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData& d) override { moved += d.delta; }
};
}  // namespace

TEST_F(PointerRoutingTest, TheTopmostHitTakesTheClick) {
    Tap({50, 0});  // both are under the point; the later sibling is on top
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    Tap({-120, 0});  // only the bottom one
    EXPECT_EQ(lower, 1);
    Tap({400, 400});  // nothing
    EXPECT_EQ(upper + lower, 2);

    top->transform()->SetAsFirstSibling();  // now drawn first, so below
    Tap({50, 0});
    EXPECT_EQ(lower, 2);
    EXPECT_EQ(upper, 1);
}

TEST_F(PointerRoutingTest, AButtonShrunkToNothingTakesNoTapAnywhere) {
    // A zero scale has no inverse, so a screen point cannot be mapped back into the button's local
    // space. The taps make sure such a button does not count as hit at places far from it.
    top->transform()->SetLocalScale({0, 0, 0});
    Tap({-120, 0});  // the bottom one, away from the shrunk button's place
    Tap({400, 400});  // nothing
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(lower, 1);
}

TEST_F(PointerRoutingTest, WhatCannotTakeThePointerLetsItThroughOrSwallowsIt) {
    struct Case {
        const char* name;
        std::function<void()> change;
        int upper, lower;  // clicks of a tap on the overlap
    };
    auto* topImage = top->GetComponent<Image>();
    auto* group = top->gameObject()->AddComponent<CanvasGroup>();
    // The first five changes take the image out of the hit test, so the tap reaches the bottom
    // button. In the last three the image is still hit but its button does not click, and the tap
    // does not fall through to the sibling below.
    const Case cases[] = {
        {"hidden", [&] { top->gameObject()->SetActive(false); }, 0, 1},
        {"image disabled", [&] { topImage->SetEnabled(false); }, 0, 1},
        {"no raycast target", [&] { topImage->SetRaycastTarget(false); }, 0, 1},
        {"shrunk to nothing", [&] { top->transform()->SetLocalScale({0, 0, 0}); }, 0, 1},
        {"group lets rays through", [&] { group->SetBlocksRaycasts(false); }, 0, 1},
        {"not interactable: swallowed", [&] { top->SetInteractable(false); }, 0, 0},
        {"group not interactable: swallowed", [&] { group->SetInteractable(false); }, 0, 0},
        {"button disabled: swallowed", [&] { top->SetEnabled(false); }, 0, 0},
    };
    for (const auto& c : cases) {
        c.change();
        // Inside the loop the bare names are the fixture's counters, while c.upper and c.lower
        // hold the expected clicks.
        upper = lower = 0;
        Tap({50, 0});
        EXPECT_EQ(upper, c.upper) << c.name;
        EXPECT_EQ(lower, c.lower) << c.name;
        // restore
        top->gameObject()->SetActive(true);
        // Each case changes the same button or group, so everything is put back before the next
        // one; a leftover change would mix two causes in one result.
        topImage->SetEnabled(true);
        topImage->SetRaycastTarget(true);
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
        top->transform()->SetLocalScale({1, 1, 1});
        top->SetInteractable(true);
        top->SetEnabled(true);
    }
}

TEST_F(PointerRoutingTest, ClicksClimbFromALabelToItsButtonAndABlockerStopsThem) {
    // The label is a child of the button and drawn over it, so the tap hits the text first. Text
    // does not handle clicks, and the click goes up the parents to the button.
    auto* label = Box("label", top->GetComponent<RectTransform>(), {100, 40});
    label->gameObject()->AddComponent<Text>()->SetText("PLAY");
    Tap({50, 0});
    EXPECT_EQ(upper, 1);

    // Anchors from (0, 0) to (1, 1) with zero extra size cover the whole canvas. The image is
    // fully transparent yet still stops both taps, because its colour does not decide whether it
    // is hit.
    auto* blocker = Box("blocker", root, {0, 0}, {}, {0, 0}, {1, 1});
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    Tap({50, 0});
    Tap({-120, 0});
    EXPECT_EQ(upper + lower, 1);
    // An inactive blocker is no longer hit, so the same tap now gets through to the bottom button.
    blocker->gameObject()->SetActive(false);
    Tap({-120, 0});
    EXPECT_EQ(lower, 1);
}

TEST_F(PointerRoutingTest, HigherSortingOrderCanvasesAreOnTop) {
    auto* popupObject = GameObject::Create("Popup");
    auto* popup = popupObject->AddComponent<Canvas>();
    int popupClicks = 0;
    MakeButton("close", popup->rectTransform(), {100, 100}, {50, 0}, &popupClicks);
    Tap({50, 0});
    EXPECT_EQ(popupClicks, 1);  // equal order: the later canvas is on top

    // Order 5 lifts the fixture's canvas over the popup, whose order was not changed, and creation
    // order no longer matters.
    canvas->SetSortingOrder(5);
    Tap({50, 0});
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(popupClicks, 1);

    // A nested canvas with its own order draws (and is hit) above its parent canvas's order.
    auto* nested = Box("nested", popup->rectTransform(), {300, 300}, {50, 0});
    auto* nestedCanvas = nested->gameObject()->AddComponent<Canvas>();
    // Without the override the nested canvas would take its place from the popup, which now lies
    // below the fixture's canvas. With it, order 10 beats 5 although the parent canvas does not.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(10);
    int nestedClicks = 0;
    MakeButton("inner", nested, {50, 50}, {0, 0}, &nestedClicks);
    Tap({50, 0});
    EXPECT_EQ(nestedClicks, 1);
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOverThePressedButton) {
    // Neither button may count this: the one pressed is not under the release, and the one under
    // the release was not pressed.
    DragAcross({50, 0}, {-120, 0});  // press on top, release on bottom
    EXPECT_EQ(upper + lower, 0);
    DragAcross({50, 0}, {60, 5}, 0.05f);  // a small slip stays a click
    EXPECT_EQ(upper, 1);
    // The top button reaches from y = -100 to 100, so the release at 90 is still over it.
    DragAcross({50, 0}, {50, 90}, 0.1f);  // a long move without a drag handler, released inside: a click
    EXPECT_EQ(upper, 2);
}

TEST_F(PointerRoutingTest, ADragTakenByAnAncestorCancelsThePress) {
    auto* list = Box("list", root, {400, 400}, {0, 600});
    auto* pad = list->gameObject()->AddComponent<DragPad>();
    int rowClicks = 0;
    MakeButton("row", list, {300, 100}, {0, 0}, &rowClicks);
    // The press lands on the row, but the row has no drag handler, so the drag goes to the list
    // above it. The 80 pixels come in steps of 8: the second step passes the threshold and begins
    // the drag, and its delta and those after it add up to 72.
    DragAcross({0, 600}, {0, 680});
    EXPECT_EQ(pad->begins, 1);
    EXPECT_NEAR(pad->moved.y, 72, 1e-3f);  // the first 8-pixel step lies under the 10-pixel threshold
    EXPECT_EQ(rowClicks, 0);  // the list took the movement: the row under the finger does not click
    // The cancelled press leaves nothing behind: a plain tap clicks the row again and begins no
    // new drag.
    Tap({0, 600});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_EQ(pad->begins, 1);
}

TEST_F(PointerRoutingTest, PressedAndDisabledLooksTintTheImage) {
    auto* image = top->GetComponent<Image>();
    eng.Step(0.01f);
    EXPECT_EQ(image->tint(), Color::white());
    // The press is scheduled just ahead of the current time, so the frames run on the next line
    // pick it up.
    Input::script().Press(Time::unscaledTime() + 0.001, Screen({50, 0}));
    eng.RunFor(0.05, 0.01f);
    EXPECT_TRUE(top->isPointerDown());
    EXPECT_EQ(image->tint(), top->colors().pressedColor);
    Input::script().Release(Time::unscaledTime() + 0.001, Screen({50, 0}));
    eng.RunFor(0.05, 0.01f);
    EXPECT_EQ(image->tint(), Color::white());
    EXPECT_EQ(upper, 1);

    top->SetInteractable(false);
    // Checked without a frame in between: switching the button off updates the tint at once.
    EXPECT_EQ(image->tint(), top->colors().disabledColor);
    EXPECT_EQ(image->color(), Color::white());  // the view's own colour is left alone

    auto pressed = Sprite::Create("pressed", 8, 8);
    top->SetInteractable(true);
    top->SetTransition(Selectable::Transition::SpriteSwap);
    // The first sprite is the pressed look. It arrives as the image's override sprite, not as a
    // tint.
    top->SetSpriteState({pressed, nullptr});
    Input::script().Press(Time::unscaledTime() + 0.001, Screen({50, 0}));
    eng.RunFor(0.05, 0.01f);
    EXPECT_EQ(image->overrideSprite(), pressed);
}

TEST_F(PointerRoutingTest, TheDisabledLookFollowsEveryChangeOfTheGroupsAbove) {
    // The look is worked out each frame; what it reads from the groups above must follow each kind of change.
    auto* image = top->GetComponent<Image>();
    auto* shelf = Box("shelf", root, {400, 400});
    auto* shelfGroup = shelf->gameObject()->AddComponent<CanvasGroup>();
    shelfGroup->SetInteractable(false);
    // Captured by reference, because one change creates this group and later ones use it.
    CanvasGroup* own = nullptr;
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool interactable;
    };
    // The steps build on each other and nothing is restored between them, so their order matters.
    // A closed group above makes the button not interactable even if its own group is open, unless
    // that group ignores its parents.
    const std::vector<Change> changes = {
        {"at first", [] {}, true},
        {"moved under a closed group", [&] { top->transform()->SetParent(shelf->transform(), false); }, false},
        {"moved back out", [&] { top->transform()->SetParent(root->transform(), false); }, true},
        {"under it again", [&] { top->transform()->SetParent(shelf->transform(), false); }, false},
        {"the group switched off", [&] { shelfGroup->SetEnabled(false); }, true},
        {"and on", [&] { shelfGroup->SetEnabled(true); }, false},
        {"an open group of its own", [&] { own = top->gameObject()->AddComponent<CanvasGroup>(); }, false},
        {"that ignores the ones above", [&] { own->SetIgnoreParentGroups(true); }, true},
        {"which closes", [&] { own->SetInteractable(false); }, false},
        {"and is destroyed", [&] { Object::Destroy(own); }, false},
        {"the group above opens", [&] { shelfGroup->SetInteractable(true); }, true},
        {"a closed group put above it", [&] {
             // This is a second group on the same object as the open one; one closed group among
             // them is enough to disable the button.
             auto* g = shelf->gameObject()->AddComponent<CanvasGroup>();
             g->SetInteractable(false);
         }, false},
    };
    for (const Change& c : changes) {
        c.apply();
        // The look is refreshed during the frame, so the tint is read only after a step.
        eng.Step(0.01f);
        EXPECT_EQ(top->IsInteractable(), c.interactable) << c.what;
        EXPECT_EQ(image->tint(), c.interactable ? Color::white() : top->colors().disabledColor) << c.what;
    }
}

TEST_F(PointerRoutingTest, MasksClipHits) {
    auto* viewport = Box("viewport", root, {200, 100}, {0, -500});
    viewport->gameObject()->AddComponent<RectMask2D>();
    int rowClicks = 0;
    // The viewport covers y from -550 to -450 and the row -630 to -530, so just the strip from
    // -550 to -530 is both inside the row and visible.
    MakeButton("row", viewport, {200, 100}, {0, -80}, &rowClicks);  // mostly below the viewport
    Tap({0, -570});  // inside the row, outside the viewport
    EXPECT_EQ(rowClicks, 0);
    Tap({0, -540});  // inside both
    EXPECT_EQ(rowClicks, 1);
    // Nothing else lies at this point, so the clipped row leaves no hit at all instead of passing
    // it to something behind.
    EXPECT_EQ(EventSystem::current().RaycastTop(Screen({0, -570})), nullptr);
}

TEST_F(PointerRoutingTest, DrawOrderListsWhatIsShown) {
    // Siblings are drawn in order, so the bottom button's image comes first and the top one's is
    // painted over it.
    auto order = Graphic::InDrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], bottom->GetComponent<Image>());
    EXPECT_EQ(order[1], top->GetComponent<Image>());
    bottom->gameObject()->SetActive(false);
    EXPECT_EQ(Graphic::InDrawOrder().size(), 1u);
    // The group sits on the canvas object, above both buttons, and its alpha multiplies the
    // image's own: 0.5 * 0.5 = 0.25.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    top->GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(top->GetComponent<Image>()->EffectiveAlpha(), 0.25f);
}

TEST_F(PointerRoutingTest, TriggersReportPressAndReleaseOfAHeldControl) {
    auto* trigger = top->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->pointerDown().Add([&](PointerEventData&) { seen.push_back("down@" + std::to_string(Time::frameCount())); });
    trigger->pointerUp().Add([&](PointerEventData&) { seen.push_back("up@" + std::to_string(Time::frameCount())); });
    // With frames of 0.01 seconds, a press at 0.001 falls into frame 1, and the release half a
    // second later, at 0.501, into frame 51.
    Input::script().Tap(0.001, Screen({50, 0}), 0.5f);
    eng.RunFor(0.6, 0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"down@1", "up@51"}));
    EXPECT_EQ(upper, 1);  // the button beside it still clicks
}
