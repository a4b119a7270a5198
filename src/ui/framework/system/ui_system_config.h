#pragma once

#include "core/ownership.h"
#include "engine/assets/asset_source.h"
#include "engine/templates/template.h"

namespace zavudu {

/// A configuration asset; see `ProjectConfigs`. The templates that the system canvas places on
/// itself; each may be missing, which is warned of where it is wanted.
struct UISystemConfig {
  void Fields(engine::FieldList& fields) {
    fields.Add("LoadingScreen", LoadingScreen);
    fields.Add("BroadcastMessage", BroadcastMessage);
    fields.Add("ClientVersion", ClientVersion);
    fields.Add("GDPR", GDPR);
  }

  engine::Asset<engine::Template> LoadingScreen;
  /// Holds a `UIBroadcastHierarchy`.
  engine::Asset<engine::Template> BroadcastMessage;
  /// A text.
  engine::Asset<engine::Template> ClientVersion;
  /// Holds a `UIGDPRHierarchy`.
  engine::Asset<engine::Template> GDPR;
};

struct UISystemDeveloperSettings {
  static inline bool hideVersionLabel = false;
};

}  // namespace zavudu
