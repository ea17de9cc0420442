/*
 * Loads the theme and custom ball materials by key and checks that each arrives under that name.
 * Both tests keep one order: create the engine, register the materials, request the loads, then
 * step one frame, after which the handles must have succeeded.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Debug.h"
#include "engine/fx/Material.h"
#include "scenes/catalog/ThemeCatalog.h"

TEST(ThemeCatalog, EveryThemeHasItsFourMaterials) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine eng;
    ASSERT_TRUE(vq::scenes::RegisterThemeMaterials());
    // Filled four to a theme, so entries 0 and 4, compared at the end, are the MaterialBg of
    // themes 0 and 1.
    std::vector<engine::AssetHandle<engine::Material>> handles;
    for (int id = 0; id < vq::scenes::ThemeCount; ++id)
        for (const char* part : {"MaterialBg", "MaterialRoad", "MaterialBack", "MaterialWalls"})
            handles.push_back(engine::Assets::LoadAssetAsync<engine::Material>(part + std::to_string(id)));
    eng.Step(0.016f);
    for (auto& h : handles) {
        ASSERT_EQ(h.Status(), engine::AsyncOperationStatus::Succeeded) << h.key();
        EXPECT_EQ(h.Result()->name(), h.key());
    }
    // Themes differ from one another.
    EXPECT_NE(handles[0].Result()->color().r, handles[4].Result()->color().r);
    engine::Debug::SetStderrEnabled(true);
}

TEST(ThemeCatalog, EveryCustomBallHasAMaterialOfItsOwnColour) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine eng;
    ASSERT_TRUE(vq::scenes::RegisterBallMaterials());
    std::vector<engine::AssetHandle<engine::Material>> handles;
    // The last id is included here, whereas ThemeCount above is one past the last theme.
    for (int id = vq::scenes::FirstCustomBallId; id <= vq::scenes::LastCustomBallId; ++id)
        handles.push_back(engine::Assets::LoadAssetAsync<engine::Material>("Ball" + std::to_string(id)));
    eng.Step(0.016f);
    for (auto& h : handles) {
        ASSERT_EQ(h.Status(), engine::AsyncOperationStatus::Succeeded) << h.key();
        EXPECT_EQ(h.Result()->name(), h.key());
        EXPECT_EQ(h.Result()->color().a, 1.0f) << h.key();
    }
    const engine::Color tennis = handles[0].Result()->color(), beach = handles[1].Result()->color();
    // One differing channel is enough: this fails only if red, green and blue all match.
    EXPECT_FALSE(tennis.r == beach.r && tennis.g == beach.g && tennis.b == beach.b);
    engine::Debug::SetStderrEnabled(true);
}
