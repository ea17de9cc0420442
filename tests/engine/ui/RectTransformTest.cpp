/*
 * Checks how anchors, pivot, size and anchored position turn into screen rectangles, and how
 * points are converted between screen, canvas and world. The canvas is laid out at a reference
 * size of 1080 by 1920 and scaled to fit the screen, so most expected numbers are worked out from
 * its middle at (540, 960) or from its edges. Tests that change the screen size must update the
 * canvases before they measure. The last two tests bring in a camera, for world points and for a
 * canvas placed in the world.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/fx/Camera.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

TEST_F(UiTest, CanvasFitsTheScreenCentredAndWorldSpaceIsScreenPixels) {
    struct Case {
        int w, h;
        float scale;
        Vector2 lowerLeft, upperRight;  // of the canvas on screen
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the leftover space is split
    // evenly. On 1080 by 1080 that is 0.5625: the canvas becomes 607.5 wide, leaving (1080 -
    // 607.5) / 2 = 236.25 on either side.
    const Case cases[] = {
        {1080, 1920, 1.0f, {0, 0}, {1080, 1920}},
        {540, 960, 0.5f, {0, 0}, {540, 960}},
        {1080, 1080, 0.5625f, {236.25f, 0}, {843.75f, 1080}},  // letterboxed left and right
        {1080, 2400, 1.0f, {0, 240}, {1080, 2160}},            // letterboxed above and below
    };
    for (const auto& c : cases) {
        eng.facts().screenWidth = c.w;
        eng.facts().screenHeight = c.h;
        // The new screen size takes effect on the canvas when it is fitted again, which this call
        // does without running a frame.
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
        auto corners = root->GetWorldCorners();
        // Corner 0 is the lower-left one and corner 2 the upper-right one.
        EXPECT_VEC2_NEAR(Vector2(corners[0]), c.lowerLeft, 1e-3f);
        EXPECT_VEC2_NEAR(Vector2(corners[2]), c.upperRight, 1e-3f);
        EXPECT_VEC2_NEAR(root->rect().size(), Vector2(1080, 1920), 1e-3f);  // laid out at the reference size
    }
}

TEST_F(UiTest, AnchorsPivotAndAnchoredPositionPlaceTheRectangle) {
    struct Case {
        const char* name;
        Vector2 aMin, aMax, pivot, size, anchored;
        Rect screen;  // expected screen rectangle
    };
    // The pivot lands on the anchor point plus the anchored position. In the first case that is
    // (540 + 10, 960 + 20), and taking off half the size gives (450, 930). Where the anchors are
    // apart, size is added to the distance between them: 1080 - 40 = 1040 in the stretched case.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20}, {450, 930, 200, 100}},
        {"top-left", {0, 1}, {0, 1}, {0, 1}, {300, 50}, {15, -25}, {15, 1845, 300, 50}},
        {"bottom-right", {1, 0}, {1, 0}, {1, 0}, {100, 100}, {-10, 10}, {970, 10, 100, 100}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50, 1040, 1820}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}, {0, 1720, 1080, 200}},
    };
    for (const auto& c : cases) {
        auto* r = Box(c.name, root, c.size, c.anchored, c.aMin, c.aMax, c.pivot);
        Rect s = RectTransformUtility::ScreenRect(r);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.name;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.name;
        EXPECT_NEAR(s.width, c.screen.width, 1e-3f) << c.name;
        EXPECT_NEAR(s.height, c.screen.height, 1e-3f) << c.name;
        // Reading the anchored position back must return what was put in, whatever the anchors and
        // pivot are.
        EXPECT_VEC2_NEAR(r->anchoredPosition(), c.anchored, 1e-3f);
    }
}

TEST_F(UiTest, OffsetsEdgesAndSizesKeepTheOtherSideInPlace) {
    auto* r = Box("panel", root, {0, 0}, {}, {0, 0}, {1, 1});
    r->SetOffsetMin({10, 20});
    // Each offset belongs to one corner, measured from its own anchor. Setting the upper-right
    // corner must leave the lower-left one where the line before put it, so both are read back.
    r->SetOffsetMax({-30, -40});
    EXPECT_VEC2_NEAR(r->offsetMin(), Vector2(10, 20), 1e-3f);
    EXPECT_VEC2_NEAR(r->offsetMax(), Vector2(-30, -40), 1e-3f);
    EXPECT_VEC2_NEAR(r->rect().size(), Vector2(1080 - 40, 1920 - 60), 1e-3f);

    // The inset is measured from the parent's top edge downwards: the panel ends at 1920 - 100 =
    // 1820 and reaches 300 down from there.
    r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 300);
    Rect s = RectTransformUtility::ScreenRect(r);
    EXPECT_NEAR(s.yMax(), 1920 - 100, 1e-3f);
    EXPECT_NEAR(s.height, 300, 1e-3f);

    // Sets the resulting width, not the size delta, so the rectangle is 500 wide even though it
    // was stretched across its parent.
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_NEAR(r->rect().width, 500, 1e-3f);
}

TEST_F(UiTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentChanges) {
    auto* panel = Box("panel", root, {400, 400});
    auto* topLeft = Box("tl", panel, {50, 50}, {5, -5}, {0, 1}, {0, 1}, {0, 1});
    auto* fill = Box("fill", panel, {-20, -20}, {}, {0, 0}, {1, 1});
    auto* inner = Box("inner", fill, {10, 10}, {0, 0}, {1, 1}, {1, 1}, {1, 1});  // upper-right of fill

    // The panel stays centred and now covers x from 240 to 840 and y from 860 to 1060. The corner
    // child follows the upper-left corner to (245, 1055), and the fill keeps a margin of 10 on
    // every side.
    panel->SetSizeDelta({600, 200});
    EXPECT_VEC2_NEAR(topLeft->anchoredPosition(), Vector2(5, -5), 1e-3f);
    Rect tl = RectTransformUtility::ScreenRect(topLeft);
    EXPECT_NEAR(tl.x, 540 - 300 + 5, 1e-3f);
    EXPECT_NEAR(tl.yMax(), 960 + 100 - 5, 1e-3f);
    EXPECT_VEC2_NEAR(fill->rect().size(), Vector2(580, 180), 1e-3f);
    Rect in = RectTransformUtility::ScreenRect(inner);
    // The inner box hangs on the fill, not on the panel, so the resize has to pass through two
    // levels: the fill's upper-right corner is now at (830, 1050).
    EXPECT_NEAR(in.xMax(), 540 + 290, 1e-3f);
    EXPECT_NEAR(in.yMax(), 960 + 90, 1e-3f);

    // The anchored position stays at zero, so the new pivot, the lower-left corner, takes the
    // place at (540, 960) where the middle was.
    panel->SetPivot({0, 0});  // the panel moves; its children follow it
    Rect p = RectTransformUtility::ScreenRect(panel);
    EXPECT_NEAR(p.x, 540, 1e-3f);
    EXPECT_NEAR(RectTransformUtility::ScreenRect(topLeft).x, 545, 1e-3f);
}

TEST_F(UiTest, MovingTheTransformMovesTheRectangle) {
    auto* r = Box("icon", root, {50, 50}, {}, {0, 0}, {0, 0});
    // With both anchors at the parent's lower-left corner and a scale of 1, world position and
    // anchored position are the same numbers, so a write to either one can be checked directly
    // against the other.
    r->transform()->SetPosition({300, 400, 0});  // world = screen pixels
    EXPECT_VEC2_NEAR(r->anchoredPosition(), Vector2(300, 400), 1e-3f);
    r->SetAnchoredPosition({10, 10});
    EXPECT_VEC2_NEAR(Vector2(r->transform()->position()), Vector2(10, 10), 1e-3f);
}

TEST_F(UiTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPlacement) {
    auto* a = Box("a", root, {200, 200}, {-300, 0});
    auto* b = Box("b", root, {400, 100}, {300, 0});
    auto* item = Box("item", a, {20, 20}, {7, 8}, {0, 0}, {0, 0});

    item->transform()->SetParent(b->transform(), false);  // as a template placed under a parent
    Canvas::ForceUpdateCanvases();
    EXPECT_VEC2_NEAR(item->anchoredPosition(), Vector2(7, 8), 1e-3f);
    // The new parent's lower-left corner is at (640, 910): its middle is at (840, 960) and its
    // size 400 by 100. The item therefore ends up at (647, 918).
    EXPECT_VEC2_NEAR(Vector2(item->transform()->position()), Vector2(540 + 100 + 7, 960 - 50 + 8), 1e-3f);

    Vector3 world = item->transform()->position();
    // With true, the world position is kept and the anchored position is recalculated. Measured
    // from the first parent's lower-left corner at (140, 860), the same point becomes (507, 58).
    item->transform()->SetParent(a->transform(), true);
    EXPECT_VEC2_NEAR(Vector2(item->transform()->position()), Vector2(world), 1e-3f);
    EXPECT_VEC2_NEAR(item->anchoredPosition(), Vector2(world) - Vector2(540 - 300 - 100, 960 - 100), 1e-3f);
}

TEST_F(UiTest, ScreenPointsMapIntoScaledAndLetterboxedCanvases) {
    eng.facts().screenWidth = 1080;
    eng.facts().screenHeight = 1080;
    Canvas::ForceUpdateCanvases();
    auto* button = Box("button", root, {200, 100}, {0, 400});
    float s = canvas->scaleFactor();
    // The screen is square here, so the canvas middle is (540, 540), and the 400 units up to the
    // button shrink to 225 pixels.
    Vector2 centre(540, 540 + 400 * s);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, centre));
    // The button's half size is 100 by 50 canvas units. Scaled to pixels, 99 and 49 are just
    // inside, while 101 on the next line is just outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, centre + Vector2(99 * s, 49 * s)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, centre + Vector2(101 * s, 0)));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, centre + Vector2(10, 5), nullptr,
                                                                         local));
    // Local points are in canvas units, so pixel distances are divided by the scale: 10 pixels
    // become about 17.78 units.
    EXPECT_VEC2_NEAR(local, Vector2(10 / s, 5 / s), 1e-3f);
    EXPECT_VEC2_NEAR(canvas->ScreenToCanvasPosition({540, 540}), Vector2(0, 0), 1e-3f);
    // Canvas positions count from the middle: 54 pixels to the right are 54 / 0.5625 = 96 units,
    // and the next line converts them back.
    EXPECT_VEC2_NEAR(canvas->ScreenToCanvasPosition({540 + 54, 540}), Vector2(54 / s, 0), 1e-2f);
    EXPECT_VEC2_NEAR(canvas->CanvasToScreenPosition({96, 0}), Vector2(540 + 96 * s, 540), 1e-3f);
}

TEST_F(UiTest, ViewportToCanvasUsesTheCanvasSize) {
    // Sets the size by hand so the result can be seen to follow the current canvas size: the
    // viewport corner (1, 1) is half of 800 by 600 away from the middle.
    root->SetSizeDelta({800, 600});
    EXPECT_VEC2_NEAR(canvas->ViewportToCanvasPosition({0.5f, 0.5f}), Vector2(0, 0), 1e-4f);
    EXPECT_VEC2_NEAR(canvas->ViewportToCanvasPosition({1, 1}), Vector2(400, 300), 1e-4f);
    Canvas::ForceUpdateCanvases();  // the next fit restores the reference size
    EXPECT_VEC2_NEAR(root->sizeDelta(), Vector2(1080, 1920), 1e-4f);
}

TEST_F(UiTest, WorldPointsMapOntoTheCanvasThroughACamera) {
    // No main camera exists yet. The call then gives zero and writes a message to the log.
    EXPECT_EQ(canvas->WorldToCanvasPosition({0, 0, 5}), Vector2(0, 0));
    EXPECT_TRUE(log.Contains("camera"));
    auto* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    auto* cam = camObject->AddComponent<Camera>();
    EXPECT_VEC2_NEAR(canvas->WorldToCanvasPosition({0, 0, 5}), Vector2(0, 0), 1e-3f);
    Vector3 topRight = cam->ViewportToWorldPoint({1, 1, 5});
    // The viewport's upper-right corner must land on the canvas's upper-right corner, half the
    // reference size from the middle.
    EXPECT_VEC2_NEAR(canvas->WorldToCanvasPosition(topRight), Vector2(540, 960), 1e-2f);
}

TEST_F(UiTest, WorldSpaceCanvasIsHitThroughTheCamera) {
    auto* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    auto* cam = camObject->AddComponent<Camera>();
    camObject->transform()->SetPosition({0, 0, -10});
    ASSERT_EQ(Camera::main(), cam);

    auto* label = RectTransform::Create("label");
    label->gameObject()->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
    // On a world-space canvas these are world units, so the label reaches from x = -1 to 1. That
    // is why 0.99 counts as inside and 1.2 as outside below.
    label->SetSizeDelta({2, 1});
    label->transform()->SetPosition({0, 0, 0});

    Vector2 centre(540, 960);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(label, centre, cam));
    // The camera itself supplies the screen points near the edge, so the test depends on no fixed
    // pixel numbers for them.
    Vector2 rightEdge = RectTransformUtility::WorldToScreenPoint(cam, {0.99f, 0, 0});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(label, rightEdge, cam));
    Vector2 outside = RectTransformUtility::WorldToScreenPoint(cam, {1.2f, 0, 0});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(label, outside, cam));
}
