#pragma once

#include "engine/backend/gl/gl_program.h"

// Shading is done on colours as they look on screen, and every program writes premultiplied alpha.

namespace engine {

/// Light is worked out for each vertex; a pixel only looks up its shadow and mixes in the fog.
ProgramSource MeshProgram();
enum MeshSwitch : unsigned {
  kMeshSkinned = 1,
  kMeshTextured = 2,
  kMeshShadowed = 4,
  kMeshSoftShadows = 8,
  kMeshDepthOnly = 16,
  /// Each instance's placement, or its bones, are rows of the texture "poses".
  kMeshInstanced = 32,
};

/// One triangle over the whole view, at the far plane.
ProgramSource SkyProgram();

ProgramSource ListProgram();
enum ListSwitch : unsigned {
  kListSlot0 = 1,
  kListSlot1 = 2,
  kListSlots2And3 = 4,
  /// Every vertex uses the texture on unit 0, whatever its slot.
  kListSoleTexture = 8,
  kListField = 16,
  kListGrey = 32,
  kListMask = 64,
};

}  // namespace engine
