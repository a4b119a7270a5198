#pragma once

#include <string>

#include "content/rows/content_link.h"

namespace zavudu {

/// A point to attach things to, found in a model or a scene by its tech title.
struct AnchorsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string TechTitle;
};

/// A graphics bundle, and where it attaches.
struct ItemModelEntry : BundleEntry {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<AnchorsEntry> Anchor;
};

struct GraphicsSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  float ShadowDistance = 0;
};

/// The bundle that holds a mob's behaviour tree.
struct MobBehaviorEntry : BundleEntry {
  static const TableSchema& Schema();

  std::string AdminTitle;
};

}  // namespace zavudu
