#pragma once
// Draws the object's mesh (a lane surface, a hole, a ball) with its material.

#include "engine/fx/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
