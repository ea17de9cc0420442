/*
 * Builds the fixed frame of the menu: the stacked windows, the header with trophies and coins, and
 * the tab bar with its badges. Everything hangs under one HeaderFooterElements component, which
 * receives the created objects and handles the presses of the tabs and the add-coins button.
 * Creation order is also drawing order, so the windows come first and the header and tab bar lie
 * over them. The home window is handed back to the caller to be filled, while the profile and
 * leagues windows come from their own builders.
 */
#include <array>

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "menu/frame/HeaderFooterElements.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

// Makes a particle system that stays still until it is told to play and then runs through once,
// since both play on awake and looping are turned off.
engine::ParticleSystem* Sparkles(const std::string& name, engine::RectTransform* parent) {
    auto* particles = ui::Box(name, parent, {10, 10})->gameObject()->AddComponent<engine::ParticleSystem>();
    particles->main().playOnAwake = false;
    particles->main().loop = false;
    return particles;
}

}  // namespace

// Returns the frame component and, when `home` is not null, writes the home window's transform
// there so that the caller can fill it.
HeaderFooterElements* BuildFrame(engine::RectTransform* root, engine::RectTransform** home) {
    engine::RectTransform* frameRoot = ui::Fill("HeaderFooterElements", root);
    auto* frame = frameRoot->gameObject()->AddComponent<HeaderFooterElements>();

    // The panel windows share one size and position and differ in which is active: home stays on,
    // while the shop and daily windows are switched off below. Spanning y 720 to -760, a window
    // reaches 20 under the tab bar, whose top edge is at -740.
    engine::Image* homeWindow = ui::Panel("HomeWindow", frameRoot, {1080, 1480}, {0, -20}, c::Sky);
    frame->HomeWindow = homeWindow->gameObject();
    if (home) *home = homeWindow->rectTransform();
    // The store fills its window once the popups it opens are built.
    engine::Image* shop = ui::Panel("ShopWindow", frameRoot, {1080, 1480}, {0, -20}, c::Deep);
    shop->gameObject()->SetActive(false);
    frame->ShopWindow = shop->gameObject();
    frame->ProfileWindow = BuildProfile(frameRoot, frame);
    // The daily hub fills its window in (DailyHubBuilder).
    engine::Image* daily = ui::Panel("DailyMissionsWindow", frameRoot, {1080, 1480}, {0, -20}, c::Deep);
    daily->gameObject()->SetActive(false);
    frame->DailyMissionsWindow = daily->gameObject();
    frame->LeaguesWindow = BuildLeagues(frameRoot, frame);
    // Created after the windows, so the line stays visible across the top of whichever one is
    // open.
    frame->Lines = ui::Panel("Lines", frameRoot, {1000, 6}, {0, 700}, c::Gold)->gameObject();

    // Header: trophies, coins and the add-coins button.
    engine::Image* header = ui::Panel("Header", frameRoot, {1080, 200}, {0, 860}, c::Deep);
    engine::RectTransform* h = header->rectTransform();
    ui::Picture("CupsIcon", h, {80, 80}, {-430, 0}, "Common/Cup");
    frame->CupsTxt = ui::Label("CupsTxt", h, {220, 70}, {-270, 0}, "0", 48);
    frame->BlickParticleCup = Sparkles("BlickParticleCup", h);
    ui::Picture("CoinsIcon", h, {80, 80}, {90, 0}, "Common/Coin");
    frame->CoinsTxt = ui::Label("CoinsTxt", h, {240, 70}, {260, 0}, "0", 48);
    frame->BlickParticleCoin = Sparkles("BlickParticleCoin", h);
    ui::Button(
        "AddCoinsBtn", h, {80, 80}, {440, 0}, "+", c::Green, [frame] { frame->OnAddCoinsBtnClick(); }, frame);

    // Tab bar: each tab has its unselected and selected button.
    engine::Image* bar = ui::Panel("Footer", frameRoot, {1080, 220}, {0, -850}, c::Deep);
    // The position in this list is the tab's number: it sets the place in the bar and is what
    // OnBtnClick receives. The two arrays below must keep the same order, or a button would land
    // in another tab's field.
    const std::array<const char*, 5> titles = {"SHOP", "HOME", "PROFILE", "DAILY", "LEAGUES"};
    // Holds pointers to the frame's fields, so the loop can fill each one by tab number.
    std::array<engine::Ref<engine::GameObject>*, 5> inactive = {
        &frame->ShopInactiveBtn, &frame->HomeInactiveBtn, &frame->ProfileInactiveBtn, &frame->DailyMissionsInactiveBtn,
        &frame->LeaguesInactiveBtn};
    std::array<engine::Ref<engine::GameObject>*, 5> active = {&frame->ShopActiceBtn, &frame->HomeActiceBtn,
                                                              &frame->ProfileActiceBtn, &frame->DailyMissionsActiveBtn,
                                                              &frame->LeaguesActiveBtn};
    // Five tabs share a width of 1080, 216 each, so the first centre is at -540 + 108 = -432. Tab
    // 3 lands at -432 + 648 = 216.
    for (int t = 0; t < 5; ++t) {
        const Vector2 at{-432.0f + 216.0f * t, 0};
        std::string title = titles[static_cast<std::size_t>(t)];
        engine::Button* off = ui::Button(
            title + "InactiveBtn", bar->rectTransform(), {200, 180}, at, title, c::Grey,
            [frame, t] { frame->OnBtnClick(t); }, frame);
        // Of the selected buttons only HOME, tab 1, has an action; the others get an empty
        // function.
        engine::Button* on = ui::Button(
            title + "ActiveBtn", bar->rectTransform(), {200, 200}, at, title, c::Orange,
            t == 1 ? std::function<void()>([frame] { frame->OnMenuBtnClick(); }) : std::function<void()>(), frame);
        *inactive[static_cast<std::size_t>(t)] = off->gameObject();
        *active[static_cast<std::size_t>(t)] = on->gameObject();
        on->gameObject()->SetActive(false);
    }
    // The menu opens on the plain home view: every tab unselected.
    auto badge = [&](const std::string& name, Vector2 at) {
        // Badges are made after the tab buttons so that they draw over them, ignore presses so
        // that the tab beneath still gets them, and start hidden.
        engine::Image* b = ui::Picture(name, bar->rectTransform(), {48, 48}, at, "Common/Badge");
        b->SetRaycastTarget(false);
        b->gameObject()->SetActive(false);
        return b->gameObject();
    };
    // Each badge sits a little over 70 to the right of its tab's centre: the shop's at -432 + 72,
    // the daily one at 216 + 74 and the leagues one at 432 + 74. Moving the tabs means moving
    // these too.
    frame->StoreIndicator = badge("StoreIndicator", {-360, 70});
    frame->DailyMissionsIndicators.emplace_back(badge("DailyMissionsIndicator", {290, 70}));
    frame->LeagueIndicator = badge("LeagueIndicator", {506, 70});
    return frame;
}

}  // namespace vq::scenes
