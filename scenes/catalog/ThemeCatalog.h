#pragma once
// The lane themes' materials in the asset loader's catalogue: "MaterialBg", "MaterialRoad", "MaterialBack" and
// "MaterialWalls" followed by the theme number, from the authored table "Data/Themes".

namespace vq::scenes {

inline constexpr int ThemeCount = 7;

/// Registers the theme materials with the running engine's asset loader; false (logged) when the table is
/// missing or broken.
bool RegisterThemeMaterials();

}  // namespace vq::scenes
