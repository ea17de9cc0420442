/*
 * Scrolls a 2000-high content behind a 600-high view by code, by drag and by wheel. The fixture
 * pins the content to the top of the view, so its anchored y is the distance scrolled, from 0 at
 * the top to 2000 - 600 = 1400 at the end. It also collects each reported position, which lets the
 * tests tell user movement, which is reported, from moves made by code, which are not.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        auto* view = Box("scroll", root, {400, 600});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Box("content", view, {0, 2000}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});  // top-pinned, 2000 high
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // The listener captures this, so the reports go into the vector of the running test.
        scroll->onValueChanged().Add([this](Vector2 p) { reports.push_back(p); });
    }
    ScrollRect* scroll;
    RectTransform* content;
    std::vector<Vector2> reports;
};
}  // namespace

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTopToBottom) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);  // the top shows
    scroll->SetVerticalNormalizedPosition(0);
    // The normalized value runs against the anchored position: 1 is the top with y = 0, 0 is the
    // end with y = 1400, and 0.5 lies at 700.
    EXPECT_NEAR(content->anchoredPosition().y, 1400, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_TRUE(reports.empty());  // moves made by code report nothing
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndReportsAsItGoes) {
    DragAcross({0, -200}, {0, 100}, 0.2f);
    ASSERT_FALSE(reports.empty());
    // Remembers the count at the release, so the next check proves that the gliding reports as
    // well.
    std::size_t afterDrag = reports.size();
    EXPECT_GT(content->anchoredPosition().y, 250.0f);  // dragged 300 up, minus the 10-pixel start
    eng.RunFor(0.5, 0.01f);                            // it glides on after the release
    EXPECT_GT(reports.size(), afterDrag);
    EXPECT_FLOAT_EQ(reports.back().y, scroll->verticalNormalizedPosition());
    eng.RunFor(5.0, 0.01f);
    // The glide has to end in a velocity of exactly zero, not just a very small one.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
}

TEST_F(ScrollRectTest, ElasticViewsPullBackAndClampedViewsStop) {
    DragAcross({0, 200}, {0, -200}, 0.2f);  // pull the top down past the start
    EXPECT_LT(content->anchoredPosition().y, 0.0f);
    EXPECT_GT(content->anchoredPosition().y, -400.0f);  // rubber: less than the finger moved
    eng.RunFor(2.0, 0.01f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1.0f);

    // A clamped view takes the same pull without leaving the start at all, so the tolerance is
    // much tighter than for the elastic return.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragAcross({0, 200}, {0, -200}, 0.2f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, SnappingBringsARowToTheViewOriginWithoutAReport) {
    // The row's origin lies 1250 below the top of the content. The view's origin is its middle,
    // 300 below its top, so snapping means scrolling by 1250 - 300 = 950, which is within the 1400
    // available.
    auto* row = Box("row 12", content, {0, 100}, {0, -1250}, {0, 1}, {1, 1});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(scroll->viewport(), Vector2(row->transform()->position())));
    scroll->SnapTo(row);
    Vector3 inView = scroll->viewport()->transform()->InverseTransformPoint(row->transform()->position());
    EXPECT_NEAR(inView.y, 0.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(scroll->viewport(), Vector2(row->transform()->position())));
    // No separate viewport was set, so the measured height is that of the scroll view itself.
    Rect screen = scroll->viewportScreenRect();
    EXPECT_NEAR(screen.height, 600, 1e-3f);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollRectTest, TheWheelScrollsWhereThePointerIs) {
    Input::system().FeedMouseMove(Screen({0, 0}));
    Input::system().FeedWheel({0, -120});  // turned towards the user: shows what is below
    eng.Step(0.01f);
    EXPECT_NEAR(content->anchoredPosition().y, 120, 1e-3f);
    EXPECT_EQ(reports.size(), 1u);
    Input::system().FeedMouseMove(Screen({0, 900}));  // outside the view
    // The same wheel turn is repeated with the pointer elsewhere, so an unchanged report count
    // shows that the position decides.
    Input::system().FeedWheel({0, -120});
    eng.Step(0.01f);
    EXPECT_EQ(reports.size(), 1u);
}
