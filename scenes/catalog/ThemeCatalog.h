#pragma once
// The match table's materials in the asset loader's catalogue: the lane themes' "MaterialBg", "MaterialRoad",
// "MaterialBack" and "MaterialWalls" followed by the theme number, from the authored table "Data/Themes", and the
// custom balls' "Ball" followed by the ball id (1 to 25), from "Data/BallLooks".

namespace vq::scenes {

inline constexpr int ThemeCount = 7;

/// Registers the theme materials with the running engine's asset loader; false (logged) when the table is
/// missing or broken.
bool RegisterThemeMaterials();

/// Custom ball ids with a material of their own; ball 0 wears the lane theme, premium balls their own look.
inline constexpr int FirstCustomBallId = 1;
inline constexpr int LastCustomBallId = 25;

/// Registers the custom balls' materials; false (logged) when the table is missing, broken or lacks a ball.
bool RegisterBallMaterials();

}  // namespace vq::scenes
