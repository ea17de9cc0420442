/*
 * Checks sliders and toggles both through their setters and through simulated pointer input. The
 * slider fixture builds a 400-unit track centred on the root and records each reported value, so
 * tests can compare the current value with what listeners were told. Pointer positions are
 * measured from the root's centre, so the track runs from x = -200 to 200.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {
class SliderTest : public UiTest {
protected:
    SliderTest() {
        auto* r = Box("slider", root, {400, 40}, {0, 0});
        r->gameObject()->AddComponent<Image>();
        auto* area = Box("fill area", r, {0, 0}, {}, {0, 0}, {1, 1});
        // The fill stretches between its anchors with no extra size, so moving an anchor is enough
        // to resize it.
        fill = Box("fill", area, {0, 0}, {}, {0, 0}, {1, 1});
        fill->gameObject()->AddComponent<Image>();
        slider = r->gameObject()->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->onValueChanged().Add([this](float v) { values.push_back(v); });
    }
    Slider* slider;
    RectTransform* fill;
    std::vector<float> values;
};
}  // namespace

TEST_F(SliderTest, ValuesAreClampedAndReportedOnlyWhenTheyChange) {
    slider->SetMaxValue(10);
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValue(25);
    slider->SetValue(-3);
    // The repeated 4 is silent, 25 is clamped to 10 and -3 to 0.
    EXPECT_EQ(values, (std::vector<float>{4, 10, 0}));
    slider->SetValue(7.5f);
    slider->SetMaxValue(5);  // the value no longer fits: clamped and reported
    EXPECT_EQ(slider->value(), 5);
    EXPECT_EQ(values.back(), 5);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3);
    slider->SetValue(2.5f);
    EXPECT_EQ(slider->value(), 2);  // halves go to the even neighbour
    slider->SetValue(3);
    // The value moves to 1 but no listener hears of it, so the last recorded one stays 3.
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(values.back(), 3);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_NEAR(fill->anchorMax().x, 0.2f, 1e-6f);  // the fill shows one fifth
    // An empty range would make the normalised value a division by zero; it has to come out as 0.
    slider->SetMaxValue(0);
    slider->SetMinValue(0);
    EXPECT_EQ(slider->normalizedValue(), 0);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    slider->SetMaxValue(100);
    // x = -100 is 100 units from the left end of 400, which is 25 of 100.
    Tap({-100, 0});  // a quarter along
    EXPECT_NEAR(slider->value(), 25, 1e-3f);
    DragAcross({-100, 0}, {300, 0});  // past the end
    EXPECT_NEAR(slider->value(), 100, 1e-3f);
    EXPECT_NEAR(fill->rect().width, 400, 1e-3f);
    slider->SetInteractable(false);
    // A tap at the centre would give 50 if the slider still reacted.
    Tap({0, 0});
    EXPECT_NEAR(slider->value(), 100, 1e-3f);

    slider->SetInteractable(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    Tap({100, 0});  // a quarter from the right end
    EXPECT_NEAR(slider->value(), 25, 1e-3f);
    // The fill now hangs from the right end, so a quarter reaches from 0.75 to 1.
    EXPECT_NEAR(fill->anchorMin().x, 0.75f, 1e-4f);
}

TEST_F(UiTest, TogglesFlipOnClickAndShowTheirMark) {
    auto* r = Box("toggle", root, {100, 100});
    r->gameObject()->AddComponent<Image>();
    auto* mark = Box("mark", r, {50, 50})->gameObject()->AddComponent<Image>();
    // The mark covers the spot being tapped, so it is kept out of raycasts and the toggle's own
    // image takes the tap.
    mark->SetRaycastTarget(false);
    auto* toggle = r->gameObject()->AddComponent<Toggle>();
    toggle->SetGraphic(mark);
    std::vector<bool> seen;
    toggle->onValueChanged().Add([&](bool on) { seen.push_back(on); });
    Tap({0, 0});
    Tap({0, 0});
    // The first tap reports false, so a new toggle starts switched on.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->enabled());
    EXPECT_EQ(seen.size(), 2u);
    toggle->SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(toggle->isOn());
}
