#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// Copied onto a mob's navigation agent.
struct NavMeshAgentEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  Flag AgentControlsRotation;
  float AngularSpeed = 0;
  Flag AutoBraking;
  float Height = 0;
  float Radius = 0;
  /// Applied only when above 0.
  float Speed = 0;
  float StoppingDistance = 0;
};

/// The clips that an item adds to the animator of the mob that wears it.
struct AnimationsEntry : BundleEntry {
  static const TableSchema& Schema();

  std::string AdminTitle;
  Flag ForItem;
  Flag RootMotion;
};

/// How a model is hung on a rig. The tech title is one of `AnchorMode`.
struct AnchorModeEntry : ContentItem {
  static const TableSchema& Schema();

  std::string TechTitle;
};

/// Only row 1 is read.
struct MobGraphicsSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  /// For a model without an anchor name.
  ContentLink<AnchorModeEntry> AnchorModeDefault;
  /// For a mob whose row has none.
  ContentLink<NavMeshAgentEntry> NavMeshAgent;
  ContentLink<ItemEntry> ShadowItem;
};

/// The framing of a mob's live portrait. Row 1 serves the mobs that have none.
struct AvatarAnglesEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// What the portrait centres on.
  ContentLink<AnchorsEntry> Anchor;
  /// Degrees about the vertical axis.
  int32_t Angle = 0;
  /// The orthographic size of the camera.
  float Distance = 0;
  float OffsetX = 0;
  float OffsetY = 0;
};

}  // namespace zavudu
