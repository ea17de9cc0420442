/*
 * Lays out the children of a 400 by 300 panel with vertical, horizontal and grid groups and with a
 * content size fitter, then compares the resulting rectangles. The fixture creates the panel; a
 * test adds a group and children, has the layout rebuilt, and in most cases reads the children
 * back through Placed, which gives offsets from the panel's upper-left corner. A rebuild or a
 * frame comes between a change of settings and the check of its result.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {
/// Screen rectangle of a child relative to its parent's upper-left corner, y downwards.
Rect Placed(RectTransform* child) {
    Rect parent = RectTransformUtility::ScreenRect(child->parentRect());
    Rect c = RectTransformUtility::ScreenRect(child);
    // Screen y grows upwards, so the gap between the two upper edges is the downward offset: a
    // parent ending at 1110 and a child ending at 1090 give y = 20.
    return {c.x - parent.x, parent.yMax() - c.yMax(), c.width, c.height};
}
void ExpectRect(Rect got, Rect want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

class LayoutTest : public UiTest {
protected:
    // The base class is constructed before this initialiser runs, so root already exists here.
    RectTransform* panel = Box("panel", root, {400, 300});
    std::vector<RectTransform*> Kids(int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(Box(("kid" + std::to_string(i)).c_str(), panel, size));
        return out;
    }
};
}  // namespace

TEST_F(LayoutTest, VerticalGroupsStackAndShareTheHeight) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    auto kids = Kids(3, {50, 50});
    // Only the middle child asks for a height. That makes the stretched case uneven: 270 usable
    // minus 100 preferred leaves 170, or 56.6667 for each of the three, and the second child gets
    // 156.6667.
    kids[1]->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
    struct Case {
        bool control, expand;
        Rect first, second;
    };
    const Case cases[] = {
        // Sized by the group, stretched to share 300 - 20 - 10 spacing: preferred 0/100/0, the rest shared.
        {true, true, {10, 20, 380, 56.6667f}, {10, 81.6667f, 380, 156.6667f}},
        // Sized by the group to their preferred sizes, no stretch; the block sits at the top.
        {true, false, {10, 20, 380, 0}, {10, 25, 380, 100}},
        // Own sizes kept, placed one under the other.
        {false, false, {10, 20, 50, 50}, {10, 75, 50, 50}},
    };
    for (const auto& c : cases) {
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        group->SetChildForceExpandWidth(c.control);
        group->SetChildForceExpandHeight(c.expand);
        // Earlier cases let the group overwrite the sizes, so they are put back here; the last
        // case expects the children's own 50 by 50.
        for (auto* k : kids) k->SetSizeDelta({50, 50});
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
        ExpectRect(Placed(kids[0]), c.first, "first");
        ExpectRect(Placed(kids[1]), c.second, "second");
    }
}

TEST_F(LayoutTest, HorizontalGroupsAlignTheirBlock) {
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    auto kids = Kids(2, {100, 40});
    kids[1]->gameObject()->SetActive(false);  // hidden children take no place
    auto* extra = Box("extra", panel, {100, 40});
    extra->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Vector2 before = extra->anchoredPosition();
    struct Case {
        TextAnchor align;
        Rect first;
    };
    // The block is one 100 by 40 child, so the middle is (400 - 100) / 2 = 150 across and (300 -
    // 40) / 2 = 130 down. Counting the hidden child too would widen the block to 210 and move it
    // to x = 95.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0, 100, 40}},
        {TextAnchor::MiddleCenter, {150, 130, 100, 40}},
        {TextAnchor::LowerRight, {300, 260, 100, 40}},
    };
    for (const auto& c : cases) {
        group->SetChildAlignment(c.align);
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
        ExpectRect(Placed(kids[0]), c.first, "aligned");
    }
    EXPECT_EQ(extra->anchoredPosition(), before);
}

TEST_F(LayoutTest, GridsFillRowsFromTheUpperLeft) {
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({20, 10});
    auto kids = Kids(5, {10, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);  // 400 wide: three columns fit
    ExpectRect(Placed(kids[0]), {0, 0, 100, 50}, "0");
    // Columns start every 100 + 20 = 120 units, so index 2 lies at x = 240; rows start every 60.
    ExpectRect(Placed(kids[2]), {240, 0, 100, 50}, "2");
    ExpectRect(Placed(kids[3]), {0, 60, 100, 50}, "3");
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    ExpectRect(Placed(kids[4]), {0, 120, 100, 50}, "4");
    // Axis 1 is the vertical one. Five cells in two columns need three rows with two gaps between
    // them, which makes 170.
    auto height = LayoutRebuilder::GetSizes(panel, 1);
    EXPECT_NEAR(height.preferred, 3 * 50 + 2 * 10, 1e-3f);
}

TEST_F(LayoutTest, FittersSizeScrollContentToItsRows) {
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) {
        auto* row = Box("row", panel, {0, 0});
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(80);
    }
    auto* label = Box("label", panel, {0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("line one\nline two");  // 2 lines: 48 high
    Canvas::ForceUpdateCanvases();  // the frame end does the same
    EXPECT_NEAR(panel->rect().height, 4 * 80 + 48, 1e-3f);
    text->SetText("one");
    // No rebuild is forced this time: the changed text has to reach the group and the fitter
    // through an ordinary frame, shrinking the panel from 368 to 344.
    eng.Step(0.01f);
    EXPECT_NEAR(panel->rect().height, 4 * 80 + 24, 1e-3f);
}
